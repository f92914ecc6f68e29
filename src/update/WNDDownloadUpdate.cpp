// The download window and what it does with the received file.
#include "update/WNDDownloadUpdate.h"

#include "controls/ControlFont.h"
#include "controls/cAppIcon.h"
#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/NetworkErrorText.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"
#include "update/CheckVersionStrings.h"
#include "update/SoftwareUpdateHost.h"
#include "update/UpdateSettings.h"
#include "update/ZipUnpacker.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <cerrno>
#include <cstdio>

namespace {

// In milliseconds; stands in when the setting holds no positive value.
constexpr int kDownloadConnectLimitDefault = 5000;

// Read anew for the first request and again for each redirect, so a changed setting takes effect
// at the next request. A limit of 0 or -1 gives 5000, while 1 is used as it is.
int connectLimit()
{
    const int limit = Service<UpdateSettings>::get().downloadConnectLimitMs;
    return limit > 0 ? limit : kDownloadConnectLimitDefault;
}

// Gives 64 lowercase hexadecimal digits, the form GetFile brings the expected digest to, or an
// empty string when the file can't be opened or read. useFile rejects an empty expected digest
// first, so that failure value can't pass as a match.
QString sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Fed from the open device rather than from one big array, so a large download needn't fit in
    // memory.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// Other 3xx answers, such as 304, are not followed; they fall through to the 200 to 299 test in
// HTTPGetFile_DownloadComplete and end the download.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Puts the verified file at its name. rename() replaces whatever is there, a link included, and never
// writes through it.
bool moveIntoPlace(const QString& from, const QString& to, QString* why)
{
    // The private folder is made inside the download folder because rename() can't move a file
    // between file systems. On failure errno is read at once, before another call can change it.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *why = qt_error_string(errno);
    return false;
}

// What a socket error means, in words.
QString socketErrorText(int code)
{
    switch (code) {
    case TimeOutSocket::kRemoteClosed:
        return CheckVersionStrings::kDownloadIncomplete();
    case TimeOutSocket::kHostNotFound:
        return NetworkErrorText::kServerNotFound();
    case TimeOutSocket::kFileNotWritten:
        return CheckVersionStrings::kFileNotWritten();
    // The sentence carries a ^0 placeholder, filled with the configured limit as a readable size.
    case TimeOutSocket::kTooLarge:
        return CheckVersionStrings::replaceFirst(CheckVersionStrings::kDownloadTooLarge(), QStringLiteral("^0"),
            FileCommands::FormatFileSize(double(Service<UpdateSettings>::get().maxDownloadBytes)));
    default:
        return NetworkErrorText::kConnectionFailed();
    }
}

}

WNDDownloadUpdate* WNDDownloadUpdate::instance()
{
    WNDDownloadUpdate* window = existing();
    if (!window) {
        window = SingleWindows::hold(new WNDDownloadUpdate());
        window->show();
    }
    return window;
}

WNDDownloadUpdate* WNDDownloadUpdate::existing()
{
    return SingleWindows::find<WNDDownloadUpdate>();
}

// CustomizeWindowHint drops the default title bar buttons, and only minimizing is asked for again.
// Cancel or Escape is the window's own way out.
WNDDownloadUpdate::WNDDownloadUpdate()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    // Closing also destroys the window, so a pointer to it must not be kept past close(). The
    // methods below therefore return straight after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WNDDownloadUpdate"));
    // This title still holds ^0. Event_Open fills it from windowTitle(), so it has to be set
    // before that call.
    setWindowTitle(CheckVersionStrings::kUpdatingApp());
    setFixedSize(379, 111);
    CreateControls();
    Event_Open();
}

// Defined here and not in the header, because unique_ptr needs the complete QTemporaryDir type to
// destroy it.
WNDDownloadUpdate::~WNDDownloadUpdate() = default;

