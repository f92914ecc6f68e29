// The canvas's localized constants: the names its edits carry in the Edit menu, and its messages.
#pragma once

#include <QString>

namespace CanvasStrings {

// Undo names.
QString kCreateHotSpot();
QString kRemoveHotSpot();
QString kUpdateProperties();
QString kMove();
QString kAdjustPoint();
QString kChangeBackImage();

QString kPictureWrongType();
// The open dialog's filter caption for pictures; "^0" stands for the patterns.
QString kImagesFilter();

}
