// Finding the application's menu items by name in the installed menu bar.
#include "app/MenuItemAccessors.h"

#include "framework/MenuModel.h"
#include "framework/RuntimeException.h"
#include "framework/Services.h"

namespace {

// Each accessor below passes its fixed item name through this lookup, or through namedAs when
// callers need a specific item class. The search runs afresh on each call against the MenuModel
// service of that moment and nothing is cached, so a null result has to be handled at each use.
// The strings must match the names given to the items in the menu bar.
MenuItem* named(const char* name)
{
    return Service<MenuModel>::get().Child(QString::fromLatin1(name));
}

// Tells a missing item from a mistyped one. The null test must come before the cast, because
// qobject_cast also answers null for a null pointer, and an absent item would then raise the
// exception.
template <typename T> T* namedAs(const char* name)
{
    MenuItem* item = named(name);
    if (!item)
        return nullptr;
    T* cast = qobject_cast<T*>(item);
    if (!cast)
        throw IllegalCastException(
            QStringLiteral("The menu item %1 is not of the expected class.").arg(QLatin1String(name)));
    return cast;
}

}

AppleMenuItem* HelpAbout()
{
    return namedAs<AppleMenuItem>("HelpAbout");
}
MenuItem* WindowMenu()
{
    return named("WindowMenu");
}
MenuItem* WindowShowMediaBrowser()
{
    return named("WindowShowMediaBrowser");
}
MenuItem* WindowBringAllToFront()
{
    return named("WindowBringAllToFront");
}
MenuItem* WindowZoom()
{
    return named("WindowZoom");
}
MenuItem* WindowMInimize()
{
    return named("WindowMInimize");
}
MenuItem* ViewZoomOption(int32_t index)
{
    // The zoom members share one name, so the index picks among them: 0 is the first member, 10
    // the last that CompleteZoomMenu adds.
    return Service<MenuModel>::get().Child(QStringLiteral("ViewZoomOption"), index);
}
PrefsMenuItem* EditPreferences()
{
    return namedAs<PrefsMenuItem>("EditPreferences");
}
MenuItem* EditSelectAll()
{
    return named("EditSelectAll");
}
MenuItem* EditPaste()
{
    return named("EditPaste");
}
MenuItem* EditCopy()
{
    return named("EditCopy");
}
MenuItem* EditCut()
{
    return named("EditCut");
}
MenuItem* EditRedo()
{
    return named("EditRedo");
}
MenuItem* EditUndo()
{
    return named("EditUndo");
}
QuitMenuItem* FileQuit()
{
    return namedAs<QuitMenuItem>("FileQuit");
}
MenuItem* FilePrint()
{
    return named("FilePrint");
}
MenuItem* FilePageSetup()
{
    return named("FilePageSetup");
}
MenuItem* FileRevertToSaved()
{
    return named("FileRevertToSaved");
}
MenuItem* FileSaveAs()
{
    return named("FileSaveAs");
}
MenuItem* FileSave()
{
    return named("FileSave");
}
MenuItem* FileClose()
{
    return named("FileClose");
}
MenuItem* FileOpenRecent()
{
    return named("FileOpenRecent");
}
MenuItem* FileOPen()
{
    return named("FileOPen");
}
MenuItem* FileNew()
{
    return named("FileNew");
}
