// Values for the tests driven by the table of a shape's inspected fields (shapes/ShapeFields.h): for each type
// of value, one other than a given one, and a text that tells a value in a failure message.
#pragma once

#include "shapes/ShapeFields.h"
#include "support/SolidPicture.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <string_view>

namespace TestSupport {

// A value other than the current one, told apart from it in every way the inspector compares (text in any
// letter case, picture by identity); `field` names the field, so two fields never get the same text.
inline QString otherValue(const QString& current, std::string_view field)
{
    return current + QStringLiteral(" new ") + QString::fromLatin1(field.data(), qsizetype(field.size()));
}
inline bool otherValue(bool current, std::string_view)
{
    return !current;
}
inline int32_t otherValue(int32_t current, std::string_view)
{
    return current + 37;
}
inline QColor otherValue(const QColor& current, std::string_view)
{
    return QColor((current.red() + 101) % 256, (current.green() + 53) % 256, (current.blue() + 29) % 256);
}
// Three new pictures of their own sizes, so none is any picture there was.
inline RollOverPictures otherValue(const RollOverPictures&, std::string_view)
{
    return { solidPicture(5, 4, Qt::red), solidPicture(6, 4, Qt::green), solidPicture(7, 4, Qt::blue) };
}

inline QString describe(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}
inline QString describe(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString describe(int32_t value)
{
    return QString::number(value);
}
inline QString describe(const QColor& value)
{
    return value.name();
}
inline QString describe(const RollOverPictures& value)
{
    const auto one = [](const std::shared_ptr<Picture>& picture) {
        return picture ? QStringLiteral("%1x%2@%3")
                             .arg(picture->Width())
                             .arg(picture->Height())
                             .arg(quintptr(picture.get()), 0, 16)
                       : QStringLiteral("none");
    };
    return QStringLiteral("normal %1, over %2, down %3").arg(one(value.normal), one(value.over), one(value.down));
}

}
