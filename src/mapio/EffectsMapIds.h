// The identifiers of an effects map's links: each one names a link's id attribute and the keys of its
// three style rules, so it must be a valid CSS identifier and unique within one page.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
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
    // The base identifiers of the page, their characters one after the other in one text; an entry's
    // identifier runs to the next entry's offset. A suffixed identifier is not kept: those of a base are
    // the base's suffixes below its next one, and only a base identifier can take one of them first. An
    // open-addressed table holds each entry's number beside the high half of its hash, so a probe reads
    // an entry only when that half matches. Kept small: the export builds one table per page and pays
    // for every page of memory it touches.
    struct Entry {
        size_t offset;
        int nextSuffix; // where the search for a free suffix of this base goes on
    };

    QStringView text(size_t entry) const;
    uint64_t hashOf(std::u16string_view identifier) const;
    // The slot of the identifier, whose hash is given: its entry's, or the free one it would take.
    size_t probe(uint64_t hash, std::u16string_view identifier) const;
    size_t entryAt(size_t slot) const;
    // Adds the candidate (mCandidate) in the free slot probe() gave.
    void add(size_t slot, uint64_t hash);
    // Whether the candidate, not in the table, was handed out as a suffix of another base.
    bool takenAsSuffix() const;
    // Grows the table, if need be, so that it holds that many more entries within its load.
    void makeRoom(size_t more);
    void rehash(size_t slotCount);

    std::u16string mText;
    std::vector<Entry> mEntries;
    std::vector<uint64_t> mSlots; // 0 free, else the hash's high half and the entry's number + 1
    // How many entries end like a suffix; while none does, no suffix needs looking up.
    size_t mSuffixForms = 0;
    std::u16string mCandidate;
    // The process's hash seed, so that no name can be picked to crowd the table.
    uint64_t mSeed;
};
