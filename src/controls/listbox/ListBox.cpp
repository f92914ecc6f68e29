// The list box over QTreeWidget: row and column bookkeeping, the fixed heading, the cell delegate and
// painting; ListBox_Events.cpp turns Qt's events into the list's hooks.
#include "controls/listbox/ListBox.h"

#include "controls/ControlFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>

namespace {

// Qt sizes the heading from its sections' contents; the list's hit tests need it at one fixed height.
class FixedHeader final : public QHeaderView {
public:
    explicit FixedHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }
    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(ListBox::kHeadingHeight);
        return size;
    }
};

}

// Hands every cell's painting and editor to the list, which runs its hooks around Qt's own drawing.
class ListBoxDelegate final : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list)
        : QStyledItemDelegate(list)
        , mList(list)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        mList->paintCell(*painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Takes the height from the same method that RowFromXY and cellRect calculate with; a
        // different height here would make clicks land on the wrong row.
        size.setHeight(mList->rowHeight());
        return size;
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return mList->createCellEditor(parent, option, index);
    }
    QWidget* baseEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // Calls Qt's version by its qualified name. Going through createEditor would lead back to
        // the list and recurse without end; basePaint exists for the same reason.
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void basePaint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyledItemDelegate::paint(painter, option, index);
    }
    // initStyleOption is protected in Qt; this opens it to paintCell, which needs the cell's text,
    // font and check state filled in.
    void prepare(QStyleOptionViewItem* option, const QModelIndex& index) const { initStyleOption(option, index); }

private:
    ListBox* mList; // the owner
};

ListBox::ListBox(QWidget* parent)
    : QTreeWidget(parent)
{
    // The heading has to be replaced before the header() calls below, since their settings and
    // event filters belong to the header object of that moment.
    setHeader(new FixedHeader(this));
    setItemDelegate(new ListBoxDelegate(this));
    setFrameShape(QFrame::NoFrame);
    // Lets Qt measure one row and use its height for all, which fits a list where rowHeight gives
    // one height for every row.
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Qt's focus frame would tint the rows the hooks paint; the list shows focus through its hooks.
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing the user does starts an edit by itself; edits begin with EditCell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the vertical scroll bar count rows instead of pixels. ScrollPosition, RowFromXY,
    // cellRect and paintEvent all take its value as the first visible row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSortingEnabled(false);
    setHeaderHidden(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
    header()->setMouseTracking(true);
    header()->installEventFilter(this);
    // The pointer's events reach the heading's viewport, not the heading itself.
    header()->viewport()->installEventFilter(this);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFont(listFont());
    mColumnTypes.resize(columnCount());
    mAlignmentOffsets.resize(columnCount());

    // mQuiet separates the list's own bookkeeping from changes worth reporting. Adding and
    // removing rows set it; setListIndex and setSelected don't, so a selection made through them
    // reaches the hook like the user's.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!mQuiet)
            selectionChangeEvent();
    });
    // Qt sends this for any change of an item, so the setters for cells run under mQuiet. What
    // gets through is a box the user ticks or an edit that is stored.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (mQuiet)
            return;
        const int row = rowOfItem(item);
        if (row >= 0)
            cellActionEvent(row, column);
    });
}

ListBox::~ListBox()
{
    // Qt's own teardown removes the rows after this class is gone; nothing may reach the hooks then.
    mQuiet = true;
    // Both lambdas were connected with this object as their receiver, so one call removes them.
    disconnect(this, nullptr, this, nullptr);
}

// ---- rows

QList<QTreeWidgetItem*> ListBox::shownItems() const
{
    // With folders a row number is a place in this list: each item comes before its children, and
    // the children of a closed folder are left out. An open folder with two children followed by
    // another folder gives rows 0 to 3; closing the first makes the second one row 1. Row numbers
    // must not be kept across expanding or collapsing.
    QList<QTreeWidgetItem*> items;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        items.append(item);
        if (item->isExpanded())
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return items;
}

int ListBox::ListCount() const
{
    // With folders every call walks all the open rows, and so do rowItem and rowOfItem; loops over
    // many rows should fetch the result once.
    return mHierarchical ? int(shownItems().size()) : topLevelItemCount();
}

QTreeWidgetItem* ListBox::rowItem(int row) const
{
    if (row < 0)
        return nullptr;
    if (!mHierarchical)
        return topLevelItem(row);
    return shownItems().value(row, nullptr);
}

