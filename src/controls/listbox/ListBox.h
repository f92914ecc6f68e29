// The list box as the editor's controls expect it: rows and columns of text cells indexed from 0, cell
// check boxes, single or multiple selection, headings, hierarchical rows, a scroll position in rows, and
// per-cell paint, click, key, pointer, focus and drag hooks that a subclass answers with "handled".
// Built over QTreeWidget; every coordinate a hook sees is in the list's own space, heading included.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

class QMimeData;
class QPainter;

class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    // The heading band is fixed, so that hit tests in list coordinates stay exact.
    static constexpr int kHeadingHeight = 21;
    static constexpr int kCheckBoxColumn = 2; // ColumnType of a check-box column

    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // Rows, counted over the rows shown (a collapsed row's children are not rows).
    int ListCount() const;
    int LastIndex() const { return mLastIndex; }
    virtual void AddRow(const QString& text);
    // A row whose first cell has its type, alignment offset and tag from the start; filling a long list this
    // way reports no change per cell.
    void AddRowWithCell(const QString& text, int cellType, int cellAlignmentOffset, const QVariant& cellTag);
    // The same row put at a place in the list (the end for a row beyond it).
    void InsertRowWithCell(
        int row, const QString& text, int cellType, int cellAlignmentOffset, const QVariant& cellTag);
    // A row that can hold child rows (hierarchical lists); its children are added with AddChildRow.
    void AddFolder(const QString& text);
    void AddChildRow(int parentRow, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool CellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);
    // Per cell: anything the host keeps with it, a type overriding the column's (-1: the column's, the
    // default) and an alignment offset overriding the column's (-1: the column's, the default).
    QVariant CellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);
    int CellType(int row, int column) const;
    void setCellType(int row, int column, int type);
    int CellAlignmentOffset(int row, int column) const;
    void setCellAlignmentOffset(int row, int column, int offset);
    QTreeWidgetItem* rowItem(int row) const;
    int rowOfItem(const QTreeWidgetItem* item) const;
    int rowOfIndex(const QModelIndex& index) const;
    // The model index of the row's first cell; invalid outside the rows.
    QModelIndex rowIndex(int row) const;

    // Selection: 0 single, 1 multiple.
    int SelectionType() const;
    void setSelectionType(int type);
    int ListIndex() const;
    void setListIndex(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    // The selected rows in ascending order, from the selection model (a walk of the rows would grow with
    // the list); a selected child of a collapsed row is no row.
    QList<int> selectedRows() const;
    // Selects every row in one change of a multiple-selection list.
    void selectAllRows();

    // Columns.
    int ColumnCount() const { return columnCount(); }
    void setColumnCount(int count);
    QString Heading(int column) const;
    void setHeading(int column, const QString& text);
    bool HasHeading() const { return mHasHeading; }
    void setHasHeading(bool shown);
    int headingHeight() const { return mHasHeading ? kHeadingHeight : 0; }
    int ColumnWidthActual(int column) const;
    void setColumnWidthActual(int column, int width);
    int ColumnType(int column) const;
    void setColumnType(int column, int type);
    int ColumnAlignmentOffset(int column) const;
    void setColumnAlignmentOffset(int column, int offset);

    // Rows' look: -1 is the automatic height.
    int DefaultRowHeight() const { return mDefaultRowHeight; }
    void setDefaultRowHeight(int height);
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& name);
    int TextSize() const { return mTextSize; }
    void setTextSize(int size);
    QFont listFont() const;
    // The height of the rows as laid out; the automatic height is the font's text height, at least 18 in a
    // hierarchical list.
    virtual int rowHeight() const;

    bool Hierarchical() const { return mHierarchical; }
    void setHierarchical(bool on);
    bool Expanded(int row) const;
    void setExpanded(int row, bool expanded);

    // Scrolling: vertically in rows, horizontally in pixels.
    int ScrollPosition() const;
    void setScrollPosition(int row);
    int ScrollPositionX() const;
    void setScrollPositionX(int x);
    bool verticalBarShown() const;
    bool horizontalBarShown() const;

    // Hit tests in list coordinates: -1 where there is no row or column.
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    // Repaints one cell; a row or column of -1 stands for all of them.
    void InvalidateCell(int row, int column);

    // Drops reach the drag hooks only once the list accepts them (the heading included).
    void setAcceptsDrops(bool on);

    // In-place editing of a cell, and the editing field while an edit is open.
    void EditCell(int row, int column);
    QLineEdit* ActiveCell() const { return mActiveEditor; }
    // Whether an open editing field holds text the user typed and the cell does not have yet.
    bool HasEditedCell() const;
    // Writes an open editing field into its cell, as leaving the field would, and closes it.
    void CommitActiveCell();

    // Runs the menu-enabling hook; the window's menu handling calls it while the list has the focus.
    void runEnableMenuItems() { enableMenuItemsEvent(); }

    // Paints one cell into the view's painter (used by the list's delegate).
    void paintCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    QWidget* createCellEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index);

    // The rectangle of a cell in list coordinates.
    QRect cellRect(int row, int column) const;
    // A point of the list in the viewport's coordinates, and back.
    QPoint toViewport(QPoint listPoint) const;
    QPoint fromViewport(QPoint viewportPoint) const;

protected:
    // Hooks a subclass overrides; the list's own handling follows unless a hook answers true. Painters are
    // set up for one cell: (0, 0) is its top-left corner and painter.window() is the cell's rectangle.
    virtual void openEvent() { }
    virtual void selectionChangeEvent() { }
    virtual bool cellClickEvent(int row, int column, int x, int y);
    virtual void cellActionEvent(int row, int column);
    virtual bool cellBackgroundPaintEvent(QPainter& g, int row, int column);
    virtual bool cellTextPaintEvent(QPainter& g, int row, int column, int x, int y);
    virtual bool mouseDownEvent(int x, int y);
    virtual void mouseUpEvent(int x, int y);
    virtual void pointerMoveEvent(int x, int y);
    virtual void pointerEnterEvent() { }
    virtual void pointerExitEvent() { }
    virtual bool keyDownEvent(const QString& key);
    virtual void gotFocusEvent() { }
    virtual void lostFocusEvent() { }
    virtual bool dragOverListEvent(int x, int y, const QMimeData* item, Qt::DropAction action);
    virtual void dragExitListEvent(const QMimeData* item, Qt::DropAction action);
    virtual void dropObjectEvent(const QMimeData* item, Qt::DropAction action);
    virtual void enableMenuItemsEvent() { }

    // Qt's side.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    QList<QTreeWidgetItem*> shownItems() const;
    QTreeWidgetItem* newItem(const QString& text) const;
    void applyColumnType(QTreeWidgetItem* item, int column) const;
    void relayoutRows();
    bool pressAt(QMouseEvent* event, QPoint listPoint);
    void dragAt(QDragMoveEvent* event, QPoint listPoint);

    int mLastIndex = -1;
    bool mHasHeading = false;
    int mDefaultRowHeight = -1;
    QString mTextFont = QStringLiteral("System");
    int mTextSize = 0;
    bool mHierarchical = false;
    QList<int> mColumnTypes;
    QList<int> mAlignmentOffsets;
    bool mQuiet = false; // changes made by code, which are no cell actions or selection changes
    bool mPressTaken = false; // the last press was kept by a hook: its release goes to mouseUpEvent
    bool mPressHandled = false; // the last press was answered by a hook: Qt's own press handling never saw it
    bool mClickPressDelivered = false; // the press of the click under way reached the hooks; cleared at its end
    bool mDragInside = false;
    QPointer<QLineEdit> mActiveEditor;
    bool mOpened = false;
};
