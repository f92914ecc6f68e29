// The comma-separated whole numbers of the shapes' coordinate texts, written straight into the text
// they join: the export writes one such text per shape and a map may hold thousands.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace CoordinateText {

// The numbers in decimal digits (a minus sign before a negative one) joined by commas.
QString join(std::initializer_list<int64_t> numbers);

// The numbers from first up to (not including) last, joined by commas.
QString join(const int32_t* first, const int32_t* last);

}
