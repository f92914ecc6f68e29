// The sentences of failed network requests.
#include "core/NetworkErrorText.h"

#include "core/LocalizedStrings.h"

namespace NetworkErrorText {

QString text(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return kServerNotFound();
    case QNetworkReply::ConnectionRefusedError:
        return kConnectionRefused();
    case QNetworkReply::RemoteHostClosedError:
        return kConnectionClosed();
    // A transfer limit that runs out aborts the request: Qt reports it as cancelled.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return kTimedOut();
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return kNotSecure();
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return kNetworkUnavailable();
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return kProxyFailed();
    default:
        return kConnectionFailed();
    }
}

QString kServerNotFound()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kServerNotFound"),
        QStringLiteral("The server could not be found."));
}

QString kConnectionRefused()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionRefused"),
        QStringLiteral("The server refused the connection."));
}

QString kConnectionClosed()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionClosed"),
        QStringLiteral("The server closed the connection."));
}

QString kTimedOut()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kTimedOut"), QStringLiteral("The connection timed out."));
}

QString kNotSecure()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kNotSecure"),
        QStringLiteral("A secure connection to the server could not be made."));
}

QString kNetworkUnavailable()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kNetworkUnavailable"),
        QStringLiteral("The network is not available."));
}

QString kProxyFailed()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kProxyFailed"),
        QStringLiteral("The proxy server could not be used."));
}

QString kConnectionFailed()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionFailed"),
        QStringLiteral("The connection to the server failed."));
}

QString kAnswerTooLarge()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kAnswerTooLarge"),
        QStringLiteral("The server's answer was larger than expected."));
}

}
