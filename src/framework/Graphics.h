// The drawing context of pictures, masks and widgets: colour, pen, fills, frames, pictures and text
// over QPainter, with pixel rules that do not depend on Qt's rasteriser.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Picture;
class QImage;
class QPainter;
class QRect;
class QRegion;

// Pixel rules (deterministic, no edge smoothing for shapes):
// - Coordinates are whole pixels; (x, y) is the top-left corner of pixel (x, y).
// - FillRect (x, y, w, h) covers exactly the pixels x .. x + w - 1 and y .. y + h - 1. A width or height
//   of 0 or less draws nothing, for every rectangle, oval and frame.
// - DrawRect and DrawOval frame inside the rectangle: a pen w x h paints the outer w columns and h rows
//   of the shape (for ovals: the oval less the oval inscribed in the rectangle inset by the pen). A pen
//   wider than half the shape fills it.
// - FillOval paints the pixels whose centres lie inside or on the ellipse inscribed in the rectangle.
// - FillPolygon paints the pixels whose centres lie inside the outline (even-odd rule), so a polygon
//   with the corners of a rectangle fills exactly what FillRect fills. Fewer than 3 points draw nothing.
// - DrawLine and DrawPolygon sweep the pen rectangle, hanging right of and below each point of the
//   line, along the line's pixels, both end points included. DrawPolygon closes the outline back to the
//   first point; one point gives a dot of the pen's size. A pen width or height of 0 or less draws no
//   frame and no line.
// - Point lists use the polygon layout: index 0 is a placeholder, point k (from 1) has x at 2k - 1 and
//   y at 2k; a trailing odd element is ignored. std::vector<int32_t> and QList<int32_t> both pass.
// - DrawPicture honours the picture's mask (and its white transparency); drawing at another size
//   scales smoothly. Source rectangles are clipped to the picture.
// - Text is drawn with the platform's font smoothing; its pixels are not part of the rules above. Text
//   sizes are in pixels: a point is a pixel at 72 dpi.
//
// A Graphics is either owned by a Picture (Picture::Graphics()), targets a QImage the caller keeps
// alive, or borrows the QPainter of a paint event. State (colour, pen, font) persists between calls;
// a borrowed painter's own state is left as it was after every operation.
class Graphics {
public:
    // Draws into the image, which must outlive the graphics.
    explicit Graphics(QImage& image);
    // Draws with a painter the caller has begun, on a device of the given size.
    Graphics(QPainter& painter, int32_t width, int32_t height);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int32_t Width() const;
    int32_t Height() const;

    QColor ForeColor() const { return mForeColor; }
    void setForeColor(const QColor& color) { mForeColor = color; }
    int32_t PenWidth() const { return mPenWidth; }
    void setPenWidth(int32_t width) { mPenWidth = width; }
    int32_t PenHeight() const { return mPenHeight; }
    void setPenHeight(int32_t height) { mPenHeight = height; }

    void FillRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void DrawRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void FillOval(int32_t x, int32_t y, int32_t width, int32_t height);
    void DrawOval(int32_t x, int32_t y, int32_t width, int32_t height);
    void FillPolygon(std::span<const int32_t> points);
    void DrawPolygon(std::span<const int32_t> points);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Rounded rectangles: each corner follows a quarter of the ellipse arcWidth x arcHeight (capped at the
    // rectangle's size; 0 gives square corners), sampled at pixel centres like ovals. The frame is the shape
    // less the one inset by the pen, whose arcs are smaller by twice the pen.
    void FillRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight);
    void DrawRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight);

    // The picture at its own size with its top-left corner at (x, y).
    void DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y);
    // The part (srcX, srcY, srcWidth, srcHeight) of the picture, scaled into (x, y, destWidth, destHeight).
    void DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y, int32_t destWidth,
        int32_t destHeight, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight);

    // Text: "System" or an empty name is the application's font, "smallSystem" that font at the small size;
    // size 0 is its default size.
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& name) { mTextFont = name; }
    int32_t TextSize() const { return mTextSize; }
    void setTextSize(int32_t size) { mTextSize = size; }
    bool Bold() const { return mBold; }
    void setBold(bool on) { mBold = on; }
    bool Italic() const { return mItalic; }
    void setItalic(bool on) { mItalic = on; }

    double StringWidth(const QString& text) const;
    // Height of the text wrapped at the width (no wrapping when 0).
    int32_t StringHeight(const QString& text, int32_t wrapWidth) const;
    int32_t TextHeight() const;
    int32_t TextAscent() const;
    // Draws the text in the fore colour with its first baseline at y; wrapped at wrapWidth when it is
    // above 0 (the first line's baseline still at y).
    void DrawString(const QString& text, int32_t x, int32_t y, int32_t wrapWidth = 0);

    // The font the text settings give.
    QFont font() const;

    // The pixels some operations cover, as rectangles within clip, for callers that colour them otherwise:
    // FillOval's (one rectangle a row, rows top to bottom), FillPolygon's (the runs of each row left to
    // right, rows top to bottom) and DrawPolygon's with a pen w x h (rectangles that do not overlap).
    static std::vector<QRect> ovalPixels(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& clip);
    static std::vector<QRect> polygonPixels(std::span<const int32_t> points, const QRect& clip);
    static std::vector<QRect> outlinePixels(
        std::span<const int32_t> points, int32_t penWidth, int32_t penHeight, const QRect& clip);

    // Lays a premultiplied colour, its alpha the opacity, over the rectangles moved by offset: the pixels
    // drawing a picture of that colour and opacity there gives, without making the picture. The rectangles
    // come in the order of their top rows, so that those below the target's clip end the work.
    void blendRects(std::span<const QRect> rects, QPoint offset, QRgb premultiplied);

private:
    friend class Picture;
    explicit Graphics(Picture& picture);

    template <typename Paint> void paint(Paint&& paintWith);
    QRect bounds() const;
    void fillRects(const std::vector<QRect>& rects);
    // Where the blends may write straight into pixels: the image, the offset of this graphics' origin on it
    // and the rectangles they may change; no image when only a painter can draw there the way a picture
    // would be drawn. Worked out at the first blend and again when the painter's transform changes or its
    // clipping is turned on or off; a borrowed painter's clip is otherwise read once.
    struct BlendTarget {
        QImage* image = nullptr;
        QPoint origin;
        std::vector<QRect> clip;
        int clipBottom = 0; // the lowest row of the clip
    };
    const BlendTarget& blendTarget();

    QImage* mImage = nullptr;
    Picture* mPicture = nullptr; // the owning picture, told when drawn into; not owned
    QPainter* mBorrowed = nullptr; // the paint event's painter; not owned
    int32_t mBorrowedWidth = 0;
    int32_t mBorrowedHeight = 0;
    struct BlendTargetState;
    std::unique_ptr<BlendTargetState> mBlendTarget;

    QColor mForeColor = Qt::black;
    int32_t mPenWidth = 1;
    int32_t mPenHeight = 1;
    QString mTextFont = QStringLiteral("System");
    int32_t mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
};
