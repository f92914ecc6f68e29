// The extended list box's pointer side: selection changes, pointer tracking with help tags, cell clicks
// and double clicks, option menus, cell buttons, focus and the Select All command.
#include "controls/ControlFont.h"
#include "controls/HelpTags.h"
#include "controls/listbox/MegaListOptions.h"
#include "controls/listbox/MegaListPopup.h"
#include "controls/listbox/MegaListbox.h"
#include "core/LocalizedStrings.h"
#include "framework/Seams.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace {

// The Edit > Select All item, looked up by its name on every call, as the menu bar may be rebuilt.
QAction* editSelectAllItem()
{
    const QString name = QStringLiteral("EditSelectAll");
    // The windows are searched before the application object, and the first match wins; null means
    // there is no such item.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* item = window->findChild<QAction*>(name))
            return item;
    return qApp->findChild<QAction*>(name);
}

QFont defaultFont()
{
    return ControlFont::make(QStringLiteral("System"), 0);
}

}

// ---- selection

void MegaListbox::selectionChangeEvent()
{
    // Sent before LastRow is overwritten, so that the host hears the row selected before this
    // change. DontFireChange holds back only Change, not this signal.
    Q_EMIT LastSelectedRow(LastRow);
    LastRow = ListIndex();
    if (!DontFireChange)
        Q_EMIT Change();
}

// ---- pointer tracking

void MegaListbox::pointerEnterEvent()
{
    curRow = -1;
    curCol = -1;
}

void MegaListbox::pointerExitEvent()
{
    curRow = -1;
    curCol = -1;
    Q_EMIT CellMouseOut();
}

void MegaListbox::leaveCell()
{
    if (WasInColumn)
        Q_EMIT CellMouseExit(curRow, curCol);
}

void MegaListbox::pointerMoveEvent(int x, int y)
{
    Q_EMIT MouseMove(x, y);
    curRow = RowFromXY(x, y);
    curCol = ColumnFromXY(x, y);
    // The right 16 pixels are taken up by the vertical scroll bar, so nothing there counts as a
    // cell.
    if (verticalBarShown() && x >= width() - 16)
        return;
    if (horizontalBarShown() && y >= height() - 16) {
        leaveCell();
        return;
    }
    if (curRow >= 0 && curCol >= 0)
        Q_EMIT CellMouseOver(curRow, curCol);
    if (HasHeading() && y < 16) {
        leaveCell();
        return;
    }
    const int h = GetRowHeight();
    const int row = RowFromXY(x, y);
    if (row > ListCount() - 1) {
        leaveCell();
        return;
    }
    // Walks the columns in content coordinates, hence the added scroll position. With widths 50
    // and 80, x 40 and a scroll of 20, 60 is not below 50 but is below 130, giving column 1 with
    // left at 50. Right of the last column col stays -1.
    int left = 0;
    int col = -1;
    for (int k = 0; k < ColumnCount(); ++k) {
        if (x + ScrollPositionX() < left + ColumnWidthActual(k)) {
            col = k;
            break;
        }
        left += ColumnWidthActual(k);
    }
    if (col < 0) {
        leaveCell();
        return;
    }
    Q_EMIT CellMouseOver(curRow, curCol);
    if (ShowHelpTag) {
        const QString text = Cell(row, col);
        // A tag appears only for text too wide for its column, that is, text the user cannot read
        // in full.
        if (ColumnWidthActual(col) < ControlFont::textWidth(defaultFont(), text)) {
            // Row 7 with scroll position 5 and height 20 puts the tag (7 - 5 + 2) * 20 = 80 pixels
            // down, clear of the row's own top.
            const QPoint at = mapToGlobal(QPoint(left, (row - ScrollPosition() + 2) * h));
            HelpTags::ShowTag(at.x(), at.y(), text);
        }
    }
    if (curRow != row || curCol != col) {
        Q_EMIT CellMouseEnter(row, col);
        curRow = row;
        curCol = col;
    }
}

// ---- clicks

void MegaListbox::cellActionEvent(int row, int column)
{
    Q_EMIT CellAction(row, column);
}

int MegaListbox::DoubleClickTime() const
{
    return Seams::clock().doubleClickTicks();
}

bool MegaListbox::cellClickEvent(int row, int column, int x, int y)
{
    // A column with options opens its menu in place of a click. Only when the host answers true
    // from ShowMenuHere does the press go on to the click handling below.
    if (hasOptions(column)) {
        if (!(ShowMenuHere && ShowMenuHere(row, column, x, y))) {
            DisplayOptionsMenu(row, column);
            return true;
        }
    }
    // A second click counts as double when it hits the same cell within DoubleClickTime ticks of
    // the remembered one: with a limit of 30, clicks at 100 and 120 pair up, while 100 and 131 are
    // two single clicks. Without UseDoubleClick, CellClick is asked for both.
    const int64_t now = Seams::clock().ticks();
    if (UseDoubleClick && now - mLastClickTicks <= DoubleClickTime() && row == mLastClickRow
        && column == mLastClickColumn)
        return CellDoubleClick && CellDoubleClick(row, column);
    mLastClickTicks = now;
    mLastClickRow = row;
    mLastClickColumn = column;
    return CellClick && CellClick(row, column, x, y);
}

