// Reading the version description: a text search, not an XML parser, so descriptions written by hand or
// by other tools read as long as each key is followed by its string.
#include "update/MacPADVersionCheckSocket.h"

#include "framework/Logging.h"
#include "framework/Services.h"
#include "update/UpdateSettings.h"

#include <QUrl>

namespace {

// In milliseconds; stands in when the checkConnectLimitMs setting is 0 or negative.
constexpr int kCheckConnectLimitDefault = 3000;

// The text between the first "<string>" at or after the key and the next "<"; "" when any is missing.
QString valueAfter(const QString& text, const QString& key)
{
    // The callers pass the key with its neighbouring brackets, as in ">productPageURL<", so a
    // longer key that merely contains the name does not match.
    const qsizetype keyAt = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (keyAt < 0)
        return QString();
    const QString open = QStringLiteral("<string>");
    const qsizetype openAt = text.indexOf(open, keyAt, Qt::CaseInsensitive);
    if (openAt < 0)
        return QString();
    const qsizetype start = openAt + open.size();
    const qsizetype end = text.indexOf(QLatin1Char('<'), start);
    if (end < 0)
        return QString();
    // Entities are translated only after the cut. An encoded "&lt;" holds no real "<" and so
    // cannot end the text early: "a &lt; b" is cut whole and becomes "a < b".
    return MacPADVersionCheckSocket::translateEntities(text.mid(start, end - start));
}

// Keeps the order of the description, which matters because the published digest belongs to the
// first address. The list is empty when the key, "<array>" or "</array>" is missing.
QStringList downloadAddresses(const QString& text)
{
    QStringList addresses;
    const qsizetype keyAt = text.indexOf(QStringLiteral(">productDownloadURL<"), 0, Qt::CaseInsensitive);
    if (keyAt < 0)
        return addresses;
    const QString arrayOpen = QStringLiteral("<array>");
    const qsizetype arrayAt = text.indexOf(arrayOpen, keyAt, Qt::CaseInsensitive);
    if (arrayAt < 0)
        return addresses;
    const qsizetype first = arrayAt + arrayOpen.size();
    const qsizetype arrayEnd = text.indexOf(QStringLiteral("</array>"), first, Qt::CaseInsensitive);
    if (arrayEnd < 0)
        return addresses;
    // Cutting at "</array>" first keeps the strings of later keys out of the list.
    const QString items = text.mid(first, arrayEnd - first);
    const QString open = QStringLiteral("<string>");
    const QString close = QStringLiteral("</string>");
    qsizetype from = 0;
    for (;;) {
        const qsizetype openAt = items.indexOf(open, from, Qt::CaseInsensitive);
        if (openAt < 0)
            break;
        const qsizetype start = openAt + open.size();
        const qsizetype closeAt = items.indexOf(close, start, Qt::CaseInsensitive);
        // An item without its closing tag is dropped, while the addresses read before it are kept.
        if (closeAt < 0)
            break;
        addresses.append(MacPADVersionCheckSocket::translateEntities(items.mid(start, closeAt - start)));
        // The closing tag does not contain "<string>", so the next search moves on and the loop
        // ends.
        from = closeAt;
    }
    return addresses;
}

}

MacPADVersionCheckSocket::MacPADVersionCheckSocket(QObject* parent)
    : TimeOutSocket(parent)
{
    connect(this, &TimeOutSocket::Error, this, &MacPADVersionCheckSocket::onError);
    connect(this, &TimeOutSocket::TimedOut, this, &MacPADVersionCheckSocket::onTimedOut);
    // Only the status and the body matter to the check; the other arguments are dropped here.
    connect(this, &TimeOutSocket::PageReceived, this,
        [this](const QString&, int status, const HttpHeaders&, const QByteArray& body) { readReply(status, body); });
}

// The refusals below emit Finished inside this call, so receivers have to be connected before it.
// The running version is lowered in case, as the published one is later, because text parts are
// compared case-sensitively: "2.0B1" and "2.0b1" count as equal.
void MacPADVersionCheckSocket::CheckVersion(const QString& url, const QString& current)
{
    pCurrentVersion = current.toLower();
    pNewVersion.clear();
    pReleaseNotes.clear();
    pErrorMessage.clear();
    if (url.isEmpty()) {
        returnError(1, QStringLiteral("URL was not given"));
        return;
    }
    if (current.isEmpty()) {
        returnError(1, QStringLiteral("Current version was not given"));
        return;
    }
    if (!isSecureUrl(QUrl(url))) {
        returnError(1, QStringLiteral("URL is not a secure (https) address"));
        return;
    }
    // A setting of 5000 is used as it is; 0 gives 3000.
    const int limit = Service<UpdateSettings>::get().checkConnectLimitMs;
    Get(url, QString(), limit > 0 ? limit : kCheckConnectLimitDefault);
}

