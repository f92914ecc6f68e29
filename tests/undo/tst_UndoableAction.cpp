// The recorded actions: their class names, which providers tell them apart by, and the constructors whose
// argument orders differ from their fields.
#include "support/TestMain.h"
#include "undo/BackGroundPictureChanged.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"
#include "undo/ShapePropertiesUpdated.h"
#include "undo/ShapeRemovedAction.h"
#include "undo/ShapeRenamed.h"
#include "undo/UndoProvider.h"

#include <functional>

namespace {

// Builds every recorded action through its constructors and reads the public fields back. The
// table-driven test goes through factories, so one body can check the name, sender and menu text
// of eight types. The other two tests name the concrete classes because their fields differ. The
// provider does nothing, since these tests only compare its address with the stored sender.
class NullProvider : public UndoProvider {
public:
    void Undo(const std::shared_ptr<UndoableAction>&) override { }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>&, const QString&) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("NullProvider"); }
};

// Shapes and pictures are opaque to the actions: a distinct address, kept alive by a shared owner, stands
// for each.
template <class T> std::shared_ptr<T> token()
{
    // The aliasing constructor shares ownership of the int while pointing at it as a T. Releasing
    // the last owner therefore frees an int and never runs a T destructor. The pointer is good for
    // comparing only and must not be dereferenced. Two tokens alive together have different
    // addresses.
    auto holder = std::make_shared<int>();
    return std::shared_ptr<T>(holder, reinterpret_cast<T*>(holder.get()));
}

using Factory = std::function<std::shared_ptr<UndoableAction>(UndoProvider*)>;

// Wraps the one-argument constructor of Action, so a row compiles only if that constructor exists
// and Action converts to UndoableAction.
template <class Action> Factory make()
{
    return [](UndoProvider* sender) { return std::make_shared<Action>(sender); };
}

}

// QTest stores column values by meta-type, so Factory has to be declared before addColumn and
// QFETCH use it. The macro must stand at global scope, hence its place after the unnamed
// namespace.
Q_DECLARE_METATYPE(Factory)

class tst_UndoableAction : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void providerOnlyConstructor_namesClassAndKeepsProvider_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("className");
        QTest::newRow("base") << make<UndoableAction>() << "UndoableAction";
        QTest::newRow("move") << make<ShapeMoveAction>() << "ShapeMoveAction";
        QTest::newRow("created") << make<ShapeCreatedAction>() << "ShapeCreatedAction";
        QTest::newRow("removed") << make<ShapeRemovedAction>() << "ShapeRemovedAction";
        QTest::newRow("point") << make<PolygonPointMove>() << "PolygonPointMove";
        QTest::newRow("properties") << make<ShapePropertiesUpdated>() << "ShapePropertiesUpdated";
        QTest::newRow("background") << make<BackGroundPictureChanged>() << "BackGroundPictureChanged";
        QTest::newRow("renamed") << make<ShapeRenamed>() << "ShapeRenamed";
    }
    void providerOnlyConstructor_namesClassAndKeepsProvider()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, className);
        NullProvider provider;
        // The provider is declared first and so is destroyed after the action that keeps its
        // address.
        const auto action = factory(&provider);
        QCOMPARE(action->ClassName(), className);
        QCOMPARE(action->sender, &provider);
        QVERIFY(action->menuText.isEmpty());
    }

    void providerOnlyConstructors_leaveFieldsEmpty()
    {
        NullProvider p;
        const ShapeMoveAction move(&p);
        QVERIFY(!move.Shape);
        // Comparing as lists checks all four numbers at once, and zeros show they are initialised
        // and not left indeterminate.
        QCOMPARE(QList<int>({ move.x, move.y, move.width, move.height }), QList<int>({ 0, 0, 0, 0 }));
        QVERIFY(!ShapeCreatedAction(&p).Shape);
        QVERIFY(!ShapeRemovedAction(&p).Shape);
        const PolygonPointMove point(&p);
        QVERIFY(!point.Shape);
        QCOMPARE(QList<int>({ point.x, point.y, point.MyPoint }), QList<int>({ 0, 0, 0 }));
        const ShapePropertiesUpdated properties(&p);
        QVERIFY(!properties.NewShape && !properties.OldShape);
        QCOMPARE(properties.OriginalShapeIndex, 0);
        const BackGroundPictureChanged background(&p);
        QVERIFY(!background.NewPicture && !background.OldPicture);
        const ShapeRenamed renamed(&p);
        QCOMPARE(renamed.ShapeIndex, 0);
        QVERIFY(renamed.OldName.isEmpty() && renamed.NewName.isEmpty());
    }

    void fullConstructors_storeEachArgumentInItsField()
    {
        NullProvider p;
        const auto shape = token<sItem>();
        // A second token lets the old and new shape be told apart below.
        const auto other = token<sItem>();

        const ShapeMoveAction move(&p, shape, 1, 2, 3, 4);
        QCOMPARE(move.Shape, shape);
        // Four different values, so any two swapped arguments would show.
        QCOMPARE(QList<int>({ move.x, move.y, move.width, move.height }), QList<int>({ 1, 2, 3, 4 }));

        QCOMPARE(ShapeCreatedAction(&p, shape).Shape, shape);
        QCOMPARE(ShapeRemovedAction(&p, shape).Shape, shape);

        // The point's index comes before its position.
        const PolygonPointMove point(&p, shape, 6, 10, 20);
        // With the position read first, x would be 6, y 10 and MyPoint 20, so each mix-up fails a
        // comparison.
        QCOMPARE(point.Shape, shape);
        QCOMPARE(point.MyPoint, 6);
        QCOMPARE(point.x, 10);
        QCOMPARE(point.y, 20);

        // The new value comes before the old one in the last three.
        const ShapePropertiesUpdated properties(&p, 42, shape, other);
        QCOMPARE(properties.OriginalShapeIndex, 42);
        QCOMPARE(properties.NewShape, shape);
        QCOMPARE(properties.OldShape, other);

        const auto newPicture = token<Picture>();
        const BackGroundPictureChanged background(&p, newPicture, nullptr);
        // Only the new picture is given. Swapped arguments would leave NewPicture empty and fill
        // OldPicture.
        QCOMPARE(background.NewPicture, newPicture);
        QVERIFY(!background.OldPicture);

        const ShapeRenamed renamed(&p, 7, QStringLiteral("after"), QStringLiteral("before"));
        QCOMPARE(renamed.ShapeIndex, 7);
        QCOMPARE(renamed.NewName, QStringLiteral("after"));
        QCOMPARE(renamed.OldName, QStringLiteral("before"));
    }
};

PW_TEST_MAIN(tst_UndoableAction)
#include "tst_UndoableAction.moc"
