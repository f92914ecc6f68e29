// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

#include "core/MarkupWriter.h"

#include <QHashFunctions>
#include <algorithm>

namespace {

bool keeps(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    return QChar::isLetter(c);
}

}

namespace {

// Appends the base identifier of the name to id.
void appendBaseIdentifier(std::u16string& id, const QString& name)
{
    id += u"zuno_";
    // Names are mostly ASCII, whose lower case is one character each; any other name takes the full
    // mapping, which may change its length.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : name) {
            const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + (u'a' - u'A')) : c.unicode();
            if (keeps(lower))
                id += lower;
        }
        return;
    }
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
    bool added = false;
    const size_t base = find(added);
    if (added)
        return text(mEntries[base]);
    // Suffixes below the one kept are taken already, so many shapes of one name stay linear.
    const size_t baseLength = mCandidate.size();
    for (int n = mEntries[base].nextSuffix;;) {
        mCandidate.resize(baseLength + 1 + MarkupWriter::kMaxDigits);
        char16_t* const first = mCandidate.data();
        first[baseLength] = u'_';
        mCandidate.resize(size_t(MarkupWriter::writeNumber(first + baseLength + 1, n++) - first));
        const size_t entry = find(added);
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

size_t EffectsMapIds::find(bool& added)
{
    const QStringView candidate(mCandidate);
    const size_t hash = qHash(candidate, QHashSeed::globalSeed());
    if (2 * (mEntries.size() + 1) > mSlots.size())
        grow(std::max<size_t>(16, 2 * mSlots.size()));
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t at = mSlots[slot];
        if (at == kFree) {
            mSlots[slot] = int32_t(mEntries.size());
            mEntries.push_back({ hash, mText.size(), mCandidate.size(), 2 });
            mText += mCandidate;
            added = true;
            return mEntries.size() - 1;
        }
        const Entry& entry = mEntries[size_t(at)];
        if (entry.hash == hash && text(entry) == candidate) {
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