int ListBox::rowOfItem(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    if (!mHierarchical) {
        // The model remembers where it last found an item; a search from the front would make every row's
        // lookup, and so filling or painting a long list, grow with the list.
        if (item->parent() || item->treeWidget() != this)
            return -1;
        return indexFromItem(item).row();
    }
    // An item inside a closed folder isn't shown and answers -1.
    return int(shownItems().indexOf(const_cast<QTreeWidgetItem*>(item)));
}

int ListBox::rowOfIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    if (!mHierarchical)
        return index.parent().isValid() ? -1 : index.row();
    return rowOfItem(itemFromIndex(index));
}

QList<int> ListBox::selectedRows() const
{
    QList<int> rows;
    if (!mHierarchical) {
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            if (range.parent().isValid())
                continue;
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.append(row);
        }
    } else {
        for (const QTreeWidgetItem* item : selectedItems()) {
            const int row = rowOfItem(item);
            if (row >= 0)
                rows.append(row);
        }
    }
    // Selection ranges come in no fixed order and several can touch the same row through different
    // columns, so the rows are sorted and duplicates dropped. ListIndex relies on the order when
    // it takes the first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QTreeWidgetItem* ListBox::newItem(const QString& text) const
{
    auto* item = new QTreeWidgetItem;
    // Editable is needed for EditCell to open a field. Rows start out unable to have children;
    // AddFolder and AddChildRow lift that. The item belongs to nobody until the caller adds it to
    // the list.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    item->setText(0, text);
    for (int column = 0; column < columnCount(); ++column)
        applyColumnType(item, column);
    return item;
}

void ListBox::applyColumnType(QTreeWidgetItem* item, int column) const
{
    if (ColumnType(column) == kCheckBoxColumn) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only a cell without a check state gets one, so applying the type again keeps the ticks
        // already made.
        if (!item->data(column, Qt::CheckStateRole).isValid())
            item->setCheckState(column, Qt::Unchecked);
    } else {
        // An empty value takes the box away from this cell. The checkable flag stays, because it
        // covers the whole row and another column may still need it.
        item->setData(column, Qt::CheckStateRole, QVariant());
    }
}

namespace {

// Roles above Qt::UserRole are free for applications, so these never collide with the ones Qt
// draws from. A cell without a value in kTypeRole or kOffsetRole uses its column's.
enum CellRole { kTagRole = Qt::UserRole + 1, kTypeRole, kOffsetRole };

}

void ListBox::AddRow(const QString& text)
{
    QTreeWidgetItem* item = newItem(text);
    {
        QScopedValueRollback quiet(mQuiet, true);
        addTopLevelItem(item);
    }
    // Looked up instead of taken from the top-level count, since with folders the open children
    // count as rows too.
    mLastIndex = rowOfItem(item);
}

void ListBox::AddRowWithCell(const QString& text, int cellType, int cellAlignmentOffset, const QVariant& cellTag)
{
    InsertRowWithCell(topLevelItemCount(), text, cellType, cellAlignmentOffset, cellTag);
}

void ListBox::InsertRowWithCell(
    int row, const QString& text, int cellType, int cellAlignmentOffset, const QVariant& cellTag)
{
    QTreeWidgetItem* item = newItem(text);
    // Set before the row joins the list: each change to a listed cell is reported to the view and the hooks.
    item->setData(0, kTypeRole, cellType < 0 ? QVariant() : QVariant(cellType));
    // A negative offset stores nothing, and CellAlignmentOffset then falls back to the column's; a
    // stored 0 would override it.
    item->setData(0, kOffsetRole, cellAlignmentOffset < 0 ? QVariant() : QVariant(cellAlignmentOffset));
    item->setData(0, kTagRole, cellTag);
    {
        QScopedValueRollback quiet(mQuiet, true);
        // The place counts top-level rows, also with folders, and is brought into range: in a list
        // of three, -5 inserts at the front and 99 at the end.
        insertTopLevelItem(std::clamp(row, 0, topLevelItemCount()), item);
    }
    mLastIndex = rowOfItem(item);
}

void ListBox::AddFolder(const QString& text)
{
    QTreeWidgetItem* item = newItem(text);
    item->setFlags(item->flags() & ~Qt::ItemNeverHasChildren);
    // Shows the expander even while the folder has no children.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    {
        QScopedValueRollback quiet(mQuiet, true);
        addTopLevelItem(item);
    }
    mLastIndex = rowOfItem(item);
}

