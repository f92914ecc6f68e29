// The identifiers of an effects map's links: each one names a link's id attribute and the keys of its
// three style rules, so it must be a valid CSS identifier and unique within one page.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

class EffectsMapIds {
public:
    EffectsMapIds();

    // "zuno_" and the lower-cased name keeping only a-z, 0-9, "_", "-" and letters beyond ASCII, whatever
    // the name's length. The prefix makes every identifier start with a letter.
    static QString baseIdentifier(const QString& name);

    // The base identifier, or, when this page already uses it, the first of base + "_2", "_3", ... that
    // it does not use. Names in the project stay as they are.
    QString identifierFor(const QString& name);
    // The same identifier as a view, valid until the next call: the export takes one for each of
    // thousands of links and keeps none of them.
    QStringView identifierViewFor(const QString& name);
    // Room for the identifiers of that many links, so that a large page is not rehashed as it grows.
    void reserve(qsizetype count);

    // The identifier as it stands in a selector of the style sheet: letters beyond ASCII written as CSS
    // escapes, since the page's encoding turns them into character references, which a style sheet does
    // not read. The id attribute keeps the identifier itself.
    static QString selector(const QString& identifier);
    // Whether selector() differs from the identifier.
    static bool selectorEscapes(QStringView identifier);

private:
    // The page's identifiers, their characters one after the other in one text, each hashed once and
    // found through an open-addressed table of entry numbers.
    struct Entry {
        uint64_t hash;
        size_t offset;
        size_t length;
        int nextSuffix; // were it a base identifier, where the search for a free suffix goes on
    };
    static constexpr int32_t kFree = -1;

    QStringView text(const Entry& entry) const;
    // The entry of the candidate (mCandidate), whose hash is given, added when missing; added tells which.
    size_t find(uint64_t hash, bool& added);
    void grow(size_t slotCount);

    std::u16string mText;
    std::vector<Entry> mEntries;
    std::vector<int32_t> mSlots;
    std::u16string mCandidate;
    // Drawn once per page, so that no name can be picked to crowd the table.
    uint64_t mSeed;
};