void MegaListbox::DisplayOptionsMenu(int row, int column)
{
    // Without a popup object the menu cannot be shown; the user gets a beep and a message naming
    // the list, and the cell keeps its text.
    if (!ActivePopupMenu) {
        Seams::dialogs().beep();
        Seams::dialogs().errorBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MegaListbox.kNoPopupMenu"),
            QStringLiteral("No popupmenu was set for ^0\n\nSet the ActivePopupmenu in the open event of the list "
                           "box to a new MegaListPopup instance."))
                                      .replace(QStringLiteral("^0"), objectName()));
        return;
    }
    // The local shared pointer keeps the list alive while the menu is open, even if the column is
    // given other options meanwhile.
    const std::shared_ptr<MegaListOptions> options = ColumnOptions(column);
    if (!options)
        return;
    const int index = ActivePopupMenu->Choose(*options);
    // A popup that answers beyond the list of options chose nothing.
    if (index < 0 || index >= options->Options.size())
        return;
    const QString text = options->Options.at(index);
    // Written before the signal, so a handler of CellOptionChange already reads the new text from
    // the cell.
    setCell(row, column, text);
    InvalidateCell(row, column);
    Q_EMIT CellOptionChange(row, column, text, index);
}

// ---- presses and cell buttons

bool MegaListbox::mouseDownEvent(int x, int y)
{
    // Claims presses in the heading area before the buttons or the host's MouseDown get to see
    // them.
    if (disableHeaders && HasHeading() && y < 22)
        return true;
    if (!mButs.empty() && InButton(x, y)) {
        // A press on a button only notes its place; the action follows in mouseUpEvent, and the
        // host's MouseDown is not asked.
        LastClickX = x;
        LastClickY = y;
        return true;
    }
    return MouseDown && MouseDown(x, y);
}

void MegaListbox::mouseUpEvent(int x, int y)
{
    const int row = GetRowFromY(y);
    // The release must lie within 5 pixels of the noted press in both directions, so dragging away
    // from a button cancels it. The button reported is the one under the release point.
    if (row < ListCount() && std::abs(x - LastClickX) < 6 && std::abs(y - LastClickY) < 6) {
        if (std::shared_ptr<cListButton> button = InButton(x, y))
            Q_EMIT ListButtonAction(button, row);
    }
    Q_EMIT MouseUp(x, y);
}

std::shared_ptr<cListButton> MegaListbox::InButton(int x, int y) const
{
    // Neither the top 16 pixels (heading shown or not), the heading nor the empty space below the last row
    // holds buttons.
    const int row = GetRowFromY(y);
    if (y <= 16 || y < headingHeight() || row < 0 || row >= ListCount())
        return nullptr;
    const QFont font = defaultFont();
    const int columnWidth = ColumnWidthActual(0);
    // Buttons are laid out leftwards from the column's right edge, and the first whose left edge
    // lies before x wins. In a column 200 wide, text widths 30 and 40 give offsets 45 and 100: x
    // 156 to 199 hits the first button, 101 to 155 the second.
    int offset = 0;
    for (const std::shared_ptr<cListButton>& button : mButs) {
        const int w = ControlFont::textWidth(font, button->Caption) + 10;
        offset += 5 + w;
        if (columnWidth - offset < x && x < columnWidth)
            return button;
    }
    return nullptr;
}

int MegaListbox::GetRowFromY(int y) const
{
    // Guards the division below.
    const int h = GetRowHeight();
    if (h <= 0)
        return -1;
    // Without a heading, y 50 at height 20 and scroll position 3 gives 50 / 20 + 3 = row 5. The
    // result may lie past the last row, so callers check it against ListCount. Division truncates
    // towards zero, so a y just inside the heading yields the first visible row, which is why
    // InButton tests the heading itself.
    return (y - (HasHeading() ? kHeadingHeight : 0)) / h + ScrollPosition();
}

// ---- focus, menus, editing

void MegaListbox::gotFocusEvent()
{
    HasFocus = true;
    // paintSelection picks its colours by HasFocus, so the rows must be repainted when it changes.
    viewport()->update();
}

void MegaListbox::lostFocusEvent()
{
    HasFocus = false;
    viewport()->update();
}

void MegaListbox::enableMenuItemsEvent()
{
    if (QAction* selectAll = editSelectAllItem())
        selectAll->setEnabled(SelectionType() == 1);
    Q_EMIT EnableMenuItems();
}

bool MegaListbox::_EditSelectAll_Action()
{
    // Selecting the rows one by one would report a selection change per row, each reaching the host. A
    // single-selection list ends on the first row, which is then the one change; a multiple one selects all
    // rows in one change.
    if (SelectionType() == 0)
        setSelected(0, true);
    else
        selectAllRows();
    return false;
}

void MegaListbox::doEditCell(int row, int column)
{
    EditCell(row, column);
    // Selects the whole text for overtyping, as the line edit stops at its end when the length
    // given is greater. There may be no edit field after EditCell, hence the check.
    if (QLineEdit* field = ActiveCell())
        field->setSelection(0, 10000);
}

bool MegaListbox::CursorOverText(int x, int y) const
{
    const int r = RowFromXY(x, y);
    const int k = ColumnFromXY(x, y);
    if (r < 0)
        return false;
    int w = ControlFont::textWidth(listFont(), Cell(r, k)) + ColumnAlignmentOffset(k) + 10;
    if (ColumnType(k) == kCheckBoxColumn)
        w += 20;
    return x <= w;
}
