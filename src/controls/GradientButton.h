// One item of a gradient button bar: a push, toggle or sticky button, a separator ("-"), a flexible space
// or a plain text item. A plain object the host creates and hands to the bar; the bar lays it out, draws
// it at a horizontal position and drives its state from the mouse.
#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class QPainter;

class GradientButton {
public:
    explicit GradientButton(const QString& caption);

    QString Caption;
    QColor TextColorNormal;
    int CaptionWidth = 0; // measured in TextFont at TextSize, plain weight
    int ButtonWidth = 0; // CaptionWidth + 24, or CaptionWidth alone for "-"
    bool Toggle = false;
    int State = 0; // 0 normal, 1 under the pointer (only while the bar draws it), 2 pressed
    QVariant Tag;
    bool Disabled = false; // greys the caption; the item still presses and raises its action
    bool Sticky = false; // once pressed, only Value releases it
    bool isText = false;
    bool IsFlexSpace = false;
    bool IsAquaButton = false;
    int TextSize = 0;
    QString TextFont = QStringLiteral("System");

    // Draws the item with its left edge at x into a painter whose window() is the bar. The painter's font
    // weight carries over from item to item, as the bar draws them all into one context.
    void Image(QPainter& g, int x);

    void SetCaption(const QString& caption);
    QString GetCaption() const { return Caption; }

    // Pressing a pressed item releases it unless it is sticky.
    void setPressed(bool pressed);
    bool Pressed() const { return State == 2; }
    void MouseUp();
    bool Value() const { return State == 2; }
    // Stores the number as the state, unchecked; hosts assign 0 and 2.
    void setValue(int state) { State = state; }

    void SetTextSizeAndFont(int size, const QString& font);

private:
    void drawPlain(QPainter& g, int x, int textY);
};
