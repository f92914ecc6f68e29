// Layout, drawing and input of the thumbnail grid.
#include "media/ImageFileBrowser.h"

#include "framework/Graphics.h"
#include "framework/KeyText.h"
#include "framework/Numbers.h"
#include "framework/Seams.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWheelEvent>
#include <algorithm>

namespace {

int clampComponent(int value)
{
    return std::clamp(value, 0, 255);
}

// One notch of a wheel scrolls this many pixels.
constexpr int kWheelNotchPixels = 40;

}

ImageFileBrowser::ImageFileBrowser(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColorsFromHighlight();
}

ImageFileBrowser::~ImageFileBrowser() = default;

void ImageFileBrowser::setColorsFromHighlight()
{
    const QColor h = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    mHlbc = QColor(clampComponent(h.red() - 64), clampComponent(h.green() - 64), clampComponent(h.blue() - 64));
    mHllbc = QColor(
        clampComponent(mHlbc.red() + 32), clampComponent(mHlbc.green() + 32), clampComponent(mHlbc.blue() + 32));
    mHltc = mHlbc.valueF() < 0.25 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

int32_t ImageFileBrowser::imageWidth(int32_t id) const
{
    return std::max<int32_t>(1, ImageWidth ? ImageWidth(id) : 0);
}

int32_t ImageFileBrowser::imageHeight(int32_t id) const
{
    return std::max<int32_t>(1, ImageHeight ? ImageHeight(id) : 0);
}

bool ImageFileBrowser::isIconSelected(int32_t id) const
{
    return mSelectedIDs.contains(id);
}

QRect ImageFileBrowser::objectRect(int32_t id) const
{
    if (id < 0 || id >= mObjectLeft.size())
        return QRect();
    return QRect(mObjectLeft.at(id), mObjectTop.at(id), mObjectWidth.at(id), mObjectHeight.at(id));
}

int32_t ImageFileBrowser::objectScrollPos(int32_t id) const
{
    return id >= 0 && id < mObjectScrollPos.size() ? mObjectScrollPos.at(id) : 0;
}

int32_t ImageFileBrowser::GetTextAreaWidth(Graphics& g)
{
    const int32_t n = fileCount();
    const QString key = QString::number(n) + g.TextFont() + QString::number(g.TextSize());
    if (key.compare(mCacheTextWidthID, Qt::CaseInsensitive) == 0)
        return mCacheTextWidth;
    const int32_t cap = Numbers::toInt32(g.StringWidth(QStringLiteral("Wed, 30th, Dec, 2004")));
    int32_t widest = 0;
    for (int32_t i = 0; i <= n; ++i)
        widest = std::max(widest, std::min(cap, Numbers::toInt32(g.StringWidth(details(i)))));
    mCacheTextWidthID = key;
    mCacheTextWidth = widest;
    return widest;
}

void ImageFileBrowser::updatecanvas()
{
    layOutAndDraw();
    update();
}

void ImageFileBrowser::layOutAndDraw()
{
    const int32_t controlWidth = std::max(1, width());
    const int32_t controlHeight = std::max(1, height());
    if (mSurface.size() != QSize(controlWidth, controlHeight))
        mSurface = QImage(controlWidth, controlHeight, QImage::Format_ARGB32_Premultiplied);
    Graphics g(mSurface);

    mObjectLeft.clear();
    mObjectTop.clear();
    mObjectWidth.clear();
    mObjectHeight.clear();
    mObjectScrollPos.clear();
    if (ImagePadding == 0)
        ImagePadding = 10;
    const int32_t pad = ImagePadding;

    g.setForeColor(QColor(255, 255, 255));
    g.FillRect(0, 0, controlWidth, controlHeight);

    if (displayingDetails()) {
        g.setTextFont(TextFont);
        int32_t size = TextSize;
        if (size == 0)
            size = IconWidth == 256 ? 13 : IconWidth > 192 ? 12 : IconWidth > 128 ? 11 : IconWidth > 64 ? 10 : 9;
        g.setTextSize(size);
        mTextAreaWidth = GetTextAreaWidth(g);
    } else {
        mTextAreaWidth = 0;
    }
    int32_t tw = mTextAreaWidth;

    mPanelWidth = IconWidth + 2 * pad;
    if (TextAtRight) {
        if (displayingDetails())
            mPanelWidth += tw + 5;
    } else if (mPanelWidth < tw) {
        mPanelWidth = tw + 2 * pad;
    } else {
        tw = mPanelWidth - 2 * pad;
    }
    // A grid narrower than one cell still shows one column.
    mPanelXCount = std::max(1, controlWidth / std::max(1, mPanelWidth));
    const int32_t k = mPanelXCount;

    const int32_t n = fileCount();
    if (mSelectedIDs.size() > qsizetype(n) + 1)
        mSelectedIDs.clear();

    g.setForeColor(QColor(0, 0, 0));
    int32_t y = controlHeight < mDisplayHeight ? -ScrollPosition : 0;
    int32_t x = 0;
    int32_t col = 0;
    int32_t rowH = 0;
    int32_t contentTop = 0;
    const int32_t ascent = g.TextAscent();
    for (int32_t i = 0; i <= n; ++i) {
        if (col % k == 0) {
            col = 0;
            x = 0;
            y += rowH + pad;
            contentTop += rowH + pad;
        }
        const QString caption = details(i);
        const int32_t textH = caption.isEmpty() ? 0 : g.StringHeight(caption, tw);
        const bool sel = isIconSelected(i);

        const double iw = imageWidth(i);
        const double ih = imageHeight(i);
        double ratio = IconWidth / iw;
        if (IconHeight < ih * ratio)
            ratio = IconHeight / ih;
        const int32_t w = Numbers::toInt32(iw * ratio);
        const int32_t h = Numbers::toInt32(ih * ratio);
        const int32_t px = Numbers::toInt32(x + (IconWidth - w) / 2.0 + pad);
        const int32_t py = Numbers::toInt32(y + (IconHeight - h) / 2.0 + pad);

        int32_t objectWidth = mPanelWidth;
        int32_t ch = 0;
        if (caption.isEmpty() || !displayingDetails()) {
            ch = py + h - y;
        } else if (TextAtRight) {
            objectWidth = (px + w + pad + tw) - x;
            ch = py + std::max(h, textH) - y;
        } else {
            ch = py + h + textH - y;
        }
        mObjectLeft.append(x);
        mObjectTop.append(py);
        mObjectWidth.append(objectWidth);
        mObjectHeight.append(ch);
        mObjectScrollPos.append(contentTop);
        rowH = std::max(rowH, ch);

        if (0 < y + ch && y < controlHeight) {
            const int32_t tx = x + pad;
            const int32_t ty = py + h + ascent + 5;
            QColor outline(0, 0, 0);
            if (sel) {
                g.setForeColor(mHlbc);
                g.FillRoundRect(px - 6, py - 6, w + 12, h + 12, 6, 6);
                if (textH > 0 && displayingDetails())
                    g.FillRoundRect(tx - 6, ty - ascent - 6, tw + 12, textH + 12, 6, 6);
                g.setForeColor(mHllbc);
                g.FillRoundRect(px - 3, py - 3, w + 6, h + 6, 3, 3);
                outline = mHltc;
            }
            if (GetFilePreview) {
                if (const std::shared_ptr<Picture> picture = GetFilePreview(i))
                    g.DrawPicture(picture, px, py, w, h, 0, 0, picture->Width(), picture->Height());
            }
            g.setForeColor(outline);
            g.DrawRect(px, py, w, h);
            if (displayingDetails() && !caption.isEmpty())
                g.DrawString(caption, tx, ty, tw);
        }
        ++col;
        x += mPanelWidth;
    }

    contentTop += rowH + pad;
    if (contentTop != mDisplayHeight) {
        mDisplayHeight = contentTop;
        Q_EMIT SetScrollBarMax(contentTop - controlHeight);
    }
    Q_EMIT UpdateTotal(n + 1, int32_t(mSelectedIDs.size()), 0.0, 0.0);

    g.setForeColor(QColor(128, 128, 128));
    g.DrawRect(0, 0, controlWidth + 1, controlHeight);
    g.setForeColor(QColor(0, 0, 0));
}

void ImageFileBrowser::paintEvent(QPaintEvent*)
{
    layOutAndDraw();
    QPainter painter(this);
    painter.drawImage(0, 0, mSurface);
}

int32_t ImageFileBrowser::hitTest(int32_t x, int32_t y) const
{
    for (qsizetype i = mObjectLeft.size() - 1; i >= 0; --i) {
        if (mObjectLeft.at(i) < x && x < mObjectLeft.at(i) + mObjectWidth.at(i) && mObjectTop.at(i) < y
            && y < mObjectTop.at(i) + mObjectHeight.at(i))
            return int32_t(i);
    }
    return -1;
}

bool ImageFileBrowser::Event_MouseDown(int32_t x, int32_t y, bool contextual)
{
    setFocus(Qt::MouseFocusReason);
    if (contextual) {
        Q_EMIT RightMouseClick(mSelectedIDs);
        return false;
    }
    mLastX = x;
    mLastY = y;
    const int32_t hit = hitTest(x, y);
    mSelectionChanged = false;
    const int32_t n = hit == -1 ? -1 : fileCount();
    if (hit == -1 || hit > n) {
        mSelectedIDs.clear();
        mSelectionChanged = true;
    } else if (Seams::input().commandDown()) {
        if (!isIconSelected(hit))
            mSelectedIDs.append(hit);
        else
            mSelectedIDs.removeAt(mSelectedIDs.lastIndexOf(hit));
        mSelectionChanged = true;
    } else if (Seams::input().shiftDown() && !mSelectedIDs.isEmpty()) {
        const int32_t anchor = mSelectedIDs.last();
        const int32_t step = anchor < hit ? 1 : -1;
        for (int32_t id = anchor;; id += step) {
            mSelectedIDs.append(id);
            if (id == hit)
                break;
        }
        mSelectionChanged = true;
    } else if (!isIconSelected(hit)) {
        mSelectedIDs = { hit };
        mSelectionChanged = true;
    }
    if (SingleSelect) {
        if (mSelectedIDs.size() > 1)
            mSelectedIDs = { mSelectedIDs.last() };
    } else {
        std::sort(mSelectedIDs.begin(), mSelectedIDs.end());
        mSelectedIDs.erase(std::unique(mSelectedIDs.begin(), mSelectedIDs.end()), mSelectedIDs.end());
    }
    updatecanvas();
    if (!mSelectedIDs.isEmpty())
        return true;
    Q_EMIT Action(mSelectedIDs);
    return false;
}

void ImageFileBrowser::Event_MouseDrag(int32_t x, int32_t y)
{
    if (std::abs(int64_t(mLastX) - x) > 5 && std::abs(int64_t(mLastY) - y) > 5)
        Q_EMIT MouseDrag(mSelectedIDs, x, y);
}

void ImageFileBrowser::Event_MouseUp(int32_t, int32_t)
{
    const double now = double(Seams::clock().ticks());
    if (now - mLastSelectedTime < 60 && !mSelectionChanged)
        Q_EMIT DoubleClick(mSelectedIDs);
    else
        Q_EMIT Action(mSelectedIDs);
    mLastSelectedTime = now;
}

bool ImageFileBrowser::Event_MouseWheel(int32_t deltaY)
{
    Q_EMIT SetScrollBarPosition(Numbers::toInt32(double(ScrollPosition) + deltaY));
    return false;
}

bool ImageFileBrowser::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const char16_t k = key.at(0).unicode();
    const bool opens = k == 3 || k == 10 || k == 13;
    const bool arrow = k >= 28 && k <= 31;
    if (!opens && k != 8 && !arrow)
        return false;
    // With no items there is nothing to open, delete or move to.
    int32_t n = fileCount();
    if (n < 0)
        return true;
    if (opens) {
        Q_EMIT DoubleClick(mSelectedIDs);
    } else if (k == 8) {
        Q_EMIT DeleteFiles(mSelectedIDs);
    } else {
        int32_t v = mSelectedIDs.isEmpty() ? 0 : mSelectedIDs.first();
        const int32_t columns = std::max(1, mPanelXCount);
        if (k == 28 && v > 0)
            v -= 1;
        else if (k == 29 && v < n)
            v += 1;
        else if (k == 30 && v >= columns)
            v -= columns;
        else if (k == 31 && int64_t(v) + columns <= n)
            v += columns;
        mSelectedIDs = { v };
    }
    if (!mSelectedIDs.isEmpty()) {
        n = fileCount();
        if (mSelectedIDs.first() > n)
            mSelectedIDs.first() = 0;
        ScrollPosition = objectScrollPos(mSelectedIDs.first());
    } else {
        ScrollPosition = 0;
    }
    Q_EMIT SetScrollBarPosition(ScrollPosition);
    updatecanvas();
    Q_EMIT Action(mSelectedIDs);
    return true;
}

void ImageFileBrowser::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool contextual = event->button() == Qt::RightButton;
    mTracking = Event_MouseDown(p.x(), p.y(), contextual);
}

void ImageFileBrowser::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The grid tells double clicks by its own clock; Qt's second press is a plain press here.
    mousePressEvent(event);
}

void ImageFileBrowser::mouseMoveEvent(QMouseEvent* event)
{
    if (mTracking) {
        const QPoint p = event->position().toPoint();
        Event_MouseDrag(p.x(), p.y());
    }
}

void ImageFileBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mTracking || event->buttons() != Qt::NoButton)
        return;
    mTracking = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void ImageFileBrowser::wheelEvent(QWheelEvent* event)
{
    const int dy
        = event->pixelDelta().isNull() ? -event->angleDelta().y() * kWheelNotchPixels / 120 : -event->pixelDelta().y();
    if (dy != 0)
        Event_MouseWheel(dy);
    event->accept();
}

void ImageFileBrowser::keyPressEvent(QKeyEvent* event)
{
    if (!Event_KeyDown(KeyText::fromEvent(*event)))
        QWidget::keyPressEvent(event);
}
