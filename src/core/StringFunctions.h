// Text helpers shared by the shape formats and several windows: trimming, percent-encoding, the
// comma-separated integer lists of polygons and shortened captions that fit a width.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace StringFunctions {

// Drops spaces, tabs, carriage returns and line feeds from both ends; nothing else counts as white space.
QString TrimWhiteSpaces(const QString& text);

// Percent-encodes everything but ASCII letters and digits, byte by byte over the UTF-8 form, with
// upper-case hex ("a b" gives "a%20b", "é" gives "%C3%A9").
QString EncodeURL(const QString& text);

// The entries from index base to the end as decimal texts joined by the separator; "" when the list ends
// before base or holds only index 0.
QString JoinInt(const QList<int32_t>& list, const QString& separator, int32_t base);

// A new list: base placeholder zeros, then one entry per separator-delimited field (an empty field is 0,
// a field that is not a number reads its leading number). An empty text has no fields.
QList<int32_t> SplitInt(const QString& text, const QString& separator, int32_t base);

// The text unchanged when it is no wider than width pixels in the font, else the longest shortened form
// with "..." (in the middle, keeping equal head and tail, or at the end) that is narrower than width;
// "" when none is. The font and size are given as to Graphics (size in pixels, 0 for the default).
QString TruncString(const QString& text, int32_t width, bool middle, const QString& fontName, int32_t fontSize);

}
