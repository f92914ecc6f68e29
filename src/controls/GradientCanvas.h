// A horizontal bar of GradientButton items on a vertical gradient: items laid out from the left, those
// after a flexible space pushed to the right end, the item under the pointer and the pressed items shown,
// and the clicked item handed to the host in ButtonAction.
#pragma once

#include "controls/DoubleBufferCanvas.h"
#include "controls/GradientButton.h"

#include <QColor>
#include <QImage>
#include <memory>
#include <vector>

class GradientCanvas : public DoubleBufferCanvas {
    Q_OBJECT
public:
    explicit GradientCanvas(QWidget* parent = nullptr);

    QColor StartColor { 203, 210, 221 };
    QColor EndColor { 184, 193, 208 };
    QColor TopColor { 157, 157, 157 }; // the line along the bottom edge
    int TextSize = 12;
    QString TextFont = QStringLiteral("System");

    // Appends the item and repaints at once.
    void AddButton(std::shared_ptr<GradientButton> item);
    // Paints the whole bar into a painter covering it.
    void RedrawBar(QPainter& g);
    // The index of the item whose hit area holds the point, -1 for none.
    int IsOnButton(int x, int y) const;
    std::shared_ptr<GradientButton> Button(int index) const;
    // Presses the item as setValue(index, true) does and raises ButtonAction with it; out of range: nothing.
    void Pressbutton(int index);
    // Sets the item's state to pressed (2) or normal (0), raising nothing; out of range: nothing.
    void setValue(int index, bool pressed);
    int Count() const { return int(Buttons.size()); }
    std::shared_ptr<GradientButton> GetButtonByTag(const QString& tag) const;
    // -1 when no item carries the tag.
    int GetButtonIndexByTag(const QString& tag) const;

    int buttonOver() const { return ButtonOver; }

Q_SIGNALS:
    void ButtonAction(std::shared_ptr<GradientButton> item, int index);
    // The bar's Open event: raised once when it opens, after its own set-up; hosts add their items here.
    void Opened();

protected:
    void Open() override;
    void Paint(QPainter& g) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int GetTotalWidthOfButtonsFromButton(int first) const;
    // Measures every item in the bar's font and size. All of them before any is placed: the items right
    // of the flexible space are placed from the widths of those after it.
    void measureButtons() const;
    void rebuildBackground();

    std::vector<std::shared_ptr<GradientButton>> Buttons;
    int ButtonOver = -1;
    int ButtonDown = -1;
    QImage backpic;
};
