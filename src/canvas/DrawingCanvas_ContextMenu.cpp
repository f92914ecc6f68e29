// The canvas's context menu: built for what lies under the pointer (the background, a guide or a shape),
// shown through the pop-up seam, and carried out on the selected shape, which the contextual press selected.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasGuide.h"
#include "canvas/FloatingWindows.h"
#include "core/Localization.h"
#include "core/kCommonStrings.h"
#include "framework/Seams.h"
#include "shapes/sItem.h"
#include "shapes/sRectangle.h"

#include <QContextMenuEvent>

namespace {

MenuEntry item(const QString& text, bool checked = false)
{
    MenuEntry entry;
    entry.text = text;
    entry.checked = checked;
    return entry;
}

// Marked by the flag as well as the dash; ContextualMenuAction goes by the flag to skip it.
MenuEntry separator()
{
    MenuEntry entry;
    entry.text = QStringLiteral("-");
    entry.separator = true;
    return entry;
}

}

void DrawingCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted even when no menu follows, so the request does not pass on to the parent widget.
    event->accept();
    QList<MenuEntry> entries;
    if (!ConstructContextualMenu(entries, event->pos().x(), event->pos().y()))
        return;
    const int chosen = Seams::dialogs().popupMenu(entries, event->globalPos());
    // An index outside the list, such as a negative one, becomes null, which the action ignores.
    // The pointer refers into the local list and is good only for the duration of this call.
    ContextualMenuAction(chosen >= 0 && chosen < entries.size() ? &entries[chosen] : nullptr);
}

// Appends the entries for what lies at the given canvas point and returns whether a menu should be
// shown at all.
bool DrawingCanvas::ConstructContextualMenu(QList<MenuEntry>& base, int32_t x, int32_t y)
{
    const std::shared_ptr<sItem> object = InShape(x, y);
    if (!object) {
        base.append(item(Localization::kChangeBackImage()));
        return true;
    }
    // A guide has no entries, and returning false keeps it from getting the background's menu.
    if (dynamic_cast<const CanvasGuide*>(object.get()))
        return false;
    base.append(item(kCommonStrings::kCut()));
    base.append(item(kCommonStrings::kCopy()));
    base.append(item(kCommonStrings::kPaste()));
    base.append(separator());
    base.append(item(Localization::kEditProperties()));
    base.append(separator());
    base.append(item(Localization::kRemove()));
    if (dynamic_cast<const sRectangle*>(object.get())) {
        // The current mode decides which of the four entries is ticked: mode 2 ticks the
        // mouse-down entry. A value outside 0 to 3 would tick none.
        const int32_t mode = object->GetTransitionPicOption();
        base.append(separator());
        base.append(item(Localization::kShowGeneric(), mode == 0));
        base.append(separator());
        base.append(item(Localization::kShowNormal(), mode == 1));
        base.append(item(Localization::kShowMouseDown(), mode == 2));
        base.append(item(Localization::kShowMouseOver(), mode == 3));
    }
    return true;
}

// The first matching text wins, so the entries' texts must differ by more than letter case in
// every language. The result is false on every path and does not tell whether an entry was carried
// out.
bool DrawingCanvas::ContextualMenuAction(const MenuEntry* item)
{
    if (!item || item->separator)
        return false;
    // Told by its text, in any letter case, as the constants that built the menu give it.
    const auto is
        = [&text = item->text](const QString& constant) { return text.compare(constant, Qt::CaseInsensitive) == 0; };
    // The preview modes act on the selection, which a contextual press on nothing selectable leaves empty.
    const auto showTransition = [this](int32_t mode) {
        if (!SelectedShape)
            return;
        // The numbers passed here must match those that ConstructContextualMenu compares for its
        // ticks: 0 generic, 1 normal, 2 mouse down, 3 mouse over.
        SelectedShape->ShowTransitionPic(mode);
        DrawIntoBuffer();
    };
    if (is(Localization::kChangeBackImage())) {
        SelectBackPicture();
    } else if (is(kCommonStrings::kCopy())) {
        CopyShape();
    } else if (is(kCommonStrings::kCut())) {
        // Copying comes first because CopyShape reads the shape from the selection, which has to
        // be there still.
        CopyShape();
        RemoveShape(nullptr);
    } else if (is(kCommonStrings::kPaste())) {
        PasteShape();
    } else if (is(Localization::kShowGeneric())) {
        showTransition(0);
    } else if (is(Localization::kShowMouseDown())) {
        showTransition(2);
    } else if (is(Localization::kShowMouseOver())) {
        showTransition(3);
    } else if (is(Localization::kShowNormal())) {
        showTransition(1);
    } else if (is(Localization::kRemove())) {
        // Removes the shape without touching the clipboard, unlike the cut above.
        RemoveShape(SelectedShape);
    } else if (is(Localization::kEditProperties())) {
        FloatingWindows& floating = Service<FloatingWindows>::get();
        floating.SetOwner(window());
        floating.LoadShape(SelectedShape);
        floating.SelectTab(FloatingWindows::kBehaviorTab);
    }
    return false;
}
