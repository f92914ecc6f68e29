// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

#include "core/MarkupWriter.h"

#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <bit>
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

// The table's hash: eight UTF-16 units at a time, each block and the state multiplied into a 128-bit
// product whose two halves together carry every bit of both factors into the low bits the table uses.
// Both factors hold the seeded state, so no name can be made to cancel one. The last units, padded with
// zeros, end it with the length. A text's hash goes block by block, so a suffix added to a hashed text
// goes on from the text's last whole block.
constexpr size_t kBlock = 8;
constexpr uint64_t kLengthFactor = 0xc2b2ae3d27d4eb4f;

uint64_t fold(uint64_t state, uint64_t low, uint64_t high)
{
    const unsigned __int128 product
        = static_cast<unsigned __int128>(state ^ low) * (std::rotl(state, 32) ^ high ^ 0x9e3779b97f4a7c15);
    return uint64_t(product) ^ uint64_t(product >> 64);
}

uint64_t fold(uint64_t state, const char16_t* units)
{
    uint64_t low;
    uint64_t high;
    std::memcpy(&low, units, sizeof low);
    std::memcpy(&high, units + kBlock / 2, sizeof high);
    return fold(state, low, high);
}

// The state after the whole blocks of units [from, to); from is a multiple of kBlock.
uint64_t hashBlocks(uint64_t state, const char16_t* text, size_t from, size_t to)
{
    for (; from + kBlock <= to; from += kBlock)
        state = fold(state, text + from);
    return state;
}

// The hash of the text's first length units, given the state after its whole blocks.
uint64_t hashEnd(uint64_t state, const char16_t* text, size_t length)
{
    const size_t whole = length - length % kBlock;
    char16_t units[kBlock] = {};
    std::copy(text + whole, text + length, units);
    return fold(state + kLengthFactor * length, units);
}

uint64_t hashOf(uint64_t seed, std::u16string_view text)
{
    return hashEnd(hashBlocks(seed, text.data(), 0, text.size()), text.data(), text.size());
}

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

// Makes id the base identifier of the name and returns its hash from the seed.
uint64_t makeBaseIdentifier(std::u16string& id, const QString& name, uint64_t seed)
{
    // Names are mostly ASCII, whose lower case is one character each: written straight into room made
    // once, and cut to what was kept. The hash goes along in registers: read back at once, units just
    // written one by one would wait for the writes to land.
    id.resize(kPrefix.size() + size_t(name.size()));
    char16_t* out = std::copy(kPrefix.begin(), kPrefix.end(), id.data());
    uint64_t state = seed;
    unsigned __int128 block = 0;
    size_t lane = 0;
    for (const char16_t c : kPrefix)
        block |= static_cast<unsigned __int128>(c) << (16 * lane++);
    const std::u16string_view from(QStringView(name).utf16(), size_t(name.size()));
    for (const char16_t c : from) {
        if (c >= 0x80) {
            id.resize(kPrefix.size());
            appendKeptOfLowerCase(id, name);
            return hashOf(seed, id);
        }
        const char16_t kept = kAsciiKept[c];
        *out = kept;
        out += kept != 0;
        block |= static_cast<unsigned __int128>(kept) << (16 * lane);
        lane += kept != 0;
        if (lane == kBlock) {
            state = fold(state, uint64_t(block), uint64_t(block >> 64));
            block = 0;
            lane = 0;
        }
    }
    const size_t length = size_t(out - id.data());
    id.resize(length);
    return fold(state + kLengthFactor * length, uint64_t(block), uint64_t(block >> 64));
}

// Where the number of a suffix as identifierViewFor writes it ("_", then digits without a leading zero)
// begins at the end of the text, or 0 when it ends otherwise.
size_t suffixNumberAt(std::u16string_view text)
{
    size_t at = text.size();
    while (at > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9')
        --at;
    if (at == text.size() || at < 2 || text[at - 1] != u'_' || text[at] == u'0')
        return 0;
    return at;
}

}

EffectsMapIds::EffectsMapIds()
    : mSeed(QHashSeed::globalSeed())
{
}

QString EffectsMapIds::baseIdentifier(const QString& name)
{
    std::u16string id;
    makeBaseIdentifier(id, name, 0);
    return QStringView(id).toString();
}

QString EffectsMapIds::identifierFor(const QString& name)
{
    return identifierViewFor(name).toString();
}

inline QStringView EffectsMapIds::text(size_t entry) const
{
    const size_t offset = mEntries[entry].offset;
    const size_t end = entry + 1 < mEntries.size() ? mEntries[entry + 1].offset : mText.size();
    return QStringView(mText.data() + offset, qsizetype(end - offset));
}

uint64_t EffectsMapIds::hashOf(std::u16string_view identifier) const
{
    return ::hashOf(mSeed, identifier);
}

