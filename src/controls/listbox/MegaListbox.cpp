// The extended list box's model: opening, rows, columns, check boxes, option lists and cell buttons.
#include "controls/listbox/MegaListbox.h"

#include "controls/listbox/MegaListOptions.h"
#include "controls/listbox/MegaListPopup.h"

// Keeps the option lists and the cell buttons in two vectors and builds its row, column and
// check-box helpers on the base class's cell calls. What setColumnOptions stores is what
// hasOptions and ColumnOptions later report, which decides whether a click opens a menu and
// whether the arrows are painted. A row given as several texts is added empty and then filled cell
// by cell. Removal goes through RemoveRow, and only RemoveSingleRow moves the selection
// afterwards.
MegaListbox::MegaListbox(QWidget* parent)
    : ListBox(parent)
{
}

MegaListbox::~MegaListbox() = default;

void MegaListbox::openEvent()
{
    // -1 stands for no cell, so the first click after opening is not taken for the second half of
    // a double click on cell 0, 0.
    mLastClickColumn = -1;
    mLastClickRow = -1;
    LastRow = -1;
    Q_EMIT Open();
}

// ---- option lists

void MegaListbox::setColumnOptions(int column, std::shared_ptr<MegaListOptions> options)
{
    // A negative column has no place in the array; it is ignored.
    if (column < 0)
        return;
    // Growing fills the gap with null pointers, which count as no options: setting column 3 on an
    // empty array leaves 0 to 2 null. Passing null for a column takes its menu away.
    if (size_t(column) >= mPopupOptions.size())
        mPopupOptions.resize(size_t(column) + 1);
    mPopupOptions[size_t(column)] = std::move(options);
    InvalidateCell(-1, column);
}

std::shared_ptr<MegaListOptions> MegaListbox::ColumnOptions(int column) const
{
    if (column < 0 || size_t(column) >= mPopupOptions.size())
        return nullptr;
    return mPopupOptions[size_t(column)];
}

bool MegaListbox::hasOptions(int column) const
{
    return ColumnOptions(column) != nullptr;
}

// ---- rows

void MegaListbox::AddRow(const QString& first, const QString& second, const QStringList& more)
{
    AddRow(QString());
    const int row = LastIndex();
    setCell(row, 0, first);
    setCell(row, 1, second);
    for (int i = 0; i < more.size(); ++i)
        setCell(row, i + 2, more.at(i));
}

void MegaListbox::AddArray(const QStringList& items)
{
    for (const QString& item : items)
        AddRow(item);
}

int MegaListbox::GetRowHeight() const
{
    return rowHeight();
}

void MegaListbox::RemoveSingleRow(int row)
{
    // Counted before the removal, which may itself change the selection.
    const int selectedBefore = SelCount();
    RemoveRow(row);
    if (selectedBefore != 1)
        return;
    // The removed row was the last one: taking row 4 of five leaves four, and 4 > 3 selects row 3.
    // Removing the only row gives setListIndex(-1), no selection.
    if (row > ListCount() - 1) {
        setListIndex(row - 1);
    } else {
        // Through -1, so that the list reports the change although the index stays the same.
        setListIndex(-1);
        setListIndex(row);
    }
}

void MegaListbox::RemoveSelectedRows()
{
    // From the last to the first, so that the rows still to go keep their numbers.
    const QList<int> rows = selectedRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        RemoveRow(*row);
}

int MegaListbox::IndexOf(const QString& text) const
{
    const int count = ListCount();
    for (int row = 0; row < count; ++row)
        if (Cell(row, 0).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void MegaListbox::GetSelectedRows(int column, QStringList& texts) const
{
    const QList<int> rows = selectedRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        texts.append(Cell(*row, column));
}

// ---- columns

int MegaListbox::GetActualColumnWidths() const
{
    int sum = 0;
    for (int column = 0; column < ColumnCount(); ++column)
        sum += ColumnWidthActual(column);
    return sum;
}

int MegaListbox::ColumnLeft(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    // Sums the widths to the left without regard to horizontal scrolling; widths 50 and 80 put
    // column 2 at 130.
    int left = 0;
    for (int k = 0; k < column; ++k)
        left += ColumnWidthActual(k);
    return left;
}

int MegaListbox::GetColumnFromHeader(const QString& heading) const
{
    for (int column = 0; column < ColumnCount(); ++column)
        if (Heading(column).compare(heading, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

// ---- check boxes

void MegaListbox::SelectAll(int column, bool value)
{
    const int count = ListCount();
    for (int row = 0; row < count; ++row)
        setCellCheck(row, column, value);
}

void MegaListbox::DeselectAllCheckedItems(int column)
{
    for (int row = ListCount() - 1; row >= 0; --row)
        setCellCheck(row, column, false);
}

bool MegaListbox::HasACheckedRow(int column) const
{
    const int count = ListCount();
    for (int row = 0; row < count; ++row)
        if (CellCheck(row, column))
            return true;
    return false;
}

int MegaListbox::GetNumberOfCheckedRows(int column) const
{
    int checked = 0;
    const int count = ListCount();
    for (int row = 0; row < count; ++row)
        if (CellCheck(row, column))
            ++checked;
    return checked;
}

// ---- cell buttons

void MegaListbox::AddButton(std::shared_ptr<cListButton> button)
{
    // A null button must stay out, because painting and hit testing dereference the entries
    // unchecked. The order matters too: the first button added sits furthest right.
    if (button)
        mButs.push_back(std::move(button));
}
