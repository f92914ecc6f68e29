// The document window's zoom level read-out at its bottom right: a pop-up-button look (a light strip, a
// grey line along the left edge, the caption centred, a small downward triangle) that the window fills
// with the zoom as "100%" and answers presses on by popping up its zoom levels.
#pragma once

#include "controls/DoubleBufferCanvas.h"

#include <QString>
#include <cstdint>
#include <memory>

class Picture;

class CNVZoomButton : public DoubleBufferCanvas {
    Q_OBJECT
public:
    explicit CNVZoomButton(QWidget* parent = nullptr);

    QString Caption() const { return mCaption; }
    // Stores the text and repaints, also when it is the text already shown.
    void setCaption(const QString& value);

    QString mCaption;
    // The background strip, drawn every second pixel across the control; null until the control opens.
    std::shared_ptr<Picture> BackPattern;

Q_SIGNALS:
    // The press of the framework's canvas, in control coordinates; the window pops up its zoom menu.
    void MouseDown(int32_t x, int32_t y);

protected:
    void Open() override;
    void Paint(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
};
