// The extended list box's keys (arrows on hierarchical rows, type-ahead selection) and its drag feedback
// (the row under a drag, scrolling near the edges, one report per dropped item).
#include "controls/listbox/MegaListbox.h"
#include "framework/KeyText.h"
#include "framework/Seams.h"

#include <QMimeData>

namespace {
// Handles keys and drags over the list. A key passes through three stages: expanding or collapsing
// a hierarchical row, the host's KeyDown, then type-ahead, which gathers quick keystrokes in
// mTypeBuffer and looks them up in a sorted copy of one column. During a drag, dragOverRow is the
// row being highlighted and droppedOnRow the one a drop will report; dragOverListEvent sets both,
// and the drop reads and then clears them.
constexpr int kTypePause = 30; // ticks
}

bool MegaListbox::keyDownEvent(const QString& key)
{
    if (Hierarchical() && ListIndex() >= 0 && key.size() == 1) {
        if (key.at(0) == QChar(KeyText::LeftArrow)) {
            setExpanded(ListIndex(), false);
            return true;
        }
        if (key.at(0) == QChar(KeyText::RightArrow)) {
            setExpanded(ListIndex(), true);
            return true;
        }
    }
    if (KeyDown && KeyDown(key))
        return true;
    if (!EnableTypeSelection)
        return false;

    const InputState& input = Seams::input();
    const char16_t first = key.isEmpty() ? 0 : key.at(0).unicode();
    // Only printable ASCII without option, control or command counts as typing; an empty key gives
    // 0 and does not.
    const bool typing
        = first >= 32 && first <= 126 && !input.optionDown() && !input.controlDown() && !input.commandDown();
    const int64_t now = Seams::clock().ticks();
    // Keystrokes closer than the pause extend the word: at ticks 100, 120 and 155 the second is
    // appended (120 < 130), while the third starts anew (155 >= 150). A new word also drops the
    // cache, so changed cell texts are read again.
    if (typing && now < mLastTypeTime + kTypePause) {
        mTypeBuffer += key;
        mLastTypeTime = now;
    } else {
        mTypeBuffer = key;
        mLastTypeTime = now;
        mCachedRows.clear();
        mCachedRowIndices.clear();
        mDidEncounterNonRepeatedChar = false;
    }
    if (!typing)
        return false;

    if (mCachedRows.size() != ListCount())
        buildTypeCache();
    const int n = int(mTypeBuffer.size());
    for (int i = 0; i < mCachedRows.size(); ++i) {
        // Takes the first sorted entry whose start is not below the typed text, so an exact match
        // is not needed: "b" among Apple, Cherry and Plum selects Cherry. After "z" the selection
        // stays, yet the key still counts as handled.
        if (mCachedRows.at(i).left(n).compare(mTypeBuffer, Qt::CaseInsensitive) >= 0) {
            setListIndex(mCachedRowIndices.at(size_t(i)));
            break;
        }
    }
    return true;
}

void MegaListbox::buildTypeCache()
{
    mCachedRows.clear();
    mCachedRowIndices.clear();
    const int count = ListCount();
    for (int row = 0; row < count; ++row) {
        const QString text = Cell(row, TypeSelectColumn);
        // Binary search for the place; a text equal to an entry goes in front of it.
        int lo = 0;
        int hi = int(mCachedRows.size()) - 1;
        // On an empty cache hi is -1 and -1 / 2 is 0, so the first text goes in at 0.
        int mid = hi / 2;
        while (lo <= hi) {
            const int order = text.compare(mCachedRows.at(mid), Qt::CaseInsensitive);
            if (order < 0)
                hi = mid - 1;
            else if (order > 0)
                lo = mid + 1;
            else
                break;
            // When the search runs out, hi is lo - 1 and the half truncates to 0, leaving mid at
            // lo, the place to insert: "b" between "a" and "c" ends at 1.
            mid = lo + (hi - lo) / 2;
        }
        // Both lists take the same position, so that entry i of one still names the row of entry i
        // in the other.
        mCachedRows.insert(mid, text);
        mCachedRowIndices.insert(mCachedRowIndices.begin() + mid, row);
    }
}

// ---- drag feedback

bool MegaListbox::dragOverListEvent(int, int y, const QMimeData* item, Qt::DropAction)
{
    if (!EnableDragFeedback)
        return false;
    const int h = GetRowHeight();
    int row = GetRowFromY(y);
    if (row < 0 || row > ListCount() - 1) {
        dragOverRow = -1;
        droppedOnRow = -1;
        InvalidateCell(row, -1);
        row = -1;
    }
    if (PreventHighlightOnDragOver && PreventHighlightOnDragOver(row, item)) {
        dragOverRow = -1;
        droppedOnRow = -1;
        InvalidateCell(row, -1);
        return true;
    }
    droppedOnRow = row;
    if (row != dragOverRow)
        InvalidateCell(dragOverRow, -1);
    // Scrolls faster the closer the pointer is to the edge: at height 300 and row height 20, y 290
    // moves 10 rows down, and y 10 moves 6 rows up.
    if (y > height() - h)
        setScrollPosition(ScrollPosition() + y - (height() - h));
    else if (y < 16)
        setScrollPosition(ScrollPosition() - (16 - y));
    Q_EMIT DraggingOverRow(row);
    InvalidateCell(row, -1);
    dragOverRow = row;
    return false;
}

void MegaListbox::dragExitListEvent(const QMimeData*, Qt::DropAction)
{
    const int old = dragOverRow;
    dragOverRow = -1;
    viewport()->update();
    InvalidateCell(old, -1);
}

void MegaListbox::dropObjectEvent(const QMimeData* item, Qt::DropAction)
{
    // A drop is reported at least once; three URLs give three signals with index 0 to 2. The row
    // is cleared only after the loop, as the signals carry it.
    const int items = item && item->hasUrls() ? std::max<int>(1, int(item->urls().size())) : 1;
    for (int index = 0; index < items; ++index)
        Q_EMIT DroppedOnRow(droppedOnRow, item, index);
    droppedOnRow = -1;
    dragOverRow = -1;
}
