// The zoom button's look: the strip, the edge line, the centred caption and the triangle.
#include "canvas/CNVZoomButton.h"

#include "core/Resources.h"
#include "framework/Graphics.h"
#include "framework/MouseClick.h"
#include "framework/Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

CNVZoomButton::CNVZoomButton(QWidget* parent)
    : DoubleBufferCanvas(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CNVZoomButton::setCaption(const QString& value)
{
    mCaption = value;
    Redraw();
}

void CNVZoomButton::Open()
{
    BackPattern = Resources::GetPNGPicture(QStringLiteral("zoomback.png"));
}

void CNVZoomButton::Paint(QPainter& painter)
{
    Graphics g(painter, width(), height());
    const int32_t w = g.Width();
    const int32_t h = g.Height();

    // Every second pixel, up to and including x = width: the strip may be wider than 2 pixels.
    if (BackPattern) {
        for (int32_t x = 0; x <= width(); x += 2)
            g.DrawPicture(BackPattern, x, 0);
    }

    g.setForeColor(QColor(179, 179, 179));
    g.DrawLine(0, 0, 0, h);

    g.setForeColor(Qt::black);
    g.setTextSize(11);
    const int32_t textX = (width() - int32_t(g.StringWidth(mCaption))) / 2;
    const int32_t textY = (height() - g.TextHeight()) / 2 + g.TextAscent();
    g.DrawString(mCaption, textX, textY);

    const std::array<int32_t, 7> triangle { 0, w - 11, h - 10, w - 5, h - 10, w - 8, h - 5 };
    g.FillPolygon(triangle);
}

void CNVZoomButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!MouseClick::starts(*event))
        return;
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseDown(p.x(), p.y());
}
