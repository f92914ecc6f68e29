// What a failed network request says to the user: a sentence for each kind of failure, instead of Qt's
// error number, which means nothing to anyone reading the message.
#pragma once

#include "core/LocalizedStrings.h"

#include <QNetworkReply>
#include <QString>

namespace NetworkErrorText {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kServerNotFound"), "The server could not be found." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionRefused"), "The server refused the connection." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionClosed"), "The server closed the connection." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kTimedOut"), "The connection timed out." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kNotSecure"),
        "A secure connection to the server could not be made." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kNetworkUnavailable"), "The network is not available." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kProxyFailed"), "The proxy server could not be used." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kConnectionFailed"), "The connection to the server failed." },
    { QT_TRANSLATE_NOOP("Plotweave", "NetworkErrorText.kAnswerTooLarge"),
        "The server's answer was larger than expected." },
};

using Text = LocalizedStrings::Text<kTexts>;

// The sentence for a failure of a connection or transfer ("The server could not be found.").
QString text(QNetworkReply::NetworkError error);

inline constexpr Text kServerNotFound { "NetworkErrorText.kServerNotFound" };
inline constexpr Text kConnectionRefused { "NetworkErrorText.kConnectionRefused" };
inline constexpr Text kConnectionClosed { "NetworkErrorText.kConnectionClosed" };
inline constexpr Text kTimedOut { "NetworkErrorText.kTimedOut" };
inline constexpr Text kNotSecure { "NetworkErrorText.kNotSecure" };
inline constexpr Text kNetworkUnavailable { "NetworkErrorText.kNetworkUnavailable" };
inline constexpr Text kProxyFailed { "NetworkErrorText.kProxyFailed" };
inline constexpr Text kConnectionFailed { "NetworkErrorText.kConnectionFailed" };
// A reply longer than the program takes in.
inline constexpr Text kAnswerTooLarge { "NetworkErrorText.kAnswerTooLarge" };

}