// Ends a check for good outcomes too: codes 0 and 5 pass through here. The message is stored and
// the connection closed before Finished, so a receiver can read ErrorMessage(). requestEnded()
// still runs on this object afterwards, so a directly connected receiver must not delete it, only
// use deleteLater().
void MacPADVersionCheckSocket::returnError(int code, const QString& message)
{
    qCDebug(lcUpdate) << "version check ended:" << code << message;
    pErrorMessage = message;
    Close();
    Q_EMIT Finished(code);
    requestEnded();
}

// An index out of range gives an empty string: with two addresses, -1 and 2 do.
QString MacPADVersionCheckSocket::DownloadURL(int index) const
{
    return index >= 0 && index < pDownloadURLs.size() ? pDownloadURLs.at(index) : QString();
}

QString MacPADVersionCheckSocket::translateEntities(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
    // Has to come last. "&amp;lt;" becomes "&lt;" and stays so; translated first, it would go on
    // to become "<".
    result.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return result;
}

void MacPADVersionCheckSocket::onError(int code)
{
    // Leaves ErrorMessage() empty, as CheckVersion cleared it, so the signal is all a receiver
    // learns.
    if (code == kRemoteClosed) {
        Q_EMIT EndedWithoutAnswer();
        return;
    }
    // Finished carries 2 whatever the socket's own code was; that number survives only in the
    // message.
    returnError(2, QStringLiteral("Socket error ") + QString::number(code));
}

void MacPADVersionCheckSocket::onTimedOut()
{
    Q_EMIT EndedWithoutAnswer();
}

void MacPADVersionCheckSocket::readReply(int status, const QByteArray& body)
{
    // Only a successful reply is a description: an error page or a redirection that happens to quote one
    // must not be taken for it.
    if (status != 200) {
        returnError(3, QString::number(status) + QStringLiteral(" error returned from server"));
        return;
    }
    const QString text = QString::fromUtf8(body);
    // Anything before the declaration, such as blank lines or a byte order mark, is skipped and
    // cut off below.
    const qsizetype xmlAt = text.indexOf(QStringLiteral("<?xml"), 0, Qt::CaseInsensitive);
    if (xmlAt < 0) {
        returnError(3, QStringLiteral("File was not valid XML"));
        return;
    }
    readDescription(text.mid(xmlAt));
}

// Only the version is required; the other values are left empty when missing. The version is not
// read with valueAfter because each missing piece gets its own message here.
void MacPADVersionCheckSocket::readDescription(const QString& text)
{
    const qsizetype keyAt = text.indexOf(QStringLiteral(">productVersion<"), 0, Qt::CaseInsensitive);
    if (keyAt < 0) {
        returnError(4, QStringLiteral("productVersion tag was not found"));
        return;
    }
    const QString open = QStringLiteral("<string>");
    const qsizetype openAt = text.indexOf(open, keyAt, Qt::CaseInsensitive);
    if (openAt < 0) {
        returnError(4, QStringLiteral("string key after productVersion tag was not found"));
        return;
    }
    const qsizetype start = openAt + open.size();
    const qsizetype end = text.indexOf(QLatin1Char('<'), start);
    if (end < 0) {
        returnError(4, QStringLiteral("The closing tag for the version string was not found"));
        return;
    }
    // A view, so the length is tested before anything is copied. 64 characters pass, 65 do not.
    const QStringView published = QStringView(text).sliced(start, end - start);
    // No real version is long; a huge one would be compared, shown and stored as a preference key.
    if (published.size() > kMaxVersionLength) {
        returnError(4, QStringLiteral("The version string is too long"));
        return;
    }
    pNewVersion = translateEntities(published.toString()).toLower();
    pReleaseNotes = valueAfter(text, QStringLiteral(">productReleaseNotes<"));
    pProductPageURL = valueAfter(text, QStringLiteral(">productPageURL<"));
    // Trimmed so that spaces or line breaks around the digest do not spoil a comparison.
    pDownloadSHA256 = valueAfter(text, QStringLiteral(">productDownloadSHA256<")).trimmed();
    pDownloadURLs = downloadAddresses(text);

    // Comes after the fields are filled, since receivers of Finished read them. Published 1.10
    // against running 1.9 gives 5; the same version, an older one or 2.0b1 against 2.0 gives 0. An
    // empty version string counts as text, which ranks below a number, so it gives 0 against 1.0.
    if (compareVersion(pNewVersion, pCurrentVersion))
        returnError(5, QStringLiteral("New version found"));
    else
        returnError(0, QStringLiteral("No new version"));
}
