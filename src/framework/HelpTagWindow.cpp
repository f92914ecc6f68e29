// The help-tag window: placement, the tooltip look, and when the system takes a tag away.
#include "framework/HelpTagWindow.h"

#include "framework/Seams.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

namespace {
// Like the platform's tooltips, a tag left alone goes away on its own.
constexpr int kExpiryMs = 10000;
}

HelpTagWindow::HelpTagWindow()
    : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
    , mExpiry(Seams::timers().newSingleShot([this] { hideTag(); }, false))
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

HelpTagWindow::~HelpTagWindow() = default;

void HelpTagWindow::showTag(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    setText(text);
    adjustSize();
    QPoint origin = tagOrigin(x, y);
    // A tag near the edge of the screen moves back onto it rather than being cut off.
    if (const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y))) {
        const QRect area = screen->geometry();
        origin.setX(qMax(area.left(), qMin(origin.x(), area.right() + 1 - width())));
        origin.setY(qMax(area.top(), qMin(origin.y(), area.bottom() + 1 - height())));
    }
    move(origin);
    if (!isVisible()) {
        qApp->installEventFilter(this);
        show();
    }
    raise();
    mExpiry->start(kExpiryMs);
}

void HelpTagWindow::hideTag()
{
    mExpiry->stop();
    qApp->removeEventFilter(this);
    hide();
}

bool HelpTagWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        hideTag();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void HelpTagWindow::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    painter.end();
    QLabel::paintEvent(event);
}
