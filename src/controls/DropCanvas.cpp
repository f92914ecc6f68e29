// The picture well.
#include "controls/DropCanvas.h"

#include "controls/PictureEffects.h"
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/PictureFiles.h"
#include "core/Resources.h"
#include "framework/ControlOpen.h"
#include "framework/Graphics.h"
#include "framework/MouseClick.h"
#include "framework/Seams.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

// The image file types the well takes from a drop.
bool isImageFile(const QString& path)
{
    static const QStringList extensions { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("gif") };
    return extensions.contains(FileCommands::ExtractExtension(path), Qt::CaseInsensitive);
}

QString droppedFile(const QMimeData& mime)
{
    const QList<QUrl> urls = mime.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

}

DropCanvas::DropCanvas(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

DropCanvas::~DropCanvas() = default;

void DropCanvas::SetPicture(const std::shared_ptr<Picture>& picture)
{
    MyPic = picture;
    update();
}

// Under the rule of every picture the user names, the pixel limit included.
std::shared_ptr<Picture> DropCanvas::ReadPictureFile(const QString& path)
{
    return PictureFiles::read(path);
}

bool DropCanvas::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened)) {
        OpenControl();
    }
    return handled;
}

void DropCanvas::OpenControl()
{
    setAcceptDrops(true);
    NoPic = Resources::GetPicture(QStringLiteral("nopicture.gif"));
    if (NoPic)
        NoPic->setWhiteIsTransparent(true);
    mRemoveButton = Resources::GetPNGPicture(QStringLiteral("remove_picture.png"));
}

void DropCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Graphics g(painter, width(), height());
    if (!MyPic) {
        if (!NoPic)
            return;
        if (NoPic->Width() <= width() && NoPic->Height() <= height()) {
            g.DrawPicture(NoPic, 0, 0);
            return;
        }
        // A well smaller than the placeholder (the inspector's are 64 pixels) shows it whole, shrunk and
        // centred, rather than cut at its edges.
        int32_t x = 0;
        int32_t y = 0;
        int32_t w = 0;
        int32_t h = 0;
        if (const std::shared_ptr<Picture> fitted
            = PictureEffects::ScaleDimensions(NoPic, width(), height(), x, y, w, h)) {
            fitted->setWhiteIsTransparent(true);
            g.DrawPicture(fitted, x, y);
        }
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    const std::shared_ptr<Picture> scaled
        = PictureEffects::ScaleDimensions(MyPic, width() - 10, height() - 20, x, y, w, h);
    if (!scaled)
        return; // a well too small for any picture shows nothing
    Graphics& s = scaled->Graphics();
    s.setForeColor(QColor(180, 180, 180));
    s.DrawRect(0, 0, scaled->Width(), scaled->Height());
    s.setForeColor(QColor(255, 255, 255));
    s.DrawRect(1, 1, scaled->Width() - 2, scaled->Height() - 2);
    g.DrawPicture(scaled, (width() - scaled->Width()) / 2, (height() - scaled->Height()) / 2);
    if (mRemoveButton)
        g.DrawPicture(mRemoveButton, -2, 0);
}

void DropCanvas::MouseDown(int32_t x, int32_t y)
{
    if (MyPic && x < 28 && y < 28) {
        MyPic = nullptr;
        Q_EMIT PictureRemoved();
        update();
        setCursor(Qt::ArrowCursor);
        return;
    }
    FileRequest request;
    request.prompt = Localization::kSelectImageFile();
    request.filters = QStringList { LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "DropCanvas.kImagesFilter"),
        QStringLiteral("images (*.jpg *.jpeg *.gif *.png)")) };
    request.parent = this;
    const QString path = Seams::dialogs().chooseOpenFile(request);
    if (path.isEmpty())
        return;
    // A file that is no picture is ignored without a word, as cancelling is; one refused (a pipe, a file or
    // a picture too large) says why, since nothing else would tell the user.
    QString why;
    if (const std::shared_ptr<Picture> picture = PictureFiles::read(path, &why)) {
        SetPicture(picture);
        Q_EMIT NeedsUpdate();
    } else if (!why.isEmpty())
        PictureFiles::showRefusal(window(), why);
}

void DropCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!MouseClick::starts(*event))
        return;
    const QPoint at = event->position().toPoint();
    MouseDown(at.x(), at.y());
}

void DropCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!MyPic)
        return;
    const QPoint at = event->position().toPoint();
    setCursor(at.x() < 25 && at.y() < 25 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DropCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData& mime = *event->mimeData();
    const QString file = droppedFile(mime);
    if ((!file.isEmpty() && isImageFile(file)) || (file.isEmpty() && mime.hasImage()))
        event->acceptProposedAction();
}

void DropCanvas::dropEvent(QDropEvent* event)
{
    const QMimeData& mime = *event->mimeData();
    const QString file = droppedFile(mime);
    std::shared_ptr<Picture> picture;
    QString why;
    if (!file.isEmpty())
        picture = PictureFiles::read(file, &why);
    else if (mime.hasImage())
        picture = Picture::fromImage(qvariant_cast<QImage>(mime.imageData()));
    else
        return;
    event->acceptProposedAction();
    if (!picture) {
        // The well keeps what it holds rather than losing it to a file it cannot read.
        if (why.isEmpty())
            Seams::dialogs().beep();
        else
            PictureFiles::showRefusal(window(), why);
        return;
    }
    MyPic = picture;
    Q_EMIT NeedsUpdate();
    update();
}
