// A colour as HTML hexadecimal text ("#FF8000"), as the project file and the effects style sheet write it.
#pragma once

#include <QColor>
#include <QString>

namespace mColor {

// "#" and the red, green and blue channels as two upper-case hex digits each.
QString ToHex(const QColor& color);

// Reads any text: number signs anywhere are dropped, the sixteen HTML 4.01 colour names (any case) stand
// for their values, then characters 1-2, 3-4 and 5-6 are red, green and blue in hex of either case. A short
// pair reads its one digit, a missing pair 0, a pair that is not hex its leading hex digit or 0. Short
// forms such as "#FFF" are not expanded.
QColor HexToColor(const QString& text);

}
