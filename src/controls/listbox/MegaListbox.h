// The extended list box: alternating rows, a gradient selection, clickable cell buttons, per-column option
// menus, pointer tracking with help tags, drag-over feedback, type-ahead, per-cell double clicks and an
// XML export. It talks to its host only through the events below: signals for those without an answer,
// and one std::function each for those the host answers (unset counts as false, or the empty text).
#pragma once

#include "controls/listbox/ListBox.h"
#include "controls/listbox/cListButton.h"

#include <QColor>
#include <QDomDocument>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class MegaListOptions;
class MegaListPopup;

class MegaListbox : public ListBox {
    Q_OBJECT
public:
    explicit MegaListbox(QWidget* parent = nullptr);
    ~MegaListbox() override;

    // ---- settings
    bool UseDoubleClick = false;
    bool UseGradient = false;
    bool UseAlternateRows = false;
    bool ShowHelpTag = false;
    bool DontFireChange = false;
    bool NoAutoDrawOptionsMenu = false;
    bool EnableDragFeedback = false;
    bool EnableTypeSelection = false;
    bool disableHeaders = false;
    bool WasInColumn = false; // no operation sets it; a host that does gets CellMouseExit
    int ButtonColumn = 0;
    int TypeSelectColumn = 0;
    QColor EvenColor { 237, 243, 254 };
    QColor OddColor { 255, 255, 255 };
    QColor SelectionGradientStart { 80, 171, 233 };
    QColor SelectionGradientEnd { 2, 118, 215 };
    QColor SelectionGradientTop { 15, 145, 224 };
    std::shared_ptr<MegaListPopup> ActivePopupMenu;

    // ---- state the list keeps (read by hosts and tests)
    int mLastClickColumn = 0;
    int mLastClickRow = 0;
    int64_t mLastClickTicks = 0;
    int curCol = 0;
    int curRow = 0;
    int LastRow = 0;
    int dragOverRow = -1;
    int droppedOnRow = -1;
    bool HasFocus = false;
    int LastClickX = 0;
    int LastClickY = 0;

    // ---- events the host answers
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int row, int column)> CellDoubleClick;
    std::function<bool(QPainter& g, int row, int column, int x, int y)> CellTextPaint;
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
    std::function<bool(int row, int column, int x, int y)> ShowMenuHere;
    std::function<bool(int row, const QMimeData* item)> PreventHighlightOnDragOver;
    std::function<QString(int row)> GetButtonCaption;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(const QString& key)> KeyDown;
    // The host may write the row itself (answer true) or replace parent, which then holds every later row.
    // extra starts empty and is handed from one call to the next.
    std::function<bool(int row, QDomNode& parent, QDomDocument& document, QVariant& extra)> AddRowToXML;

    // ---- option lists
    void setColumnOptions(int column, std::shared_ptr<MegaListOptions> options);
    std::shared_ptr<MegaListOptions> ColumnOptions(int column) const;

    // ---- painting
    void DrawPopup(QPainter& g, int y);

    // ---- rows, columns, check boxes
    using ListBox::AddRow;
    void AddRow(const QString& first, const QString& second, const QStringList& more);
    virtual int GetRowHeight() const;
    virtual void RemoveSingleRow(int row);
    virtual void AddButton(std::shared_ptr<cListButton> button);
    const std::vector<std::shared_ptr<cListButton>>& Buts() const { return mButs; }
    virtual int IndexOf(const QString& text) const;
    virtual int GetActualColumnWidths() const;
    // Sets the check box of the column in every row; the selection is not touched.
    virtual void SelectAll(int column, bool value);
    virtual void AddArray(const QStringList& items);
    virtual bool HasACheckedRow(int column) const;
    virtual void RemoveSelectedRows();
    virtual int ColumnLeft(int column) const;
    virtual int GetColumnFromHeader(const QString& heading) const;
    virtual void DeselectAllCheckedItems(int column);
    // Appends the column's text of every selected row, the row nearest the end first.
    virtual void GetSelectedRows(int column, QStringList& texts) const;
    virtual int GetNumberOfCheckedRows(int column) const;

    // ---- input
    virtual std::shared_ptr<cListButton> InButton(int x, int y) const;
    virtual int GetRowFromY(int y) const;
    int DoubleClickTime() const;
    void DisplayOptionsMenu(int row, int column);
    virtual void doEditCell(int row, int column);
    virtual bool CursorOverText(int x, int y) const;
    bool _EditSelectAll_Action();

    // ---- export: the document, or a null document after an XML error (which was shown)
    virtual QDomDocument AsXML();
    virtual QString AsCSV() const { return QString(); }

Q_SIGNALS:
    void EnableMenuItems();
    void Open();
    void CellAction(int row, int column);
    void CellOptionChange(int row, int column, const QString& text, int index);
    void CellMouseOver(int row, int column);
    void CellMouseOut();
    void MouseMove(int x, int y);
    void CellMouseEnter(int row, int column);
    void CellMouseExit(int row, int column);
    void LastSelectedRow(int row);
    void Change();
    // One signal per dragged item: index counts the items of the drag (its URLs, or the one item).
    void DroppedOnRow(int row, const QMimeData* item, int index);
    void ListButtonAction(std::shared_ptr<cListButton> button, int row);
    void DraggingOverRow(int row);
    void PreBackGroundPaint(QPainter& g, int row, int column);
    void MouseUp(int x, int y);

protected:
    void openEvent() override;
    void selectionChangeEvent() override;
    void pointerEnterEvent() override;
    void pointerExitEvent() override;
    void pointerMoveEvent(int x, int y) override;
    void cellActionEvent(int row, int column) override;
    bool cellClickEvent(int row, int column, int x, int y) override;
    bool cellBackgroundPaintEvent(QPainter& g, int row, int column) override;
    bool cellTextPaintEvent(QPainter& g, int row, int column, int x, int y) override;
    void enableMenuItemsEvent() override;
    bool dragOverListEvent(int x, int y, const QMimeData* item, Qt::DropAction action) override;
    void dragExitListEvent(const QMimeData* item, Qt::DropAction action) override;
    void dropObjectEvent(const QMimeData* item, Qt::DropAction action) override;
    void gotFocusEvent() override;
    void lostFocusEvent() override;
    bool mouseDownEvent(int x, int y) override;
    void mouseUpEvent(int x, int y) override;
    bool keyDownEvent(const QString& key) override;

private:
    bool hasOptions(int column) const;
    void leaveCell();
    void paintSelection(QPainter& g, int width);
    void paintButtons(QPainter& g, int row, int width);
    void buildTypeCache();
    void exportRows(QDomDocument& document);

    std::vector<std::shared_ptr<MegaListOptions>> mPopupOptions;
    std::vector<std::shared_ptr<cListButton>> mButs;

    // type-ahead
    std::vector<int> mCachedRowIndices;
    QStringList mCachedRows;
    bool mDidEncounterNonRepeatedChar = false;
    int64_t mLastTypeTime = 0;
    QString mTypeBuffer;
};
