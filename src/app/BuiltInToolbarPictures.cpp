// The tool bar's built-in picture.
#include "app/BuiltInToolbarPictures.h"

#include "app/BuiltInPictures.h"
#include "framework/Services.h"

// Hands the tool bar the shared, cached Web picture through the ToolbarPictures service, which
// install fills.
std::shared_ptr<Picture> BuiltInToolbarPictures::Web()
{
    return BuiltInPictures::Web();
}

void BuiltInToolbarPictures::install()
{
    Service<ToolbarPictures>::install(std::make_unique<BuiltInToolbarPictures>());
}
