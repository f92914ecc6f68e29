// A change of the map's background picture.
#include "undo/BackGroundPictureChanged.h"

// Holds both pictures of a background change for the undo stack; built from the sender alone, it
// leaves both null.
BackGroundPictureChanged::BackGroundPictureChanged(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// The two pictures share one type, so swapped arguments compile unnoticed.
BackGroundPictureChanged::BackGroundPictureChanged(
    UndoProvider* sender, std::shared_ptr<Picture> NewPicture, std::shared_ptr<Picture> OldPicture)
    : UndoableAction(sender)
    , OldPicture(std::move(OldPicture))
    , NewPicture(std::move(NewPicture))
{
}

QString BackGroundPictureChanged::ClassName() const
{
    return QStringLiteral("BackGroundPictureChanged");
}
