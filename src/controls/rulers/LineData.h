// One set of ruler marks: how far apart, how long or thick, which indices are left out, and the labels
// of a major set.
#pragma once

#include "controls/rulers/TextData.h"

#include <QColor>
#include <cstdint>
#include <optional>

struct LineData {
    bool drawZero = false; // the mark (and label) of index 0 is drawn; never for minor sets
    QColor lineColor = Qt::black;
    // Major set: spacing in ruler units. Minor set: into how many parts the finest major spacing is cut.
    double multiplier = 0.0;
    // 0: only index 0 is left out; N: every index whose magnitude is a multiple of N is left out.
    int32_t skip = 0;
    // Major set: pen thickness, the marks crossing the whole ruler. Minor set: mark length, pen of 1.
    int32_t width = 0;
    std::optional<TextData> textInfo; // labels of a major set; minor sets have none
};
