// The lookup behind every localized constant. A constant's key ("Localization.kCantExport") is the source
// text of a Qt translation in the context "Plotweave"; when no installed translator has the key, the
// constant's English text is given. A scope keeps its keys and English texts side by side in one table,
// written with QT_TRANSLATE_NOOP so that lupdate reads them, and names each text by a constant of it.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

namespace LocalizedStrings {

// The context every key is translated in; a .ts file lists the keys under <context><name>Plotweave</name>.
inline constexpr char kContext[] = "Plotweave";

// The translation of the key for the installed language, else the English text. Looked up on every call.
QString lookup(const char* key, const QString& english);

// One text of a scope's table: its key and the English text (UTF-8) shown while no translation has the key.
struct Entry {
    const char* key;
    const char* english;
};

// lookup() of the entry's key and English text.
QString lookup(const Entry& entry);

// A text of a scope's table, named by a constant of the scope. Calling it looks the text up on every call,
// so a call site reads as the accessor it names (Localization::kCantExport()). The constant is made from its
// key, which must be in the table: a name whose entry is missing or misspelt fails to compile.
template <const auto& table> class Text {
public:
    consteval Text(const char* key)
        : mIndex(indexOf(key))
    {
    }

    QString operator()() const { return lookup(table[mIndex]); }

private:
    static consteval std::size_t indexOf(std::string_view key)
    {
        for (std::size_t i = 0; i < std::size(table); ++i) {
            if (key == table[i].key)
                return i;
        }
        throw "the key is not in the table";
    }

    std::size_t mIndex;
};

// The pieces joined into one constant string, for an English text that holds another constant
// (kCommonStrings::kCantFindHelpExpl names the maker's site).
template <std::size_t... N> consteval auto joined(const char (&... pieces)[N])
{
    std::array<char, (N + ...) - sizeof...(N) + 1> text {};
    std::size_t at = 0;
    const auto append = [&](const char* piece, std::size_t size) {
        for (std::size_t i = 0; i + 1 < size; ++i)
            text[at++] = piece[i];
    };
    (append(pieces, N), ...);
    return text;
}

// Installs the translation for the locale from the folder ("plotweave_<language>.qm", found as
// QTranslator::load finds it), replacing one installed before. False when the folder has none; the
// English texts then stand.
bool installTranslation(const QString& folder, const QLocale& locale = QLocale());

// Removes the installed translation, if any.
void removeTranslation();

}
