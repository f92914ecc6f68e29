// The mailto: URL of a prepared message.
#include "feedback/MailMessage.h"

#include "core/StringFunctions.h"
#include "framework/Seams.h"

#include <QUrl>

namespace MailMessage {

QString urlText(const QString& address, const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:") + StringFunctions::EncodeURL(address) + QStringLiteral("?subject=")
        + StringFunctions::EncodeURL(subject) + QStringLiteral("&body=") + StringFunctions::EncodeURL(body);
}

void open(const QString& address, const QString& subject, const QString& body)
{
    // Whether the mail program opened the message is not checked.
    Seams::desktop().openUrl(QUrl::fromEncoded(urlText(address, subject, body).toLatin1(), QUrl::StrictMode));
}

}
