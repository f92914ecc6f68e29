// The MDGlobals constants: each key is "MDGlobals.<name>", the English text its fallback.
#include "core/MDGlobals.h"

#include "core/LocalizedStrings.h"

#include <QCoreApplication>

namespace MDGlobals {

// Gives the document framework's button captions and error messages through
// LocalizedStrings::lookup(), which returns the translation of the key or else the English text.
QString kDontSave()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kDontSave"), QStringLiteral("Don't Save"));
}

QString kPreferencesString()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kPreferencesString"), QStringLiteral("Preferences"));
}

QString kSave()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kSave"), QStringLiteral("Save"));
}

QString kErrorOnOpen()
{
    // lookup() returns "^0" untouched, so a translation has to keep the marker, or the caller has
    // nothing to replace with the document's name.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kErrorOnOpen"),
        QStringLiteral("There was an error opening the document ^0"));
}

QString kErrorOnOpenExpl()
{
    // Has no marker, unlike kErrorOnOpen(), and can be shown as it comes.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kErrorOnOpenExpl"),
        QStringLiteral("The document could not be opened because an error occured while loading the document. It "
                       "may not be the proper format or it may have become corrupted."));
}

}
