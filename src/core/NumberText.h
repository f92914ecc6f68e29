// Numbers read from the text of stored values, as Numbers::leadingNumber reads them, with a fast path for the
// plain decimals our writers produce: Numbers reads whole numbers itself but hands fractions to Qt's general
// parser, which costs thousands of instructions per number.
#pragma once

#include <QStringView>

namespace NumberText {

// Exactly Numbers::leadingNumber of the text. A text that is only an optional sign and ASCII digits, with at
// most one point between digits and no more than 19 digits in all, is read by std::from_chars: both parsers
// round correctly, and such a number can neither overflow nor underflow.
double leadingNumber(QStringView text);

}
