// Fonts through a scratch drawing context, so controls and pictures agree on every font name.
#include "controls/ControlFont.h"

#include "framework/Graphics.h"

#include <QFontMetricsF>
#include <QImage>

namespace ControlFont {

QFont make(const QString& name, int size, bool bold)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    Graphics g(scratch);
    g.setTextFont(name);
    g.setTextSize(size);
    g.setBold(bold);
    return g.font();
}

int textWidth(const QFont& font, const QString& text)
{
    return int(QFontMetricsF(font).horizontalAdvance(text));
}

}
