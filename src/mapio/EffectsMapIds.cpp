// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

#include "core/MarkupWriter.h"

#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr bool keepsAscii(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool keeps(char32_t c)
{
    return c < 0x80 ? keepsAscii(c) : QChar::isLetter(c);
}

constexpr std::u16string_view kPrefix = u"zuno_";

// Each ASCII character's lower case where the identifier keeps it, 0 where it drops it.
constexpr std::array<char16_t, 0x80> kAsciiKept = [] {
    std::array<char16_t, 0x80> table {};
    for (char16_t c = 0; c < 0x80; ++c) {
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        table[c] = keepsAscii(lower) ? lower : 0;
    }
    return table;
}();

// Appends the lower-cased name's kept characters to id through the full case mapping, which may change
// the name's length.
void appendKeptOfLowerCase(std::u16string& id, const QString& name)
{
    const QString lower = name.toLower();
    const qsizetype size = lower.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lower[i];
        if (c.isHighSurrogate() && i + 1 < size && lower[i + 1].isLowSurrogate()) {
            if (keeps(QChar::surrogateToUcs4(c, lower[i + 1]))) {
                id += c.unicode();
                id += lower[i + 1].unicode();
            }
            ++i;
        } else if (!c.isSurrogate() && keeps(c.unicode())) {
            id += c.unicode();
        }
    }
}

// Appends the base identifier of the name to id.
void appendBaseIdentifier(std::u16string& id, const QString& name)
{
    // Names are mostly ASCII, whose lower case is one character each: written straight into room made
    // once, and cut to what was kept.
    const size_t start = id.size();
    id.resize(start + kPrefix.size() + size_t(name.size()));
    char16_t* out = std::copy(kPrefix.begin(), kPrefix.end(), id.data() + start);
    const std::u16string_view from(QStringView(name).utf16(), size_t(name.size()));
    for (const char16_t c : from) {
        if (c >= 0x80) {
            id.resize(start + kPrefix.size());
            appendKeptOfLowerCase(id, name);
            return;
        }
        const char16_t kept = kAsciiKept[c];
        *out = kept;
        out += kept != 0;
    }
    id.resize(size_t(out - id.data()));
}

// The table's hash: four UTF-16 units at a time, each block folded into the state through a 128-bit
// product, whose two halves together carry every bit of both factors into the low bits the table uses.
// A text's hash goes block by block, so a suffix added to a hashed text goes on from its last whole
// block.
constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15;
constexpr size_t kBlock = 4;

uint64_t fold(uint64_t state, uint64_t block)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(state ^ block) * kMultiplier;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

// The state after the whole blocks of units [from, to); from is a multiple of kBlock.
uint64_t hashBlocks(uint64_t state, const char16_t* text, size_t from, size_t to)
{
    for (; from + kBlock <= to; from += kBlock) {
        uint64_t block;
        std::memcpy(&block, text + from, sizeof block);
        state = fold(state, block);
    }
    return state;
}

// The hash of the text's first length units, given the state after its whole blocks. The length goes in
// beside the last units, so texts that differ only by trailing zero units differ too.
uint64_t hashEnd(uint64_t state, const char16_t* text, size_t length)
{
    const size_t whole = length - length % kBlock;
    uint64_t last = uint64_t(length) << 48;
    for (size_t i = whole; i < length; ++i)
        last ^= uint64_t(text[i]) << (16 * (i - whole));
    return fold(state, last);
}

}

EffectsMapIds::EffectsMapIds()
    : mSeed(QHashSeed::globalSeed())
{
}

QString EffectsMapIds::baseIdentifier(const QString& name)
{
    std::u16string id;
    appendBaseIdentifier(id, name);
    return QStringView(id).toString();
}

QString EffectsMapIds::identifierFor(const QString& name)
{
    return identifierViewFor(name).toString();
}

QStringView EffectsMapIds::identifierViewFor(const QString& name)
{
    mCandidate.clear();
    appendBaseIdentifier(mCandidate, name);
    const size_t baseLength = mCandidate.size();
    const uint64_t baseState = hashBlocks(mSeed, mCandidate.data(), 0, baseLength);
    bool added = false;
    const size_t base = find(hashEnd(baseState, mCandidate.data(), baseLength), added);
    if (added)
        return text(mEntries[base]);
    // Suffixes below the one kept are taken already, so many shapes of one name stay linear. Each one
    // is hashed on from the base's last whole block.
    const size_t whole = baseLength - baseLength % kBlock;
    for (int n = mEntries[base].nextSuffix;;) {
        mCandidate.resize(baseLength + 1 + MarkupWriter::kMaxDigits);
        char16_t* const first = mCandidate.data();
        first[baseLength] = u'_';
        const size_t length = size_t(MarkupWriter::writeNumber(first + baseLength + 1, n++) - first);
        mCandidate.resize(length);
        const uint64_t hash = hashEnd(hashBlocks(baseState, first, whole, length), first, length);
        const size_t entry = find(hash, added);
        if (added) {
            mEntries[base].nextSuffix = n;
            return text(mEntries[entry]);
        }
    }
}

void EffectsMapIds::reserve(qsizetype count)
{
    mEntries.reserve(size_t(count));
    // At most half the slotCount in use.
    size_t slotCount = 16;
    while (slotCount < 2 * size_t(count))
        slotCount *= 2;
    if (slotCount > mSlots.size())
        grow(slotCount);
}

QStringView EffectsMapIds::text(const Entry& entry) const
{
    return QStringView(mText.data() + entry.offset, qsizetype(entry.length));
}

size_t EffectsMapIds::find(uint64_t hash, bool& added)
{
    const size_t length = mCandidate.size();
    if (2 * (mEntries.size() + 1) > mSlots.size())
        grow(std::max<size_t>(16, 2 * mSlots.size()));
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t at = mSlots[slot];
        if (at == kFree) {
            mSlots[slot] = int32_t(mEntries.size());
            mEntries.push_back({ hash, mText.size(), length, 2 });
            mText += mCandidate;
            added = true;
            return mEntries.size() - 1;
        }
        const Entry& entry = mEntries[size_t(at)];
        if (entry.hash == hash && entry.length == length
            && std::equal(mCandidate.data(), mCandidate.data() + length, mText.data() + entry.offset)) {
            added = false;
            return size_t(at);
        }
    }
}

void EffectsMapIds::grow(size_t slotCount)
{
    mSlots.assign(slotCount, kFree);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        size_t slot = mEntries[i].hash & mask;
        while (mSlots[slot] != kFree)
            slot = (slot + 1) & mask;
        mSlots[slot] = int32_t(i);
    }
}

bool EffectsMapIds::selectorEscapes(QStringView identifier)
{
    return !std::all_of(identifier.cbegin(), identifier.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QString EffectsMapIds::selector(const QString& identifier)
{
    if (!selectorEscapes(identifier))
        return identifier;
    QString text;
    text.reserve(identifier.size());
    for (const char32_t c : identifier.toUcs4()) {
        if (c < 0x80)
            text.append(QChar(static_cast<char16_t>(c)));
        else
            // Six hex digits need no blank after them to end the escape.
            text.append(QStringLiteral("\\%1").arg(static_cast<uint>(c), 6, 16, QLatin1Char('0')));
    }
    return text;
}
