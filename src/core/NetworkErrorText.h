// What a failed network request says to the user: a sentence for each kind of failure, instead of Qt's
// error number, which means nothing to anyone reading the message.
#pragma once

#include <QNetworkReply>
#include <QString>

namespace NetworkErrorText {

// The sentence for a failure of a connection or transfer ("The server could not be found.").
QString text(QNetworkReply::NetworkError error);

QString kServerNotFound();
QString kConnectionRefused();
QString kConnectionClosed();
QString kTimedOut();
QString kNotSecure();
QString kNetworkUnavailable();
QString kProxyFailed();
QString kConnectionFailed();
// A reply longer than the program takes in.
QString kAnswerTooLarge();

}