void ListBox::AddChildRow(int parentRow, const QString& text)
{
    QTreeWidgetItem* parentItem = rowItem(parentRow);
    if (!parentItem)
        return;
    QTreeWidgetItem* item = newItem(text);
    {
        QScopedValueRollback quiet(mQuiet, true);
        parentItem->setFlags(parentItem->flags() & ~Qt::ItemNeverHasChildren);
        parentItem->addChild(item);
    }
    // Becomes -1 when the child isn't shown, because its parent is closed or the list isn't
    // hierarchical.
    mLastIndex = rowOfItem(item);
}

void ListBox::RemoveRow(int row)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item)
        return;
    // A removal is no selection change of the user's; the host decides what to select next. Qt moves the
    // selection to the next row on its own, so the rows that stay get back what they had.
    QScopedValueRollback quiet(mQuiet, true);
    QList<QTreeWidgetItem*> keep = selectedItems();
    // Deleting the item deletes its children as well, so any selected row below it has to leave
    // the list too; otherwise the pointers used further down would dangle.
    keep.removeIf([item](const QTreeWidgetItem* selected) {
        for (const QTreeWidgetItem* p = selected; p; p = p->parent())
            if (p == item)
                return true;
        return false;
    });
    // Taken by its place: deleting an item that is still listed makes Qt search the list for it.
    delete (mHierarchical ? item : takeTopLevelItem(row));
    const QList<QTreeWidgetItem*> now = selectedItems();
    // Compared as sets, because the order of selectedItems carries no meaning here. When Qt left
    // the selection alone nothing is touched.
    if (QSet<QTreeWidgetItem*>(now.begin(), now.end()) != QSet<QTreeWidgetItem*>(keep.begin(), keep.end())) {
        clearSelection();
        for (QTreeWidgetItem* selected : keep)
            selected->setSelected(true);
    }
}

void ListBox::DeleteAllRows()
{
    QScopedValueRollback quiet(mQuiet, true);
    clear();
    mLastIndex = -1;
}

QString ListBox::Cell(int row, int column) const
{
    const QTreeWidgetItem* item = rowItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0)
        return;
    // A change made by code is not an action of the user's, so cellActionEvent stays silent; the
    // other cell setters do the same.
    QScopedValueRollback quiet(mQuiet, true);
    item->setText(column, text);
}

bool ListBox::CellCheck(int row, int column) const
{
    const QTreeWidgetItem* item = rowItem(row);
    return item && column >= 0 && item->checkState(column) == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0)
        return;
    QScopedValueRollback quiet(mQuiet, true);
    item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
}

QVariant ListBox::CellTag(int row, int column) const
{
    const QTreeWidgetItem* item = rowItem(row);
    return item && column >= 0 ? item->data(column, kTagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant& tag)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0)
        return;
    QScopedValueRollback quiet(mQuiet, true);
    item->setData(column, kTagRole, tag);
}

int ListBox::CellType(int row, int column) const
{
    const QTreeWidgetItem* item = rowItem(row);
    const QVariant type = item && column >= 0 ? item->data(column, kTypeRole) : QVariant();
    // The cell's own type wins, and a cell without one follows its column, so a later
    // setColumnType shows through.
    return type.isValid() ? type.toInt() : ColumnType(column);
}

void ListBox::setCellType(int row, int column, int type)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0)
        return;
    QScopedValueRollback quiet(mQuiet, true);
    item->setData(column, kTypeRole, type < 0 ? QVariant() : QVariant(type));
}

int ListBox::CellAlignmentOffset(int row, int column) const
{
    const QTreeWidgetItem* item = rowItem(row);
    const QVariant offset = item && column >= 0 ? item->data(column, kOffsetRole) : QVariant();
    return offset.isValid() ? offset.toInt() : ColumnAlignmentOffset(column);
}

void ListBox::setCellAlignmentOffset(int row, int column, int offset)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0)
        return;
    {
        QScopedValueRollback quiet(mQuiet, true);
        item->setData(column, kOffsetRole, offset < 0 ? QVariant() : QVariant(offset));
    }
    InvalidateCell(row, column);
}

// ---- selection

int ListBox::SelectionType() const
{
    return selectionMode() == QAbstractItemView::SingleSelection ? 0 : 1;
}

