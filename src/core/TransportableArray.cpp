// An ordered list of values.
#include "core/TransportableArray.h"

#include "core/TransportManager.h"
#include "core/TransportableString.h"
#include "framework/RuntimeException.h"

TransportableArray::TransportableArray(const QDomNode& node)
{
    // Nested arrays are rebuilt by recursion, since the decoder calls this constructor again for
    // an "array" child.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        Values.append(TransportManager::DecodeTransportableItem(child));
}

QDomElement TransportableArray::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("array"));
    for (const auto& member : Values) {
        // Skipping leaves no gap in the element, so later members change index on reading back: a,
        // nothing, b returns as a, b, with b at 1 instead of 2.
        if (!member)
            continue;
        const QDomElement memberElement = member->AsXMLElement();
        if (!memberElement.isNull())
            element.appendChild(memberElement);
    }
    return element;
}

std::shared_ptr<TransportableItem> TransportableArray::Item(int32_t index) const
{
    // A null result can mean a bad index or a member that is nothing; compare with Count() to tell
    // them apart.
    if (index < 0 || index >= Values.size())
        return nullptr;
    return Values.at(index);
}

void TransportableArray::setItem(int32_t index, std::shared_ptr<TransportableItem> item)
{
    // An index equal to Count() is refused too, so the list grows only through Append.
    if (index < 0 || index >= Values.size())
        throw OutOfBoundsException(QStringLiteral("Array index %1 is out of bounds.").arg(index));
    Values[index] = std::move(item);
}

void TransportableArray::Append(std::shared_ptr<TransportableItem> item)
{
    Values.append(std::move(item));
}

int32_t TransportableArray::Count() const
{
    return static_cast<int32_t>(Values.size());
}

void TransportableArray::Remove(int32_t index)
{
    if (index < 0 || index >= Values.size())
        throw OutOfBoundsException(QStringLiteral("Array index %1 is out of bounds.").arg(index));
    // A loop that removes several members should run from the highest index down, or it skips the
    // one that moves into the gap.
    Values.removeAt(index);
}

bool TransportableArray::HasString(const QString& text) const
{
    for (const auto& member : Values) {
        // The cast gives null for a null member as well, so both cases fail the next test.
        const auto* string = dynamic_cast<const TransportableString*>(member.get());
        if (string && string->Value.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
