// Localized texts used in several places: button and menu captions and the user-guide message.
// Each constant gives the same text on every call of a run, so callers may recognise a chosen item by it.
#pragma once

#include <QString>

namespace kCommonStrings {

QString kCantFindHelp();
// Holds "^0", which the caller replaces with the application's file name.
QString kCantFindHelpExpl();
// The user guide is there but the desktop has no program to show it; "^0" is the guide's path.
QString kCantOpenHelp();
QString kCantOpenHelpExpl();
QString kCancel();
QString kSave();
QString kSaveAs();
QString kOK();
QString kCopy();
QString kInspector();
QString kPreview();
QString kCut();
QString kPaste();
// Check For Update and Submit Feedback in a build without a maker's site.
QString kServiceNotAvailable();
QString kServiceNotAvailableExpl();

}
