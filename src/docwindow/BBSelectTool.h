// A tool bevel button of the document window's hidden tool array: a click, or Push from code, raises
// Action; the window tells the elements apart by their index.
#pragma once

#include <QPushButton>
#include <QString>

class BBSelectTool : public QPushButton {
    Q_OBJECT
public:
    BBSelectTool(int index, QWidget* parent = nullptr);

    QString ToolTag;
    int index() const { return mIndex; }

    // Raises Action as a click would; the button's look is left as it is.
    void Push();

Q_SIGNALS:
    void Action(int index);

private:
    int mIndex;
};
