// The link label's colours and its click.
#include "controls/LinkText.h"

#include "framework/ControlOpen.h"
#include "framework/MouseClick.h"
#include "framework/Seams.h"

#include <QUrl>

LinkText::LinkText(QWidget* parent)
    : LinkText(QString(), parent)
{
}

LinkText::LinkText(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

bool LinkText::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    if (ControlOpen::opensNow(event, mOpened)) {
        setTextColor(kNormalColor);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        Q_EMIT Open();
    }
    return result;
}

void LinkText::enterEvent(QEnterEvent*)
{
    setCursor(Qt::PointingHandCursor);
    setTextColor(kOverColor);
}

void LinkText::leaveEvent(QEvent*)
{
    setTextColor(kNormalColor);
}

void LinkText::mousePressEvent(QMouseEvent* event)
{
    // Taking the press is what brings the release here.
    event->accept();
    if (!MouseClick::starts(*event))
        return;
    setTextColor(kPressedColor);
    repaint();
}

void LinkText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!MouseClick::ends(*event))
        return;
    setTextColor(kOverColor);
    repaint();
    // A release outside the label, or on its first column or row, lets the click go.
    const QPoint p = event->position().toPoint();
    if (p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height())
        Seams::desktop().openUrl(QUrl(sURL));
}

void LinkText::setTextColor(QRgb rgb)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(rgb));
    setPalette(colours);
}
