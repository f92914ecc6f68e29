// The table of a shape's inspected fields: each field reads and writes its own part of the shape, and
// ShapeFields::copy gives the target the whole set and nothing else. Driven by the table, so a field added to
// it is tested here by itself.
#include "shapes/ShapeFields.h"
#include "support/ShapeFieldValues.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <string>

using namespace TestSupport;

namespace {

// Calls act(field) with the table's field at the position.
template <class Act> void withField(int position, Act&& act)
{
    int at = 0;
    ShapeFields::forEach([&](const auto& field) {
        if (at++ == position)
            act(field);
    });
}

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

}

class tst_ShapeFields : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void eachFieldIsItsOwn_data()
    {
        QTest::addColumn<int>("position");
        int position = 0;
        ShapeFields::forEach([&](const auto& field) { QTest::newRow(std::string(field.name).c_str()) << position++; });
    }
    // Setting one field changes what it reads and what no other field reads.
    void eachFieldIsItsOwn()
    {
        QFETCH(int, position);
        const std::shared_ptr<sItem> shape = rectangle(QStringLiteral("A"), QRect(10, 10, 50, 40));
        const std::shared_ptr<sItem> untouched = shape->DetachedCopy();
        withField(position, [&](const auto& field) {
            const auto value = otherValue(field.get(*shape), field.name);
            field.set(*shape, value);
            QVERIFY2(field.get(*shape) == value, qPrintable(nameOf(field.name)));
        });
        int at = 0;
        ShapeFields::forEach([&](const auto& field) {
            if (at++ != position)
                QVERIFY2(field.get(*shape) == field.get(*untouched), qPrintable(nameOf(field.name)));
        });
    }

    // The set goes over whole, every field at once; title, id, geometry and drawing attributes stay.
    void copyGivesTheWholeSetAndNothingElse()
    {
        const std::shared_ptr<sItem> source = rectangle(QStringLiteral("From"), QRect(100, 100, 20, 20));
        ShapeFields::forEach(
            [&](const auto& field) { field.set(*source, otherValue(field.get(*source), field.name)); });
        source->outTitle = QStringLiteral("not taken");
        source->foreColor = QColor(1, 2, 3);
        source->thickness = 77;

        const std::shared_ptr<sItem> target = rectangle(QStringLiteral("To"), QRect(10, 10, 50, 40));
        target->outTitle = QStringLiteral("kept");
        const int32_t id = target->GetUniqueId();
        const QString points = target->GetPointsForXML();
        const QColor foreColor = target->foreColor;
        const int32_t thickness = target->thickness;
        ShapeFields::copy(*source, *target);

        ShapeFields::forEach([&](const auto& field) {
            QVERIFY2(field.get(*target) == field.get(*source),
                qPrintable(nameOf(field.name) + QStringLiteral(": ") + describe(field.get(*target))));
        });
        QCOMPARE(target->outTitle, QStringLiteral("kept"));
        QCOMPARE(target->GetUniqueId(), id);
        QCOMPARE(target->GetPointsForXML(), points);
        QCOMPARE(target->foreColor, foreColor);
        QCOMPARE(target->thickness, thickness);
    }
};

PW_TEST_MAIN(tst_ShapeFields)
#include "tst_ShapeFields.moc"
