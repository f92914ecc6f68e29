// Which sentence a failed network request shows.
#include "core/NetworkErrorText.h"

namespace NetworkErrorText {

// Sorts Qt's error codes into groups by cause and returns one sentence for each group. Codes
// without a case of their own get the general connection failure, and so does NoError, so call
// this only once a request is known to have failed.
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
    // Qt reports this when a redirect would lead from https to plain http; no handshake failed.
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
        // HTTP error statuses end here too, such as 404, which Qt reports as ContentNotFoundError.
        return kConnectionFailed();
    }
}

}
