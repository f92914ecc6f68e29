// Picture files the user named, read within the file and pixel limits.
#include "core/PictureFiles.h"

#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "framework/PixelLimit.h"
#include "framework/RegularFile.h"
#include "framework/Seams.h"

#include <QFileInfo>
#include <QLocale>

namespace PictureFiles {

// Reads a picture in stages, each of which can refuse it: first the file's bytes, then the size
// stated in its header, then the decoding. A refusal gives a null picture and, for the first two
// stages, a reason that can be handed on to the message box. The text built here is the reason of
// the second stage, with its numbers written in the manner of the default locale.
QString tooManyPixelsText(const QSize& size)
{
    const QLocale locale;
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "PictureFiles.kTooManyPixels"),
        QStringLiteral("The picture is ^0 × ^1 pixels; this program opens pictures of at most ^2 million pixels."))
        .replace(QStringLiteral("^0"), locale.toString(size.width()))
        .replace(QStringLiteral("^1"), locale.toString(size.height()))
        .replace(QStringLiteral("^2"), locale.toString(PixelLimit::kMaxPixels / 1000000));
}

void showRefusal(QWidget* parent, const QString& why)
{
    MessageRequest request;
    request.message = Localization::kCantOpenPicture();
    request.explanation = why;
    request.icon = MessageRequest::Stop;
    request.parent = parent;
    Seams::dialogs().showMessage(request);
}

std::shared_ptr<Picture> read(const QString& path, QString* why)
{
    QString reason;
    const std::optional<QByteArray> bytes = RegularFile::read(path, RegularFile::kPictureLimit, &reason);
    // Written on success too, so text left over from an earlier call does not survive.
    if (why)
        *why = reason;
    if (!bytes)
        return nullptr;
    // Told from the header, before the decoder allocates anything.
    const QSize stated = PixelLimit::statedSize(*bytes);
    // A header that states no valid size is not refused here; the decoder then decides.
    if (stated.isValid() && !PixelLimit::within(stated)) {
        if (why)
            *why = tooManyPixelsText(stated);
        return nullptr;
    }
    // The name decides, not the content: "map.PNG" is read with its mask, while PNG data named
    // "map.jpg" goes to FromFileBytes.
    if (FileCommands::ExtractExtension(QFileInfo(path).fileName()).compare(QLatin1String("png"), Qt::CaseInsensitive)
        == 0)
        return Picture::FromPNGBytesWithMask(*bytes);
    return Picture::FromFileBytes(*bytes);
}

}