void ListBox::setSelectionType(int type)
{
    // Any type other than 1 means single selection.
    setSelectionMode(type == 1 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int ListBox::ListIndex() const
{
    // The first selected row, from the selection model: asking every row would cost a walk of the list on
    // each selection change.
    if (!mHierarchical) {
        int first = -1;
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            // Ranges are unordered, so the smallest top wins: rows 5 to 7 and 2 to 3 give 2.
            // Ranges below a parent are not rows of a flat list.
            if (!range.parent().isValid() && range.top() >= 0 && (first < 0 || range.top() < first))
                first = range.top();
        }
        return first;
    }
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

QModelIndex ListBox::rowIndex(int row) const
{
    if (!mHierarchical)
        return row >= 0 && row < topLevelItemCount() ? model()->index(row, 0) : QModelIndex();
    QTreeWidgetItem* item = rowItem(row);
    return item ? indexFromItem(item) : QModelIndex();
}

void ListBox::setListIndex(int row)
{
    const QModelIndex index = rowIndex(row);
    // A row that doesn't exist, such as -1, is the way to select nothing.
    if (!index.isValid()) {
        clearSelection();
        return;
    }
    // Moves the current item along with the selection, so that the arrow keys continue from this
    // row.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ListBox::SelCount() const
{
    return int(selectedItems().size());
}

bool ListBox::Selected(int row) const
{
    const QTreeWidgetItem* item = rowItem(row);
    return item && item->isSelected();
}

void ListBox::setSelected(int row, bool selected)
{
    const QModelIndex index = rowIndex(row);
    if (!index.isValid())
        return;
    // The selection model doesn't enforce the view's single mode. Selecting directly would leave
    // the old row selected beside the new one, so setListIndex replaces it.
    if (selected && SelectionType() == 0) {
        setListIndex(row);
        return;
    }
    selectionModel()->select(
        index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

void ListBox::selectAllRows()
{
    const int count = ListCount();
    if (count == 0)
        return;
    if (mHierarchical) {
        // A selection range covers rows of one parent only, and open rows can lie under several,
        // so each is selected by itself.
        for (int row = count - 1; row >= 0; --row)
            setSelected(row, true);
        return;
    }
    // One range over all rows and columns makes a single selection change, however long the list
    // is.
    const QItemSelection all(model()->index(0, 0), model()->index(count - 1, std::max(0, columnCount() - 1)));
    selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// ---- columns

void ListBox::setColumnCount(int count)
{
    // Qt's method isn't virtual, so a call through a QTreeWidget pointer bypasses this one and
    // leaves the two arrays at their old length. They follow columnCount() rather than count, in
    // case Qt refuses the number; added columns start with type 0 and offset 0.
    QTreeWidget::setColumnCount(count);
    mColumnTypes.resize(columnCount());
    mAlignmentOffsets.resize(columnCount());
}

QString ListBox::Heading(int column) const
{
    return headerItem()->text(column);
}

void ListBox::setHeading(int column, const QString& text)
{
    headerItem()->setText(column, text);
}

void ListBox::setHasHeading(bool shown)
{
    mHasHeading = shown;
    setHeaderHidden(!shown);
}

int ListBox::ColumnWidthActual(int column) const
{
    return column >= 0 && column < columnCount() ? header()->sectionSize(column) : 0;
}

void ListBox::setColumnWidthActual(int column, int width)
{
    if (column >= 0 && column < columnCount())
        setColumnWidth(column, width);
}

int ListBox::ColumnType(int column) const
{
    return mColumnTypes.value(column, 0);
}

void ListBox::setColumnType(int column, int type)
{
    if (column < 0 || column >= columnCount())
        return;
    mColumnTypes[column] = type;
    QScopedValueRollback quiet(mQuiet, true);
    // The iterator also reaches rows inside closed folders, which have no row number at this
    // moment.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        applyColumnType(*it, column);
}

int ListBox::ColumnAlignmentOffset(int column) const
{
    return mAlignmentOffsets.value(column, 0);
}

void ListBox::setColumnAlignmentOffset(int column, int offset)
{
    if (column >= 0 && column < columnCount()) {
        mAlignmentOffsets[column] = offset;
        InvalidateCell(-1, column);
    }
}

// ---- rows' look

void ListBox::setDefaultRowHeight(int height)
{
    mDefaultRowHeight = height;
    relayoutRows();
}

void ListBox::setTextFont(const QString& name)
{
    mTextFont = name;
    setFont(listFont());
    relayoutRows();
}

void ListBox::setTextSize(int size)
{
    mTextSize = size;
    setFont(listFont());
    relayoutRows();
}

QFont ListBox::listFont() const
{
    return ControlFont::make(mTextFont, mTextSize);
}

int ListBox::rowHeight() const
{
    // A height of -1 means that the font decides; any other value is used as given. RowFromXY and
    // paintEvent therefore guard against heights of zero or less.
    if (mDefaultRowHeight != -1)
        return mDefaultRowHeight;
    const int measured = QFontMetrics(listFont()).height();
    // Rows of a hierarchical list are at least 18 pixels high: a font measuring 15 gives 18, one
    // measuring 22 stays at 22.
    return mHierarchical && measured < 18 ? 18 : measured;
}

void ListBox::relayoutRows()
{
    // The layout happens later, so several changes in a row cost one pass; setScrollPosition
    // forces it when it needs the result.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ListBox::setHierarchical(bool on)
{
    // Changes what row numbers mean, from top-level places to places among the shown items, so
    // numbers obtained before don't carry over.
    mHierarchical = on;
    setRootIsDecorated(on);
    setItemsExpandable(on);
    relayoutRows();
}

bool ListBox::Expanded(int row) const
{
    const QTreeWidgetItem* item = rowItem(row);
    return item && item->isExpanded();
}

void ListBox::setExpanded(int row, bool expanded)
{
    if (QTreeWidgetItem* item = rowItem(row))
        item->setExpanded(expanded);
}

// ---- scrolling and hit tests

int ListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void ListBox::setScrollPosition(int row)
{
    // The bar's range is brought up to date by the layout. Without it, scrolling to a row added a
    // moment ago would be cut off at the old maximum.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

int ListBox::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void ListBox::setScrollPositionX(int x)
{
    executeDelayedItemsLayout();
    horizontalScrollBar()->setValue(x);
}

bool ListBox::verticalBarShown() const
{
    return verticalScrollBar()->isVisible();
}

bool ListBox::horizontalBarShown() const
{
    return horizontalScrollBar()->isVisible();
}

int ListBox::RowFromXY(int, int y) const
{
    const int top = y - headingHeight();
    const int height = rowHeight();
    if (top < 0 || height <= 0)
        return -1;
    // With a heading of 20 pixels, rows of 18 and row 5 at the top, y 60 lies 40 below the
    // heading, so 40 / 18 = 2 and the answer is row 7. Positions in the heading or below the last
    // row give -1.
    const int row = ScrollPosition() + top / height;
    return row < ListCount() ? row : -1;
}

int ListBox::ColumnFromXY(int x, int) const
{
    return header()->logicalIndexAt(x);
}

QRect ListBox::cellRect(int row, int column) const
{
    const int height = rowHeight();
    // The reverse of RowFromXY, in the list's coordinates with the heading included. The row isn't
    // checked; one scrolled off the top gets a place above the first visible row.
    return QRect(header()->sectionViewportPosition(column), headingHeight() + (row - ScrollPosition()) * height,
        header()->sectionSize(column), height);
}

QPoint ListBox::toViewport(QPoint listPoint) const
{
    // The list has no frame and the heading sits above the viewport, so only y differs between the
    // two.
    return listPoint - QPoint(0, headingHeight());
}

QPoint ListBox::fromViewport(QPoint viewportPoint) const
{
    return viewportPoint + QPoint(0, headingHeight());
}

void ListBox::InvalidateCell(int row, int column)
{
    QRect area = viewport()->rect();
    if (row >= 0) {
        const QRect cell = cellRect(row, 0);
        // A negative row or column stands for all of them. The area is in viewport coordinates,
        // hence without the heading. setTop moves only the upper edge and so changes the height,
        // which is why setHeight comes after it.
        area.setTop(cell.top() - headingHeight());
        area.setHeight(cell.height());
    }
    if (column >= 0 && column < columnCount()) {
        area.setLeft(header()->sectionViewportPosition(column));
        area.setWidth(header()->sectionSize(column));
    }
    viewport()->update(area);
}

void ListBox::setAcceptsDrops(bool on)
{
    // The rows and the heading are separate widgets and each has to accept drops itself.
    viewport()->setAcceptDrops(on);
    header()->setAcceptDrops(on);
}

// ---- editing

void ListBox::EditCell(int row, int column)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    editItem(item, column);
}

bool ListBox::HasEditedCell() const
{
    // The field lingers a moment after its edit ends.
    return mActiveEditor && state() == EditingState && mActiveEditor->isModified();
}

void ListBox::CommitActiveCell()
{
    QLineEdit* editor = mActiveEditor;
    if (!editor || state() != EditingState)
        return;
    // Committing has to come first, as closing the field discards its text. The stored text
    // reaches cellActionEvent like an edit the user ended.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* ListBox::createCellEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QWidget* editor = static_cast<ListBoxDelegate*>(itemDelegate())->baseEditor(parent, option, index);
    // An editor that isn't a line edit gives null here, and HasEditedCell and CommitActiveCell
    // then act as if no edit were open.
    mActiveEditor = qobject_cast<QLineEdit*>(editor);
    return editor;
}

// ---- painting

namespace {

// Sets the painter up for one cell: origin at its top-left corner, window() its size, clipped to it.
class CellPainter {
public:
    CellPainter(QPainter& painter, const QRect& cell)
        : mPainter(painter)
    {
        mPainter.save();
        // The clip is set while the painter still works in the viewport's coordinates, and
        // intersecting keeps the limits it already had.
        mPainter.setClipRect(cell, Qt::IntersectClip);
        mPainter.setViewport(cell);
        // The window has the cell's size, so one unit stays one pixel and only the origin moves.
        mPainter.setWindow(0, 0, cell.width(), cell.height());
        mPainter.setRenderHint(QPainter::Antialiasing, false);
    }
    // Undoes clip, origin and pen together, also when paintCell returns early.
    ~CellPainter() { mPainter.restore(); }
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

private:
    QPainter& mPainter;
};

}

void ListBox::paintCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const int row = rowOfIndex(index);
    const int column = index.column();
    const QRect cell = option.rect;
    CellPainter scope(painter, cell);

    const bool selected = option.state & QStyle::State_Selected;
    // True from the hook means that it took care of the background; the highlight is then left out
    // and the text keeps its normal colour even in a selected row.
    const bool backgroundDone = cellBackgroundPaintEvent(painter, row, column);
    const bool highlighted = !backgroundDone && selected;
    // Unhandled, the list draws only its selection highlight: what a hook painted below stays.
    if (highlighted)
        painter.fillRect(0, 0, cell.width(), cell.height(), option.palette.brush(QPalette::Highlight));

    auto* delegate = static_cast<ListBoxDelegate*>(itemDelegate());
    QStyleOptionViewItem text = option;
    delegate->prepare(&text, index);
    const int offset = CellAlignmentOffset(row, column);
    // Counted from the cell's own corner because of the CellPainter; the offset moves the text
    // right and narrows its room by as much.
    text.rect = QRect(offset, 0, cell.width() - offset, cell.height());
    // With these states or a background brush Qt's drawing would cover what the hook has just
    // painted.
    text.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    text.backgroundBrush = Qt::NoBrush;
    const QRect textArea = style()->subElementRect(QStyle::SE_ItemViewItemText, &text, this);
    const QFontMetrics metrics(text.font);
    const int x = textArea.left() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The baseline that centres the text: in an area 20 high starting at 0, a font of height 14
    // and ascent 11 gives 0 + 3 + 11 = 14.
    const int y = textArea.top() + (textArea.height() - metrics.height()) / 2 + metrics.ascent();

    painter.setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    // True means that the hook drew the text itself, and Qt's drawing is skipped.
    if (cellTextPaintEvent(painter, row, column, x, y))
        return;
    // Read back from the painter, so a hook can simply change the pen and return false to have Qt
    // draw the text in that colour.
    const QColor ink = painter.pen().color();
    text.palette.setColor(QPalette::Text, ink);
    text.palette.setColor(QPalette::HighlightedText, ink);
    delegate->basePaint(&painter, text, index);
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    // The rows below the last one get their background hook too, so that stripes run to the bottom.
    const int height = rowHeight();
    if (height <= 0)
        return;
    QPainter painter(viewport());
    const int first = ScrollPosition();
    // Counts the rows from the first visible one to the end, so the first empty slot comes next.
    // With 3 rows of 18 pixels, no scrolling and a viewport of 100, slots 3, 4 and 5 are painted
    // at 54, 72 and 90.
    int slot = std::max(0, ListCount() - first);
    for (int y = slot * height; y < viewport()->height(); y += height, ++slot) {
        for (int column = 0; column < columnCount(); ++column) {
            const QRect cell(header()->sectionViewportPosition(column), y, header()->sectionSize(column), height);
            CellPainter scope(painter, cell);
            // The hook gets row numbers from ListCount() upwards here, so it must not expect an
            // item behind them. Its answer is ignored, as there is no selection to draw.
            cellBackgroundPaintEvent(painter, first + slot, column);
        }
    }
}
