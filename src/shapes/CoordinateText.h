// The comma-separated whole numbers of the shapes' coordinate texts, written straight into the text
// they join: the export writes one such text per shape and a map may hold thousands.
#pragma once

#include "core/MarkupWriter.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace CoordinateText {

// The most characters that count numbers take, commas included.
constexpr qsizetype room(qsizetype count)
{
    return count * (MarkupWriter::kMaxDigits + 1);
}

// The numbers in decimal digits (a minus sign before a negative one) joined by commas.
QString join(std::initializer_list<int64_t> numbers);

// The numbers from first up to (not including) last, joined by commas.
QString join(const int32_t* first, const int32_t* last);

// The same texts written at out, which has room() for them, as characters or as the page's bytes; each
// returns the end of what it wrote.
char16_t* write(char16_t* out, std::initializer_list<int64_t> numbers);
char16_t* write(char16_t* out, const int32_t* first, const int32_t* last);
char* write(char* out, std::initializer_list<int64_t> numbers);
char* write(char* out, const int32_t* first, const int32_t* last);

}
