// The most pixels a picture read from a file or bytes may have, told from the header before decoding, so
// a small file stating a huge picture cannot make the program fill its memory.
#pragma once

#include <QByteArray>
#include <QSize>
#include <cstdint>

namespace PixelLimit {

// Ordinary photos and scans fit: such a picture takes 400 MB as the program holds it, twice that with a
// mask. Qt's own allocation limit for decoders is set to this many pixels at 8 bytes each (16-bit
// channels, the widest form Qt decodes into), so Qt refuses nothing this lets through.
constexpr int64_t kMaxPixels = 100'000'000;

// Whether a picture of that size is within the limit (an invalid size counts as none).
bool within(const QSize& size);

// The picture size the bytes' header states, without decoding; invalid when none can be told.
QSize statedSize(const QByteArray& bytes);

}
