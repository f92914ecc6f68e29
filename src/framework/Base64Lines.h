// Base64 as stored files carry it: lines of at most 76 characters when written, any line ends (or none) when read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Base64Lines {

// RFC 4648 Base64 with "=" padding, broken into lines of 76 characters joined by "\n" (no line end at the end).
QString encode(const QByteArray& bytes);

// The bytes the text encodes. Line ends, blanks and any other character outside the alphabet are passed over,
// so text broken with CRLF, LF or not at all reads alike; reading never fails.
QByteArray decode(QStringView text);

}
