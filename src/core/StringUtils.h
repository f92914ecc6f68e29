// Removing a set of characters from a text (the effects map forms CSS class names this way).
#pragma once

#include <QString>

namespace StringUtils {

// The text without every character that occurs in the set; exact comparison, so case and accents matter.
QString Remove(const QString& text, const QString& characters);

}
