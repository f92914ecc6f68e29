// Help tags over the framework's help-tag service.
#include "controls/HelpTags.h"

#include "framework/Seams.h"

namespace HelpTags {

void ShowTag(int32_t x, int32_t y, const QString& text)
{
    if (text.isEmpty())
        return;
    Seams::helpTags().showTag(x, y, text);
}

void HideTag()
{
    Seams::helpTags().hideTag();
}

}
