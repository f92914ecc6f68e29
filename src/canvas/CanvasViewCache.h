// The canvas's view as it was last composed (background, shapes, guides, crop rectangle), with the list of
// everything that composition depended on, so that a repaint with nothing changed is a copy.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

class CanvasViewCache {
public:
    // What a paint depends on, as numbers: equal keys draw equal pixels.
    using Key = std::vector<uint64_t>;

    // The device a paint event's painter draws on, when a view composed apart and copied there gives the
    // very pixels drawing there directly would: a raster image, reached by whole device pixels at its own
    // pixel ratio, painted fully opaque.
    struct Device {
        QImage::Format format;
        double pixelRatio;
    };
    static std::optional<Device> deviceOf(QPainter& painter);

    // The key of the paint about to be made, emptied for the canvas to fill; text drawn without a background
    // (the message and its font) takes part in it through newText.
    Key& newKey()
    {
        mNewKey.clear();
        mNewText.clear();
        mCompared = 0;
        return mNewKey;
    }
    QString& newText() { return mNewText; }

    // Whether the new key, as far as it is filled, begins as the one the last paint left: a caller that reads
    // much can stop at the first difference.
    bool beginsAsLast();
    // Whether the new key is the one the last paint left: a paint now would draw the same pixels.
    bool repeatsLast() { return beginsAsLast() && mNewKey.size() == mKey.size() && mNewText == mText; }
    // Whether the image holds what the last paint drew.
    bool holdsLast() const { return mKnown && mHeld; }
    // After a paint, the new key being what it left: it becomes the last paint's key when a repeat would draw
    // the same pixels; held tells whether the paint was composed into the image.
    void painted(bool repeatable, bool held);

    // The image to compose the view into, size x pixel ratio device pixels; null when it cannot be made.
    QImage* canvas(const Device& device, const QSize& size);
    const QImage& image() const { return mImage; }

    // Frees the image (the canvas was hidden or resized).
    void drop();

    // How many paints were copies of the image.
    int64_t copies() const { return mCopies; }
    void countCopy() { ++mCopies; }

private:
    QImage mImage;
    bool mKnown = false;
    bool mHeld = false;
    Key mKey;
    Key mNewKey;
    size_t mCompared = 0; // the words of the new key found equal so far
    QString mText;
    QString mNewText;
    int64_t mCopies = 0;
};
