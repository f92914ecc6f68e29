// The MDGlobals constants: each key is "MDGlobals.<name>", the English text its fallback.
#include "core/MDGlobals.h"

#include "core/LocalizedStrings.h"

#include <QCoreApplication>

namespace MDGlobals {

QString kErrorOnOpen()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kErrorOnOpen"),
        QStringLiteral("There was an error opening the document ^0"));
}

}
