// Finding resources by name and opening them as pictures.
#include "core/Resources.h"

#include "core/ApplicationIdentity.h"
#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/MakerSite.h"
#include "framework/Graphics.h"
#include "framework/Seams.h"
#include "platform/macos/CFBundle.h"

namespace Resources {

namespace {

    // Looks up resources in the main bundle by name and opens them as pictures. GetFile does the
    // search for both picture functions; when a file is missing it shows the message built here,
    // requests a quit and returns an empty QFileInfo. Control can come back after that request, so
    // callers must test the result, and the picture functions then return a new 32 × 32 picture
    // instead of null.
    QString missingResourceMessage(const QString& name)
    {
        // One pass over the text, so a name holding "^1" stays as it is.
        const QString pieces[] = { Service<ApplicationIdentity>::get().ApplicationName(), name,
            QLatin1String(MakerSite::kAddress), QLatin1String(MakerSite::kProductsPage) };
        const QString text = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Resources.kMissingResource"),
            QStringLiteral("^0 could not locate some important resource files.\n\nThe file ^1 could not be found "
                           "within the bundle. This may be the case if you made changes to the application bundle or "
                           "did not download from ^2. Try downloading the application again from ^3. The application "
                           "will now quit."));
        QString message;
        for (qsizetype at = 0; at < text.size(); ++at) {
            // A null character after the last one, so a "^" at the very end fails the digit test
            // and is copied as text.
            const QChar digit = at + 1 < text.size() ? text.at(at + 1) : QChar();
            // "^2" takes pieces[2], while "^7" stays as written; the upper digit must match the
            // last index of pieces.
            if (text.at(at) == u'^' && digit >= u'0' && digit <= u'3') {
                message += pieces[digit.unicode() - u'0'];
                ++at;
            } else {
                message += text.at(at);
            }
        }
        return message;
    }

    // The bundle's pictures are named for their format, so the reader need not probe for it.
    QByteArray formatOf(const QFileInfo& file)
    {
        return file.suffix().toLower().toLatin1();
    }

}

QFileInfo GetFile(const QString& name)
{
    // Only the first two parts are used: "Icon.png" gives "Icon" and "png", and a name without a
    // dot gets an empty extension. A name may therefore hold one dot at most.
    const QStringList parts = name.split(QLatin1Char('.'));
    const QString base = parts.at(0);
    const QString extension = parts.size() > 1 ? parts.at(1) : QString();
    // The main-bundle wrapper holds its own count of the bundle, so nothing is retained here.
    const QFileInfo file = CFBundle().GetNamedResource(base, extension);
    if (!FileCommands::FileIsOK(file)) {
        Seams::dialogs().errorBox(missingResourceMessage(name));
        Seams::desktop().requestQuit(0);
        return QFileInfo();
    }
    return file;
}

// The result can be null when the file is found but does not open as a picture, so callers must
// check it.
std::shared_ptr<Picture> GetPicture(const QString& name, const QString& maskName)
{
    const QFileInfo file = GetFile(name);
    if (!FileCommands::FileIsOK(file))
        return Picture::NewPicture(32, 32, 32);
    std::shared_ptr<Picture> picture = Picture::OpenAsPicture(file.absoluteFilePath(), formatOf(file));
    if (!maskName.isEmpty() && picture) {
        // A missing mask also brings the message and the quit request, yet the picture is still
        // returned, without that mask drawn.
        const QFileInfo maskFile = GetFile(maskName);
        if (FileCommands::FileIsOK(maskFile)) {
            if (const std::shared_ptr<Picture> mask
                = Picture::OpenAsPicture(maskFile.absoluteFilePath(), formatOf(maskFile)))
                picture->Mask()->Graphics().DrawPicture(mask, 0, 0);
        }
    }
    return picture;
}

std::shared_ptr<Picture> GetPNGPicture(const QString& name)
{
    const QFileInfo file = GetFile(name);
    if (!FileCommands::FileIsOK(file))
        return Picture::NewPicture(32, 32, 32);
    std::shared_ptr<Picture> picture = Picture::OpenAsPictureWithMask(file.absoluteFilePath());
    // Unlike GetPicture, a file that does not open gives a small new picture here, not null.
    return picture ? picture : Picture::NewPicture(10, 10, 32);
}

QFileInfo GetResourceFolder()
{
    return CFBundle().GetResourceFolder();
}

}