void WNDDownloadUpdate::CreateControls()
{
    // The socket, the controls and the unpacker are children of the window and are deleted with
    // it. The socket's four signals carry each outcome of Get back to this object.
    HTTPGetFile = new TimeOutSocket(this);
    connect(HTTPGetFile, &TimeOutSocket::ReceiveProgress, this, &WNDDownloadUpdate::HTTPGetFile_ReceiveProgress);
    connect(HTTPGetFile, &TimeOutSocket::DownloadComplete, this, &WNDDownloadUpdate::HTTPGetFile_DownloadComplete);
    connect(HTTPGetFile, &TimeOutSocket::TimedOut, this, &WNDDownloadUpdate::HTTPGetFile_TimedOut);
    connect(HTTPGetFile, &TimeOutSocket::Error, this, &WNDDownloadUpdate::HTTPGetFile_Error);

    cAppIcon1 = new cAppIcon(Service<SoftwareUpdateHost>::get().appIcon(), this);
    cAppIcon1->setObjectName(QStringLiteral("cAppIcon1"));
    cAppIcon1->setGeometry(20, 14, 64, 64);

    PBTransfer = new QProgressBar(this);
    PBTransfer->setObjectName(QStringLiteral("PBTransfer"));
    PBTransfer->setRange(0, 100);
    PBTransfer->setValue(0);
    PBTransfer->setTextVisible(false);
    PBTransfer->setGeometry(113, 39, 246, 20);

    StaticText1 = new QLabel(CheckVersionStrings::kDownloadingUpdate(), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(ControlFont::make(QStringLiteral("System"), 0, true));
    StaticText1->setGeometry(113, 14, 246, 20);

    PushButton1 = new QPushButton(CheckVersionStrings::kcancel(), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setFont(ControlFont::make(QStringLiteral("System"), 0));
    // Escape clicks the button, so it takes the same path as Cancel, including the message about a
    // stopped download.
    PushButton1->setShortcut(QKeySequence(Qt::Key_Escape));
    PushButton1->setGeometry(279, 71, 80, 20);
    connect(PushButton1, &QPushButton::clicked, this, &WNDDownloadUpdate::PushButton1_Action);

    txtTransfer = new QLabel(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDDownloadUpdate.txtTransfer"),
                                 QStringLiteral("^0 of ^1")),
        this);
    txtTransfer->setObjectName(QStringLiteral("txtTransfer"));
    txtTransfer->setTextFormat(Qt::PlainText);
    txtTransfer->setFont(ControlFont::make(QStringLiteral("System"), 0));
    txtTransfer->setGeometry(113, 71, 127, 20);

    ShellExtract = new ZipUnpacker(this);
    connect(ShellExtract, &ZipUnpacker::finished, this, &WNDDownloadUpdate::ShellExtract_Completed);
}

void WNDDownloadUpdate::Event_Open()
{
    setWindowTitle(CheckVersionStrings::replaceFirst(
        windowTitle(), QStringLiteral("^0"), Service<SoftwareUpdateHost>::get().DisplayName()));
}

// Works on the path alone, so a query can't supply the extension: "/v1.2/app-3.1.ZIP?f=x.exe"
// gives "ZIP", with its case kept. "/v1.2/app" gives nothing, since a dot in a folder name doesn't
// count, and "app.tar.gz" gives just "gz".
QString WNDDownloadUpdate::urlExtension(const QString& url)
{
    const QString path = QUrl(url).path();
    // Without a slash lastIndexOf gives -1, so the segment starts at 0 and is the whole path.
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    static const QRegularExpression clean(QStringLiteral("^[A-Za-z0-9]{1,9}$"));
    const QString extension = segment.mid(dot + 1);
    return clean.match(extension).hasMatch() ? extension : QString();
}

// With the display name "Draw" and the word "Download", an address ending in "x.zip" gives "Draw
// Download.zip", and one without a usable extension gives "Draw Download".
QString WNDDownloadUpdate::targetFileName(const QString& url)
{
    QString name
        = Service<SoftwareUpdateHost>::get().DisplayName() + QLatin1Char(' ') + CheckVersionStrings::kDownload();
    // A translation must not be able to name another folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A null character would end the path early once it is passed to rename() as a C string.
    name.remove(QChar(0));
    const QString extension = urlExtension(url);
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

void WNDDownloadUpdate::GetFile(const QString& url, const QString& sha256)
{
    // Tested before stopEverything(), so an empty address leaves a running download untouched.
    if (url.isEmpty())
        return;
    // Ends an earlier download or unpacking and removes its private folder before the members
    // below are set for the new one.
    stopEverything();
    if (!TimeOutSocket::isSecureUrl(QUrl(url))) {
        tell(CheckVersionStrings::kInsecureAddress(), QString());
        close();
        return;
    }
    const QString folder = Service<UpdateSettings>::get().downloadDirectory();
    if (folder.isEmpty()) {
        tell(CheckVersionStrings::kDownloadFailed(), QString());
        close();
        return;
    }
    DownloadedFile = QDir(folder).filePath(targetFileName(url));
    // Received into a folder of our own (made afresh, mode 0700), so that nothing another program put at
    // the file's name, a link least of all, is written through before the file has been verified.
    mPrivateFolder = std::make_unique<QTemporaryDir>(QDir(folder).filePath(QStringLiteral(".plotweave-XXXXXX")));
    if (!mPrivateFolder->isValid()) {
        mPrivateFolder.reset();
        tell(CheckVersionStrings::kDownloadFailed(), CheckVersionStrings::kFileNotWritten());
        close();
        return;
    }
    mReceivedFile = QDir(mPrivateFolder->path()).filePath(targetFileName(url));
    // Brought to the form sha256Of returns, so " AB12 " compares as "ab12". An empty digest is not
    // refused here but in useFile, after the download.
    mExpectedSha256 = sha256.trimmed().toLower();
    mRedirects = 0;
    HTTPGetFile->Get(url, mReceivedFile, connectLimit());
}

void WNDDownloadUpdate::HTTPGetFile_ReceiveProgress(qint64 received, qint64 total)
{
    // A total of 0 or less means the size is unknown. The range 0 to 0 then makes the bar show
    // activity without a proportion.
    if (total > 0) {
        // The bar counts in kilobytes so that files beyond 2 GB still fit its range.
        PBTransfer->setRange(0, int(std::min<qint64>(total / 1024 + 1, INT_MAX)));
        // The + 1 in the range keeps a small file from being taken for an unknown size: 500 bytes
        // give 0 to 1, not 0 to 0. For 10240 bytes the range is 0 to 11 and the last value 10.
        PBTransfer->setValue(int(std::min<qint64>(received / 1024, INT_MAX)));
        txtTransfer->setText(FileCommands::FormatFileSize(double(received)) + QLatin1Char(' ')
            + CheckVersionStrings::kOf() + QLatin1Char(' ') + FileCommands::FormatFileSize(double(total)));
    } else {
        PBTransfer->setRange(0, 0);
        txtTransfer->setText(FileCommands::FormatFileSize(double(received)));
    }
}

// Runs once per answer, redirects included. Failures here leave the private folder to close(),
// whose closeEvent removes it.
void WNDDownloadUpdate::HTTPGetFile_DownloadComplete(
    const QString& url, int status, const HttpHeaders& headers, const QString& file)
{
    if (isRedirect(status)) {
        // Counted before comparing: the tenth redirect is followed and the eleventh ends the
        // download.
        if (++mRedirects > kMaxRedirects) {
            tell(CheckVersionStrings::kDownloadFailed(), CheckVersionStrings::kTooManyRedirects());
            close();
            return;
        }
        const QByteArray location = TimeOutSocket::headerValue(headers, "Location").trimmed();
        if (location.isEmpty()) {
            tell(CheckVersionStrings::kDownloadFailed(), CheckVersionStrings::kRedirectWithoutAddress());
            close();
            return;
        }
        // Resolved against the address that just answered, not the first one, so a relative
        // Location such as "/b.zip" stays on the current server.
        const QUrl next = QUrl(url).resolved(QUrl::fromEncoded(location));
        // Checked at every hop, since a secure first address says nothing about where it redirects
        // to.
        if (!TimeOutSocket::isSecureUrl(next)) {
            tell(CheckVersionStrings::kInsecureAddress(), QString());
            close();
            return;
        }
        // The target file and the expected digest stay as GetFile set them. The final name thus
        // keeps the first address's extension, whatever the redirect's address ends in.
        HTTPGetFile->Get(next.toString(QUrl::FullyEncoded), mReceivedFile, connectLimit());
        return;
    }
    if (status < 200 || status > 299 || file.isEmpty() || !QFileInfo::exists(file)) {
        tell(CheckVersionStrings::kDownloadFailed(),
            CheckVersionStrings::replaceFirst(
                CheckVersionStrings::kServerAnswered(), QStringLiteral("^0"), QString::number(status)));
        close();
        return;
    }
    useFile(file);
}

void WNDDownloadUpdate::useFile(const QString& file)
{
    SoftwareUpdateHost& host = Service<SoftwareUpdateHost>::get();
    // The digest is checked before the move, so a file that fails has not appeared under its final
    // name.
    if (mExpectedSha256.isEmpty() || sha256Of(file) != mExpectedSha256) {
        // An unverified file is neither kept nor shown: the private folder goes with it.
        mPrivateFolder.reset();
        tell(CheckVersionStrings::kNotVerified(),
            mExpectedSha256.isEmpty() ? CheckVersionStrings::kNoDigest() : CheckVersionStrings::kNotVerifiedDetail());
        close();
        return;
    }
    QString why;
    // Must come before the private folder is reset, because that deletes whatever is still inside
    // it.
    if (!moveIntoPlace(file, DownloadedFile, &why)) {
        mPrivateFolder.reset();
        tell(CheckVersionStrings::kDownloadFailed(), CheckVersionStrings::kFileNotWritten() + QLatin1Char(' ') + why);
        close();
        return;
    }
    mPrivateFolder.reset();
    const QFileInfo info(DownloadedFile);
    // Case is ignored because urlExtension keeps the address's spelling, such as "ZIP".
    if (info.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0) {
        // Only the last suffix is dropped, so "Draw 2.1 Download.zip" unpacks into "Draw 2.1
        // Download". The window stays open until ShellExtract_Completed closes it.
        ShellExtract->start(DownloadedFile, QDir(info.absolutePath()).filePath(info.completeBaseName()));
        return;
    }
    host.reveal(DownloadedFile);
    close();
}

void WNDDownloadUpdate::ShellExtract_Completed(bool ok, const QString& problem)
{
    // A failed unpacking leaves the verified archive in the download folder; it is moved to the
    // trash only after success.
    if (!ok) {
        tell(CheckVersionStrings::kUnpackFailed(), problem);
        close();
        return;
    }
    const QFileInfo archive(DownloadedFile);
    FileCommands::MoveToTrash(archive);
    // Builds the folder path the same way as useFile did for start(); the two must stay in step.
    Service<SoftwareUpdateHost>::get().reveal(QDir(archive.absolutePath()).filePath(archive.completeBaseName()));
    close();
}

void WNDDownloadUpdate::HTTPGetFile_TimedOut()
{
    tell(CheckVersionStrings::kTimoutWhileDownloading(), QString());
    close();
}

void WNDDownloadUpdate::HTTPGetFile_Error(int code)
{
    tell(CheckVersionStrings::kDownloadFailed(), socketErrorText(code));
    close();
}

void WNDDownloadUpdate::PushButton1_Action()
{
    // Asked before stopEverything(), which sets the unpacker back to idle. With nothing running,
    // the button just closes the window without a message.
    const bool busy = HTTPGetFile->isBusy() || ShellExtract->isRunning();
    stopEverything();
    if (busy)
        tell(CheckVersionStrings::kDownloadCancelled(), QString());
    close();
}

// The socket is stopped first, so that it isn't writing into the private folder when that is
// deleted. Cancelling the unpacker raises no finished(), so ShellExtract_Completed doesn't run. A
// file already moved to DownloadedFile stays. Calling this again when idle is fine, as Cancel does
// through close().
void WNDDownloadUpdate::stopEverything()
{
    HTTPGetFile->Disconnect();
    ShellExtract->cancel();
    mPrivateFolder.reset();
}

// Every close passes here, whether from Cancel, a failure, success or the window system, so the
// methods above need no cleanup of their own before closing.
void WNDDownloadUpdate::closeEvent(QCloseEvent* event)
{
    stopEverything();
    QWidget::closeEvent(event);
}

// The explanation may be empty when the message says enough. A cancelled download is told with the
// same caution icon as a failure.
void WNDDownloadUpdate::tell(const QString& message, const QString& explanation)
{
    MessageRequest request;
    request.message = message;
    request.explanation = explanation;
    request.icon = MessageRequest::Caution;
    Seams::dialogs().showMessage(request);
}
