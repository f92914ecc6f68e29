// A change of the map's background picture; either picture may be empty (no background).
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class Picture;

class BackGroundPictureChanged : public UndoableAction {
public:
    explicit BackGroundPictureChanged(UndoProvider* sender);
    // The new picture comes before the old one, unlike the fields.
    BackGroundPictureChanged(
        UndoProvider* sender, std::shared_ptr<Picture> NewPicture, std::shared_ptr<Picture> OldPicture);

    QString ClassName() const override;

    std::shared_ptr<Picture> OldPicture;
    std::shared_ptr<Picture> NewPicture;
};
