// One label style of a major mark set: the value per mark, its suffix, and the font captured when the
// style was made.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

struct TextData {
    bool bold = false;
    bool italic = false;
    bool repeat = false; // values start again every `skip` marks of the set
    QString suffix;
    QColor textColor = Qt::black;
    QString textFont;
    double textMultiplier = 0.0; // label value per mark index
    int32_t textSize = 0;
};
