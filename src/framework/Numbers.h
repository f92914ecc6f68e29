// Number conversions shared by every reader of stored text: tolerant parsing and clamped rounding.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace Numbers {

// The number the text begins with (after leading blanks), else 0. Never fails: "12abc" is 12, "abc" is 0.
double leadingNumber(QStringView text);
double leadingNumber(const QString& text);

// Double to Int32 with saturation: NaN gives 0, values beyond the range give the nearest limit.
// The fraction is dropped (towards zero), as a plain integer assignment would.
int32_t toInt32(double value);

// The one rounding rule for coordinates: to the nearest whole number, an exact half away from zero.
int32_t roundToInt32(double value);

}
