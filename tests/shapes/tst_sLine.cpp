// The line's row-or-column hit test and the freehand stroke's points and own attributes, including that
// the canvas's full-argument calls still reach the base operations.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/sFreehand.h"
#include "shapes/sLine.h"
#include "support/TestMain.h"

// Checks the line and the freehand stroke on two levels: through their own short calls, and
// through an sItem reference with the longer argument lists the canvas uses. The data-driven tests
// pair a _data slot, which fills the rows, with a slot of the same name that runs once per row.
// Lists and fields are read directly after each call, so a call expected to do nothing is proved
// by unchanged values. Drawing is judged by single pixels of a small picture.
class tst_sLine : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void lineHitTest_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("hit");
        // A start x of 0 makes a horizontal line at the start's y; any other x a vertical one.
        QTest::newRow("row, 3 below") << QPoint(0, 120) << QPoint(500, 123) << true;
        QTest::newRow("row, 4 below") << QPoint(0, 120) << QPoint(500, 124) << false;
        QTest::newRow("row, 4 above") << QPoint(0, 120) << QPoint(500, 116) << false;
        // Probes as far off as x = -900 still hit, because the row has no ends: only the distance
        // in y counts, up to and including 3.
        QTest::newRow("row, 3 above") << QPoint(0, 120) << QPoint(-900, 117) << true;
        QTest::newRow("column, 3 right") << QPoint(80, 0) << QPoint(83, 900) << true;
        QTest::newRow("column, 3 left") << QPoint(80, 0) << QPoint(77, 5) << true;
        QTest::newRow("column, 4 right") << QPoint(80, 0) << QPoint(84, 5) << false;
        QTest::newRow("origin: row at 0") << QPoint(0, 0) << QPoint(3000, -3) << true;
        // The probe shares x = 0 with the start, so a vertical line would be hit; the miss proves
        // that (0, 0) is taken as a row.
        QTest::newRow("origin: row at 0, 4 off") << QPoint(0, 0) << QPoint(0, 4) << false;
    }
    void lineHitTest()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, probe);
        QFETCH(bool, hit);
        sLine line;
        line.MouseDown(start.x(), start.y());
        line.MouseDrag(start.x() + 10, start.y() + 2000); // the end point plays no part
        QCOMPARE(line.InBounds(probe.x(), probe.y()), hit);
    }

    void canvasCallsReachTheBase()
    {
        sLine line;
        sItem& asShape = line;
        asShape.MouseDown(30, 40, 5, 6); // the four-argument press leaves the start point alone
        asShape.MouseDrag(70, 80);
        // The drag through sItem does reach the line and fills index 1, the end point, while index
        // 0 keeps its initial 0. The extra parentheses keep the macro from splitting its argument
        // at the commas.
        QCOMPARE(line.xC, (std::array<int32_t, 2> { 0, 70 }));
        QCOMPARE(line.yC, (std::array<int32_t, 2> { 0, 80 }));
        asShape.SetZoom(2.0);
        // The zoom of 2.0 is not taken over, so the line stays at its initial factor.
        QCOMPARE(line.pZoom, 1.0);
        QVERIFY(!asShape.HasStarted());
        QVERIFY(!asShape.InDrawArea(-1000, -1000, 1000, 1000));
        QCOMPARE(asShape.GetPointsForHTML(), QString());
        QCOMPARE(asShape.ShapeType(), QString());

        sFreehand stroke;
        sItem& strokeShape = stroke;
        strokeShape.MouseDown(1, 2, 3, 4); // sItem's: no point
        // The six-argument form sets the fill, fore colour and thickness only. Blue and red are
        // passed so that a stroke colour changed by mistake would differ from the black expected
        // below.
        strokeShape.SetProperties(true, Qt::green, 2, 0.5f, Qt::blue, Qt::red);
        QVERIFY(stroke.fill);
        QCOMPARE(stroke.foreColor, QColor(Qt::green));
        QCOMPARE(stroke.thickness, 2);
        QCOMPARE(stroke.strokeColor, QColor(0, 0, 0));
        QCOMPARE(stroke.strokeThickness, 0);
        QVERIFY(stroke.pointsX.empty());
        strokeShape.SetZoom(3.0);
        QCOMPARE(stroke.pZoom, 1.0);
    }

    void freehandGathersPoints()
    {
        sFreehand stroke;
        stroke.MouseDown(0, 0);
        stroke.MouseDrag(10, 0);
        stroke.MouseDrag(10, 10);
        QCOMPARE(stroke.pointsX, (std::vector<int32_t> { 0, 10, 10 }));
        QCOMPARE(stroke.pointsY, (std::vector<int32_t> { 0, 0, 10 }));
        // Even the stroke's own first point is no hit, and having points does not count as having
        // started.
        QVERIFY(!stroke.InBounds(0, 0));
        QVERIFY(!stroke.HasStarted());
        // Closing and moving have no effect on a stroke: the flag stays false and the points stay
        // put.
        stroke.setClosed(true);
        QVERIFY(!stroke.isClosed());
        stroke.MoveObject(5, 5);
        QCOMPARE(stroke.pointsX, (std::vector<int32_t> { 0, 10, 10 }));
    }

    void freehandDrawsItsSegments_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QPoint>>("drawn");
        QTest::addColumn<QList<QPoint>>("blank");
        // The blank point (5, 5) lies on the straight way from the last point back to the first,
        // so it would turn red if the stroke were drawn closed.
        QTest::newRow("two segments") << QList<QPoint> { { 0, 0 }, { 10, 0 }, { 10, 10 } }
                                      << QList<QPoint> { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 5 }, { 10, 10 } }
                                      << QList<QPoint> { { 5, 5 }, { 0, 10 }, { 11, 11 } };
        QTest::newRow("one point draws nothing")
            << QList<QPoint> { { 3, 3 } } << QList<QPoint> {} << QList<QPoint> { { 3, 3 } };
        QTest::newRow("no point draws nothing") << QList<QPoint> {} << QList<QPoint> {} << QList<QPoint> { { 0, 0 } };
    }
    void freehandDrawsItsSegments()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QPoint>, drawn);
        QFETCH(QList<QPoint>, blank);
        sFreehand stroke;
        // Drags alone build the stroke; each appends one point, with no press needed first.
        for (const QPoint& p : points)
            stroke.MouseDrag(p.x(), p.y());
        stroke.SetProperties(false, Qt::red, 1);
        const auto picture = Picture::NewPicture(20, 20, 32);
        stroke.DrawInto(picture->Graphics());
        // This list is empty in the rows that draw nothing, so those rows rest on the blank points
        // alone.
        for (const QPoint& p : drawn)
            QCOMPARE(picture->image().pixelColor(p), QColor(Qt::red));
        for (const QPoint& p : blank)
            QCOMPARE(picture->image().pixelColor(p), QColor(Qt::white));

        // The canvas's four-argument DrawInto is sItem's, which draws nothing.
        const auto other = Picture::NewPicture(20, 20, 32);
        // The cast picks sItem's overload, as a call from the canvas would. Pixel (0, 0) is the
        // start of the first row's stroke, so it would be red there had anything been drawn.
        static_cast<sItem&>(stroke).DrawInto(other->Graphics(), 0, 0, false);
        QCOMPARE(other->image().pixelColor(0, 0), QColor(Qt::white));
    }

    void freehandOwnProperties()
    {
        sFreehand stroke;
        // The three-argument form writes the stroke colour and stroke thickness, the reverse of
        // the six-argument one; its first argument, true, does not reach fill.
        stroke.SetProperties(true, Qt::red, 3);
        QCOMPARE(stroke.strokeColor, QColor(Qt::red));
        QCOMPARE(stroke.strokeThickness, 3);
        QVERIFY(!stroke.fill);
        QCOMPARE(stroke.foreColor, QColor(0, 0, 0));
        QCOMPARE(stroke.thickness, 0);
    }
};

PW_TEST_MAIN(tst_sLine)
#include "tst_sLine.moc"