inline size_t EffectsMapIds::probe(uint64_t hash, std::u16string_view identifier) const
{
    const uint64_t tag = hash & ~uint64_t(0xffffffff);
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const uint64_t at = mSlots[slot];
        if (at == 0)
            return slot;
        if ((at & ~uint64_t(0xffffffff)) == tag) {
            const QStringView entry = text(size_t(uint32_t(at) - 1));
            if (size_t(entry.size()) == identifier.size()
                && std::equal(identifier.cbegin(), identifier.cend(), entry.utf16()))
                return slot;
        }
    }
}

inline size_t EffectsMapIds::entryAt(size_t slot) const
{
    return size_t(uint32_t(mSlots[slot]) - 1);
}

inline void EffectsMapIds::add(size_t slot, uint64_t hash)
{
    mSlots[slot] = (hash & ~uint64_t(0xffffffff)) | (uint64_t(mEntries.size()) + 1);
    mEntries.push_back({ mText.size(), 2 });
    mText += mCandidate;
    if (suffixNumberAt(mCandidate) != 0)
        ++mSuffixForms;
}

bool EffectsMapIds::takenAsSuffix() const
{
    const std::u16string_view candidate(mCandidate);
    const size_t at = suffixNumberAt(candidate);
    // Nine digits are more suffixes than any page has links.
    if (at == 0 || candidate.size() - at > 9)
        return false;
    int n = 0;
    for (size_t i = at; i < candidate.size(); ++i)
        n = 10 * n + (candidate[i] - u'0');
    const std::u16string_view base = candidate.substr(0, at - 1);
    const size_t slot = probe(hashOf(base), base);
    return n >= 2 && mSlots[slot] != 0 && n < mEntries[entryAt(slot)].nextSuffix;
}

QStringView EffectsMapIds::identifierViewFor(const QString& name)
{
    // At most the base is added, so the table grows, if at all, before its slots are looked at.
    makeRoom(1);
    const uint64_t baseHash = makeBaseIdentifier(mCandidate, name, mSeed);
    const size_t baseLength = mCandidate.size();
    const size_t baseSlot = probe(baseHash, mCandidate);
    if (mSlots[baseSlot] == 0) {
        // A base that some other base's suffix took is kept too, for the suffixes it takes itself.
        const bool taken = takenAsSuffix();
        add(baseSlot, baseHash);
        if (!taken)
            return QStringView(mCandidate.data(), qsizetype(baseLength));
    }
    const size_t base = entryAt(baseSlot);
    // Suffixes below the one kept are taken already, so many shapes of one name stay linear. Only an
    // identifier kept in the table can hold a later one, and only one that ends like a suffix; each is
    // hashed on from the base's last whole block.
    const size_t whole = baseLength - baseLength % kBlock;
    const uint64_t baseState = mSuffixForms != 0 ? hashBlocks(mSeed, mCandidate.data(), 0, whole) : 0;
    for (int n = mEntries[base].nextSuffix;;) {
        mCandidate.resize(baseLength + 1 + MarkupWriter::kMaxDigits);
        char16_t* const first = mCandidate.data();
        first[baseLength] = u'_';
        const size_t length = size_t(MarkupWriter::writeNumber(first + baseLength + 1, n++) - first);
        mCandidate.resize(length);
        if (mSuffixForms == 0
            || mSlots[probe(hashEnd(hashBlocks(baseState, first, whole, length), first, length), mCandidate)] == 0) {
            mEntries[base].nextSuffix = n;
            return QStringView(mCandidate.data(), qsizetype(length));
        }
    }
}

void EffectsMapIds::reserve(qsizetype count)
{
    mEntries.reserve(size_t(count));
    // Untouched room costs nothing, so the text takes room for long names too.
    mText.reserve(size_t(count) * 32);
    makeRoom(size_t(count));
}

void EffectsMapIds::makeRoom(size_t more)
{
    // At most three quarters of the slots in use: a probe reads eight slots a cache line, so a longer run
    // costs less than a larger table.
    size_t slotCount = std::max<size_t>(16, mSlots.size());
    while (4 * (mEntries.size() + more) > 3 * slotCount)
        slotCount *= 2;
    if (slotCount > mSlots.size())
        rehash(slotCount);
}

void EffectsMapIds::rehash(size_t slotCount)
{
    mSlots.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const QStringView identifier = text(i);
        const uint64_t hash = hashOf(std::u16string_view(identifier.utf16(), size_t(identifier.size())));
        size_t slot = size_t(hash) & mask;
        while (mSlots[slot] != 0)
            slot = (slot + 1) & mask;
        mSlots[slot] = (hash & ~uint64_t(0xffffffff)) | (uint64_t(i) + 1);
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
