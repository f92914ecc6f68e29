// The font a control measures and draws with, named the way the window layouts name fonts ("System",
// "smallSystem" or a family; size 0 for the default size), by the drawing context's own rule.
#pragma once

#include <QFont>
#include <QString>

namespace ControlFont {

QFont make(const QString& name, int size, bool bold = false);

// The whole-pixel width of the text in the font (the fraction dropped).
int textWidth(const QFont& font, const QString& text);

}
