// The lookup behind every localized constant. A constant's key ("Localization.kCantExport") is the source
// text of a Qt translation in the context "Plotweave"; when no installed translator has the key, the
// constant's English text is given.
#pragma once

#include <QLocale>
#include <QString>

namespace LocalizedStrings {

// The context every key is translated in; a .ts file lists the keys under <context><name>Plotweave</name>.
inline constexpr char kContext[] = "Plotweave";

// The translation of the key for the installed language, else the English text. Looked up on every call.
QString lookup(const char* key, const QString& english);

// Installs the translation for the locale from the folder ("plotweave_<language>.qm", found as
// QTranslator::load finds it), replacing one installed before. False when the folder has none; the
// English texts then stand.
bool installTranslation(const QString& folder, const QLocale& locale = QLocale());

// Removes the installed translation, if any.
void removeTranslation();

}
