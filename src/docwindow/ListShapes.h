// The shape list of the map window: one row per shape in the canvas's drawing order (row i is shape i),
// painted as a light band with the kind's icon, the name and an "edit" button. The list only paints and
// builds rows; the window turns its events into canvas and inspector calls.
#pragma once

#include "controls/listbox/MegaListbox.h"

#include <functional>
#include <memory>

class sItem;

class ListShapes : public MegaListbox {
    Q_OBJECT
public:
    explicit ListShapes(QWidget* parent = nullptr);

    // The band of an unselected row.
    static inline const QColor kBandColor { 231, 237, 246 };
    // Where the name starts and the room kept clear of the "edit" button at the right.
    static constexpr int kNameLeft = 35;
    static constexpr int kNameBaseline = 20;
    static constexpr int kButtonRoom = 40;
    static constexpr int kIconLeft = 5;

    // Appends the shape's row and selects it without raising Change.
    void AddShape(const std::shared_ptr<sItem>& shape);
    // Selects the row (-1: none) without raising Change: the list follows the canvas's selection.
    void selectQuietly(int row);
    // Appends the shape's row alone; a window reading a file selects once when the rows are all there.
    void AppendShape(const std::shared_ptr<sItem>& shape);
    // Puts the shape's row at a place in the list (a shape that returns to its place in the drawing order).
    void InsertShape(int row, const std::shared_ptr<sItem>& shape);
    // Rows are removed by index when the canvas reports a removal; nothing calls this.
    void RemoveShape(const std::shared_ptr<sItem>& shape);

    // Rows are never dragged into a new order: the order is the canvas's.
    bool EnableDragReorder = false;

    // The framework list's events with an answer. SortColumn answering true keeps the rows unsorted.
    std::function<bool(int column)> SortColumn;
    std::function<bool(int newPosition, int parentRow)> DragReorderRows;

Q_SIGNALS:
    void DoubleClick();

protected:
    void openEvent() override;
    void enableMenuItemsEvent() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool keyDownEvent(const QString& key) override;

private:
    void preBackgroundPaint(QPainter& g, int row, int column);
    bool cellBackgroundPaint(QPainter& g, int row, int column);
    bool cellTextPaint(QPainter& g, int row, int column);
    void headingClicked(int column);
};
