// The hidden tool button: clicks and Push both raise Action with the element's index.
#include "docwindow/BBSelectTool.h"

BBSelectTool::BBSelectTool(int index, QWidget* parent)
    : QPushButton(parent)
    , mIndex(index)
{
    connect(this, &QPushButton::clicked, this, [this] { Q_EMIT Action(mIndex); });
}

void BBSelectTool::Push()
{
    Q_EMIT Action(mIndex);
}
