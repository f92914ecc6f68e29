// The canvas as undo provider: the window's undo stack hands back each action the canvas recorded, for Undo
// and for Redo alike; the canvas restores the state and records the opposite action in the same call.
#include "canvas/DrawingCanvas.h"

#include "undo/BackGroundPictureChanged.h"
#include "undo/UndoableAction.h"

void DrawingCanvas::Undo(const std::shared_ptr<UndoableAction>& action)
{
    // Held here: the opposite action recorded below takes this one's place on the stack.
    const std::shared_ptr<UndoableAction> undone = action;
    if (const auto* change = dynamic_cast<const BackGroundPictureChanged*>(undone.get()))
        SetBackDrop(change->OldPicture);
    DrawIntoBuffer();
}
