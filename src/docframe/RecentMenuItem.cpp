// An Open Recent entry.
#include "docframe/RecentMenuItem.h"

#include "core/FileCommands.h"
#include "docframe/MultipleDocumentApplication.h"

RecentMenuItem::RecentMenuItem(const QFileInfo& file)
    : pFile(file.absoluteFilePath())
{
    setText(pFile.fileName());
}

void RecentMenuItem::EnableMenu()
{
    if (FileCommands::FileIsOK(pFile)) {
        setEnabled(true);
        return;
    }
    if (Parent())
        Parent()->Remove(this);
}

bool RecentMenuItem::Action()
{
    if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
        app->RestoreDocument(pFile, false);
    return false;
}
