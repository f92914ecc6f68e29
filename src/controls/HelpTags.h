// Help tags: the small tooltip window that shows a size, a position or a cut-off cell text next to a
// point on the screen. Each ShowTag replaces the tag that is showing; the system may also take a tag
// away on its own.
#pragma once

#include <QString>
#include <cstdint>

namespace HelpTags {

// Shows the text just below the global screen point (x, y), its left edge 15 pixels to the right of x.
// An empty text shows nothing and leaves a tag that is showing as it is.
void ShowTag(int32_t x, int32_t y, const QString& text);

// Hides the tag that is showing, if any.
void HideTag();

}
