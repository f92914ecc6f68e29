// A prepared e-mail handed to the user's mail program as one mailto: URL: the exception report and the
// feedback that could not be posted. Nothing is sent by the program itself.
#pragma once

#include <QString>

namespace MailMessage {

// The platform's line end inside report texts.
inline const QString kEndOfLine = QStringLiteral("\n");

// "mailto:" + address + "?subject=" + subject + "&body=" + body, each escaped by
// StringFunctions::EncodeURL (only ASCII letters and digits stay; UTF-8 bytes as %XX).
QString urlText(const QString& address, const QString& subject, const QString& body);

// Opens the message through the desktop. QUrl writes escaped letters, digits and "-._~" plainly again,
// which means the same to every mail program.
void open(const QString& address, const QString& subject, const QString& body);

}
