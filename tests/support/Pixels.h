// Colour comparisons for drawing tests. The tolerance is each test's to say: drawn pixels match within a
// step or two, pixels read back from JPEG only within what the compression lets through.
#pragma once

#include <QColor>
#include <cstdlib>

namespace TestSupport {

// Every channel of the actual colour within the tolerance of the expected one (alpha is not compared).
inline bool near(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

}
