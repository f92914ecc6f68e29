// Property-list values and containers.
#include "media/PlistValue.h"

// A value is tagged by the variant alternative placed at its Kind's own index, so Kind and Storage
// must list their kinds in the same order. The factories fill that alternative, and each reader
// hands its content back only when the tag matches, else a default. The dictionary keeps its
// entries in a list and finds them through a hash of case-folded keys; the list only shifts
// positions that count from 1.
PlistValue PlistValue::integer(int32_t value)
{
    return make<Kind::Integer>(value);
}
PlistValue PlistValue::real(double value)
{
    return make<Kind::Real>(value);
}
PlistValue PlistValue::date(const QDateTime& value)
{
    return make<Kind::Date>(value);
}
PlistValue PlistValue::text(const QString& value)
{
    return make<Kind::Text>(value);
}
PlistValue PlistValue::dictionary(std::shared_ptr<PlistDictionary> value)
{
    // A null pointer becomes the empty value, so a value of kind Dictionary holds a real
    // container.
    return value ? make<Kind::Dictionary>(std::move(value)) : PlistValue();
}
PlistValue PlistValue::list(std::shared_ptr<PlistList> value)
{
    return value ? make<Kind::List>(std::move(value)) : PlistValue();
}
PlistValue PlistValue::bytes(const QByteArray& value)
{
    return make<Kind::Bytes>(value);
}
PlistValue PlistValue::file(const QFileInfo& value)
{
    return make<Kind::File>(value);
}
PlistValue PlistValue::boolean(bool value)
{
    return make<Kind::Boolean>(value);
}
PlistValue PlistValue::color(const QColor& value)
{
    return make<Kind::Color>(value);
}

int32_t PlistValue::toInteger() const
{
    const auto* v = get<Kind::Integer>();
    // Kinds are not converted into each other: a Real of 3.7 reads as 0 here, not 3.
    return v ? *v : 0;
}

double PlistValue::toReal() const
{
    const auto* v = get<Kind::Real>();
    return v ? *v : 0.0;
}

QDateTime PlistValue::toDate() const
{
    const auto* v = get<Kind::Date>();
    return v ? *v : QDateTime();
}

QByteArray PlistValue::toBytes() const
{
    const auto* v = get<Kind::Bytes>();
    return v ? *v : QByteArray();
}

QFileInfo PlistValue::toFile() const
{
    const auto* v = get<Kind::File>();
    return v ? *v : QFileInfo();
}

bool PlistValue::toBoolean() const
{
    const auto* v = get<Kind::Boolean>();
    return v && *v;
}

QColor PlistValue::toColor() const
{
    const auto* v = get<Kind::Color>();
    return v ? *v : QColor();
}

std::shared_ptr<PlistDictionary> PlistValue::toDictionary() const
{
    const auto* v = get<Kind::Dictionary>();
    return v ? *v : nullptr;
}

std::shared_ptr<PlistList> PlistValue::toList() const
{
    const auto* v = get<Kind::List>();
    return v ? *v : nullptr;
}

QString PlistValue::toText() const
{
    switch (kind()) {
    case Kind::Text:
        return *get<Kind::Text>();
    case Kind::Integer:
        return QString::number(*get<Kind::Integer>());
    case Kind::Real:
        // Six significant digits at most, QString's default: 1234567.0 gives "1.23457e+06".
        return QString::number(*get<Kind::Real>());
    case Kind::Boolean:
        return *get<Kind::Boolean>() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

QString PlistDictionary::Key(int32_t index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries.at(index).key : QString();
}

PlistValue PlistDictionary::ValueAt(int32_t index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries.at(index).value : PlistValue();
}

bool PlistDictionary::HasKey(const QString& key) const
{
    return mIndex.contains(key.toCaseFolded());
}

PlistValue PlistDictionary::Value(const QString& key) const
{
    const auto found = mIndex.constFind(key.toCaseFolded());
    // The stored position stays valid because entries are only appended or changed in place, not
    // removed or reordered.
    return found == mIndex.cend() ? PlistValue() : mEntries.at(*found).value;
}

void PlistDictionary::setValue(const QString& key, const PlistValue& value)
{
    const QString folded = key.toCaseFolded();
    const auto found = mIndex.constFind(folded);
    if (found != mIndex.cend()) {
        // After "Name", storing under "NAME" lands here: the value changes, the key still reads
        // "Name".
        mEntries[*found].value = value;
        return;
    }
    // The size before the append is the new entry's position; taken after it, the index would
    // point one past the end.
    mIndex.insert(folded, mEntries.size());
    mEntries.append({ key, value });
}

PlistValue PlistList::Item(int32_t position) const
{
    // Position 1 reads element 0; position 0 gives the empty value.
    return position >= 1 && position <= mItems.size() ? mItems.at(position - 1) : PlistValue();
}
