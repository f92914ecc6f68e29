// Localized messages of the document framework; the map readers show kErrorOnOpen too.
#pragma once

#include <QString>

namespace MDGlobals {

QString kDontSave(); // "Don't Save"
QString kPreferencesString(); // "Preferences"
QString kSave(); // "Save"
// "There was an error opening the document ^0"; the caller replaces "^0".
QString kErrorOnOpen();
// The explanation of the open-failure dialog (its spelling "occured" is the message's own).
QString kErrorOnOpenExpl();

}
