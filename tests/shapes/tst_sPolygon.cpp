// The polygon: building with the rubber band, clean-up at closing, ring navigation, the handle and
// inside tests, moves with their read-outs, bounds, zoom, the default triangle and point access by handle.
#include "shapes/ShapeCursor.h"
#include "shapes/sPolygon.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

namespace {

using Points = sPolygon::PointList;

// Writes the coordinates straight into the list behind the placeholder at index 0, bypassing
// MouseDown and its doubled points. Point k therefore has its x at index 2k - 1 and its y at 2k:
// (1, 2), (3, 4) becomes 0, 1, 2, 3, 4.
sPolygon polygon(const QList<QPoint>& points)
{
    sPolygon p;
    for (const QPoint& pt : points) {
        p.Points.push_back(pt.x());
        p.Points.push_back(pt.y());
    }
    return p;
}

// Letters name points, so "PABAQ" reads as a list of five points.
QPoint letterPoint(QChar c)
{
    // The x alone identifies the letter: A is 65, giving (650, 2), and B gives (660, 3). Equal
    // letters are thus equal points and different letters never coincide.
    return QPoint(c.unicode() * 10, c.unicode() % 7);
}

sPolygon fromLetters(const QString& letters)
{
    QList<QPoint> points;
    for (QChar c : letters)
        points.append(letterPoint(c));
    return polygon(points);
}

// Reverses fromLetters by dividing each x by 10, so 650 reads as A again. It works only on points
// that have not been moved or scaled.
QString letters(const sPolygon& p)
{
    QString text;
    for (int32_t k = 1; k <= p.NumberOfPoints(); ++k)
        text += QChar(char16_t(p.Points[2 * k - 1] / 10));
    return text;
}

}

// The tests share one layout rule: Points starts with a placeholder, points count from 1, and a
// handle is the index of a point's x in the list. Most tests build the list directly and compare
// it whole after a call, so a lost placeholder or a shifted pair shows at once. DraggingHandle
// links the hit tests with the moves: InHandle stores what it found there, and MoveObject reads it
// to choose between one point and the whole polygon.
class tst_sPolygon : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newPolygonHasNoPoint()
    {
        sPolygon p;
        QCOMPARE(p.Points, Points { 0 });
        QCOMPARE(p.NumberOfPoints(), 0);
        QVERIFY(!p.HasStarted());
        QVERIFY(!p.isClosed());
        QCOMPARE(QList<int>({ p.LeftEdge(), p.TopEdge(), p.RightEdge(), p.BottomEdge() }), QList<int>({ 0, 0, 0, 0 }));
        QCOMPARE(p.InHandle(0, 0), 0);
        QVERIFY(!p.InBounds(0, 0));
        // A drag with no point to move must leave the placeholder alone.
        p.MouseDrag(5, 5);
        QCOMPARE(p.Points, Points { 0 });
    }

    void pressAppendsThePointTwiceAndDragMovesTheLast()
    {
        sPolygon p;
        // The scroll offsets are added to the position: 12 + 100 = 112 and 30 + 5 = 35. The first
        // copy stays as the corner and the second becomes the loose end of the rubber band.
        p.MouseDown(12, 30, 100, 5);
        QCOMPARE(p.Points, (Points { 0, 112, 35, 112, 35 }));
        QVERIFY(p.HasStarted());
        QCOMPARE(p.pHPOS, 100);
        QCOMPARE(p.pVPOS, 5.0);
        QVERIFY(!p.PointsAdjusted);
        // The drag passes no offsets, so those kept from the press are used: 20 + 100 = 120 and 40
        // + 5 = 45.
        p.MouseDrag(20, 40);
        QCOMPARE(p.Points, (Points { 0, 112, 35, 120, 45 }));
        QVERIFY(p.PointsAdjusted);

        // Once the polygon is selected, building is over: a press neither appends points nor
        // replaces the stored offsets.
        p.Selected = true;
        p.MouseDown(1, 2, 3, 4);
        QCOMPARE(p.Points, (Points { 0, 112, 35, 120, 45 }));
        QCOMPARE(p.pHPOS, 100);
    }

    // The canvas's building clicks: press and release at A, rubber band to B, press at B, band to E, press
    // at E, band to F, double-click at F.
    void buildingAndClosingLikeTheCanvas()
    {
        const QPoint a(10, 10), b(110, 10), e(110, 90), f(10, 90);
        sPolygon p;
        p.MouseDown(a.x(), a.y(), 0, 0);
        p.MouseDown(a.x(), a.y(), 0, 0); // the release of the first press
        for (const QPoint& next : { b, e, f }) {
            p.MouseDrag(next.x(), next.y());
            p.MouseDown(next.x(), next.y(), 0, 0);
        }
        p.MouseDown(f.x(), f.y(), 0, 0); // second click of the double-click
        // Six presses at two points each make 12. Each drag moves the last copy on to the next
        // corner, which leaves A three times, B and E twice each and F five times.
        QCOMPARE(p.NumberOfPoints(), 12);
        QVERIFY(!p.isClosed());
        // Closing does the clean-up and also selects the polygon, so that later presses add
        // nothing.
        p.setClosed(true);
        QCOMPARE(p.Points, (Points { 0, 10, 10, 110, 10, 110, 90, 10, 90 }));
        QVERIFY(p.isClosed());
        QVERIFY(p.Selected);
    }

    void clearArtefacts_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // These are the twelve points that the canvas's clicks leave behind in the test above.
        QTest::newRow("clicks of a built polygon") << "AAABBEEFFFFF"
                                                   << "ABEF";
        // B has A on both sides, so going to B and back encloses nothing; B goes together with one
        // of the two A's.
        QTest::newRow("out-and-back spike") << "PABAQ"
                                            << "PAQ";
        QTest::newRow("last equals first") << "ABCA"
                                           << "ABC";
        // Three or more equal points collapse to none, whereas exactly two are left as they are,
        // as the row "two equal points kept" shows.
        QTest::newRow("three equal points") << "AAA"
                                            << "";
        QTest::newRow("five equal points") << "AAAAA"
                                           << "";
        QTest::newRow("two equal points kept") << "AA"
                                               << "AA";
        QTest::newRow("clean list unchanged") << "ABCD"
                                              << "ABCD";
        // The last B is followed by A at the ring start. C lies between two B's, so C and one B go
        // and two points remain.
        QTest::newRow("spike across the ring start") << "ABCB"
                                                     << "AB";
        QTest::newRow("repeats around the ring") << "AABCCA"
                                                 << "ABC";
    }
    void clearArtefacts()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        sPolygon p = fromLetters(before);
        // The clean-up is reached through setClosed, not called by itself.
        p.setClosed(true);
        QCOMPARE(letters(p), after);
        QVERIFY(p.isClosed());
        // The list must shrink with the points: two values for each one left plus the placeholder,
        // so 9 for ABEF and 1 for an empty result.
        QCOMPARE(p.Points.size(), size_t(2 * after.size() + 1));
    }

    void removePointOutOfRange()
    {
        sPolygon p = fromLetters("ABC");
        // A number past the end takes away the last point and 0 the first, while -1 changes
        // nothing.
        p.RemovePoint(7);
        QCOMPARE(letters(p), QStringLiteral("AB"));
        p.RemovePoint(0);
        QCOMPARE(letters(p), QStringLiteral("B"));
        p.RemovePoint(-1);
        QCOMPARE(letters(p), QStringLiteral("B"));
        p.RemovePoint(1);
        // The previous call removed the last remaining point; this one finds none and must spare
        // the placeholder.
        p.RemovePoint(1);
        QCOMPARE(p.Points, Points { 0 });
    }

    void navigationWraps_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("before");
        // With four points the ring joins 4 to 1. Numbers outside 1 to 4 still give a usable
        // neighbour: the next is 1 and the one before is 4, for -3 as well as for 6.
        QTest::newRow("last") << 4 << 1 << 3;
        QTest::newRow("first") << 1 << 2 << 4;
        QTest::newRow("zero") << 0 << 1 << 4;
        QTest::newRow("beyond") << 6 << 1 << 4;
        QTest::newRow("just beyond") << 5 << 1 << 4;
        QTest::newRow("middle") << 2 << 3 << 1;
        QTest::newRow("negative") << -3 << 1 << 4;
    }
    void navigationWraps()
    {
        QFETCH(int, k);
        QFETCH(int, next);
        QFETCH(int, before);
        const sPolygon p = fromLetters("ABCD");
        QCOMPARE(p.NextPointAfter(k), next);
        QCOMPARE(p.PointBefore(k), before);
    }

    void inHandle_data()
    {
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<int>("handle");
        // Points (0, 0), (100, 100), (105, 100): the handle of point k is 2k - 1.
        QTest::newRow("8 away on both axes") << QPoint(-8, 8) << 1;
        QTest::newRow("9 away on x") << QPoint(-9, 0) << 0;
        QTest::newRow("9 away on y") << QPoint(0, 9) << 0;
        // The third point is nearer, 2 away against 3, but the search stops at the first point in
        // reach: point 2, handle 3.
        QTest::newRow("two in reach: the earlier") << QPoint(103, 100) << 3;
        QTest::newRow("only the third in reach") << QPoint(113, 100) << 5;
    }
    void inHandle()
    {
        QFETCH(QPoint, probe);
        QFETCH(int, handle);
        sPolygon p = polygon({ { 0, 0 }, { 100, 100 }, { 105, 100 } });
        // No result here equals 42, so the last comparison proves that InHandle overwrites the
        // field even on a miss, with 0.
        p.DraggingHandle = 42;
        QCOMPARE(p.InHandle(probe.x(), probe.y()), handle);
        QCOMPARE(p.DraggingHandle, handle);
    }

    void unpairedLastValueIsProbedAsItsOwnY()
    {
        sPolygon p = polygon({ { 0, 0 } });
        p.Points.push_back(50);
        QCOMPARE(p.NumberOfPoints(), 1);
        // The lone 50 sits at index 3 with no y after it. It does not count as a point, yet it
        // answers as (50, 50) with its own index as the handle.
        QCOMPARE(p.InHandle(50, 50), 3);
    }

    void inBoundsOfASquare_data()
    {
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("inside");
        QTest::newRow("centre") << QPoint(50, 50) << true;
        // Sides are half open: the left and top ones belong to the square, the right and bottom
        // ones do not. The probes sit mid-side, 50 from the nearest corners, so no handle can turn
        // a miss into a hit.
        QTest::newRow("left side") << QPoint(0, 50) << true;
        QTest::newRow("top side") << QPoint(50, 0) << true;
        QTest::newRow("right side") << QPoint(100, 50) << false;
        QTest::newRow("bottom side") << QPoint(50, 100) << false;
        QTest::newRow("beyond the right side") << QPoint(109, 50) << false;
        // Outside the square but 8 from the corner (100, 100) on both axes, so the handle makes it
        // a hit.
        QTest::newRow("in a corner's handle") << QPoint(108, 108) << true;
        QTest::newRow("left of the square") << QPoint(-20, 50) << false;
    }
    void inBoundsOfASquare()
    {
        QFETCH(QPoint, probe);
        QFETCH(bool, inside);
        sPolygon p = polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
        QCOMPARE(p.InBounds(probe.x(), probe.y()), inside);
        // An unclosed polygon is tested with its closing edge all the same.
        QVERIFY(!p.isClosed());
    }

    void inBoundsConsultsHandlesOnlyWhenOutside()
    {
        sPolygon p = polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
        p.DraggingHandle = 42;
        // (4, 4) is inside and also within reach of point 1. The untouched 42 shows that the
        // inside test answered first and the handles were never asked.
        QVERIFY(p.InBounds(4, 4));
        QCOMPARE(p.DraggingHandle, 42);
        QVERIFY(p.InBounds(104, 104));
        // (104, 104) is outside and near point 3, whose handle is 2 * 3 - 1 = 5.
        QCOMPARE(p.DraggingHandle, 5);
        QVERIFY(!p.InBounds(300, 300));
        QCOMPARE(p.DraggingHandle, 0);

        sPolygon single = polygon({ { 10, 10 } });
        QVERIFY(!single.InBounds(10, 10)); // fewer than two points: never hit
    }

    // A large picture at 800 %: edge products beyond 2^31 must not overflow.
    void inBoundsWithLargeCoordinates()
    {
        // The area holds the points with y greater than x. A product such as 60000 * 59000 =
        // 3,540,000,000 exceeds the 2,147,483,647 a signed 32-bit value can hold.
        sPolygon p = polygon({ { 0, 0 }, { 60000, 60000 }, { 0, 60000 } });
        QVERIFY(p.InBounds(30000, 59000));
        QVERIFY(!p.InBounds(59000, 30000));
        QVERIFY(p.InBounds(100, 59999));
        QVERIFY(!p.InBounds(59999, 100));
    }

    // The hit test walks the edges and the handles in one pass; it must answer as the even-odd rule over
    // the edges from each point to the next, followed by InHandle, would.
    void inBoundsAgreesWithEdgesThenHandles()
    {
        // The fixed seed repeats the same polygons and probes on every run, so a failure can be
        // reproduced.
        QRandomGenerator rng(5);
        for (int round = 0; round < 300; ++round) {
            QList<QPoint> points;
            // The upper bound is exclusive: 2 to 11 points.
            const int n = rng.bounded(2, 12);
            for (int k = 0; k < n; ++k)
                points.append(QPoint(rng.bounded(0, 100), rng.bounded(0, 100)));
            sPolygon p = polygon(points);
            if (round % 3 == 0)
                p.Points.push_back(rng.bounded(0, 100)); // an unpaired last value
            for (int probe = 0; probe < 60; ++probe) {
                const int x = rng.bounded(-20, 120), y = rng.bounded(-20, 120);
                bool inside = false;
                for (int i = 1; i <= p.NumberOfPoints(); ++i) {
                    const int j = p.NextPointAfter(i);
                    const double xi = p.Points[2 * i - 1], yi = p.Points[2 * i];
                    const double xj = p.Points[2 * j - 1], yj = p.Points[2 * j];
                    // Taking the lower end of an edge and leaving out its upper end counts a
                    // corner shared by two edges once on a passing row. It also skips level edges,
                    // so the division below never meets yj - yi = 0.
                    if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
                        // Counts the edges crossed to the right of the probe; an odd number means
                        // inside.
                        if (x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                            inside = !inside;
                    }
                }
                // InHandle writes to the object it is called on, so the expected answer is worked
                // out on a copy.
                sPolygon reference = p;
                reference.DraggingHandle = 77;
                // When inside is true, the short circuit skips InHandle and the copy keeps 77.
                // Comparing the two DraggingHandle values therefore also checks that InBounds
                // leaves the field alone for inside probes.
                const bool expected = inside || reference.InHandle(x, y) > 0;
                p.DraggingHandle = 77;
                QCOMPARE(p.InBounds(x, y), expected);
                QCOMPARE(p.DraggingHandle, reference.DraggingHandle);
            }
        }
    }

    // The quick rejection outside the points' box must follow points written straight into the list.
    void inBoundsFollowsPointsChangedInPlace()
    {
        sPolygon p = polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 } });
        // Asked before the change on purpose: a box remembered from this call would wrongly reject
        // the same probe after it.
        QVERIFY(!p.InBounds(500, 50));
        p.Points[3] = 1000; // point 2 moves right, the list keeps its size
        // Point 2 is now (1000, 0). On row 50 the sides are crossed at x = 50 and x = 550, so 500
        // is inside; after the move by 1000 the span is 1050 to 1550.
        QVERIFY(p.InBounds(500, 50));
        p.MoveBy(1000, 0);
        QVERIFY(!p.InBounds(500, 50));
        QVERIFY(p.InBounds(1500, 50));
        p.Points.push_back(1550); // an unpaired last value reaches its handle as (1550, 1550)
        QVERIFY(p.InBounds(1555, 1545));
        // The list held 7 values, so the pushed one has index 7, which is its handle.
        QCOMPARE(p.DraggingHandle, 7);
    }

    void moveWholeShowsTheNewEdges()
    {
        sPolygon p = polygon({ { 10, 10 }, { 120, 45 }, { 30, 80 } });
        TestSupport::input().pointer = QPoint(9, 8);
        // Handle 0 stands for no single point, so the whole polygon moves.
        p.DraggingHandle = 0;
        p.MoveObject(5, -3);
        QCOMPARE(p.Points, (Points { 0, 15, 7, 125, 42, 35, 77 }));
        QVERIFY(!p.PointsAdjusted);
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        // The read-out gives the smallest x and y after the move, 10 + 5 = 15 and 10 - 3 = 7, and
        // the tag is placed at the pointer's x.
        QCOMPARE(TestSupport::helpTags().shown.last().text, QStringLiteral("Left: 15 Top: 7"));
        QCOMPARE(TestSupport::helpTags().shown.last().x, 9);
    }

    void moveOnePointShowsItsPosition()
    {
        sPolygon p = polygon({ { 10, 10 }, { 115, 48 }, { 30, 80 } });
        // Handle 3 is point 2, which goes from (115, 48) to (120, 45). Only a single-point move
        // sets PointsAdjusted; the whole move above leaves it false.
        p.DraggingHandle = 3;
        p.MoveObject(5, -3);
        QCOMPARE(p.Points, (Points { 0, 10, 10, 120, 45, 30, 80 }));
        QVERIFY(p.PointsAdjusted);
        QCOMPARE(TestSupport::helpTags().shown.last().text, QStringLiteral("X: 120 Y: 45"));

        // A handle that names no full point is ignored rather than written past the list.
        p.PointsAdjusted = false;
        // Three points fill indices 0 to 6, so handle 7 would be the first index past the end.
        p.DraggingHandle = 7;
        p.MoveObject(1, 1);
        p.AdjustPoint(-1, 1, 1);
        QCOMPARE(p.Points, (Points { 0, 10, 10, 120, 45, 30, 80 }));
        QVERIFY(!p.PointsAdjusted);
    }

    void boundsAndDrawArea()
    {
        sPolygon p = polygon({ { 30, -5 }, { -10, 40 }, { 70, 12 } });
        QCOMPARE(
            QList<int>({ p.LeftEdge(), p.TopEdge(), p.RightEdge(), p.BottomEdge() }), QList<int>({ -10, -5, 70, 40 }));
        QCOMPARE(p.XCenter(), 30);
        QCOMPARE(p.YCenter(), 18); // 17.5, half away from zero
        QVERIFY(!p.InDrawArea(70, 0, 200, 200)); // touches the area's left side only
        // One unit further left and the polygon's right edge, 70, lies past the area's left side,
        // 69; an overlap needs more than equal edges.
        QVERIFY(p.InDrawArea(69, 0, 200, 200));
        QVERIFY(!p.InDrawArea(-100, 40, 200, 200));
        // Local points are counted from the left and top edges, -10 and -5: (30, -5) becomes (40,
        // 0). GetAdjustedPoints takes away the given offset instead, so the same point becomes
        // (20, -25). The placeholder is not shifted in either.
        QCOMPARE(p.GetLocalPoints(), (Points { 0, 40, 0, 0, 45, 80, 17 }));
        QCOMPARE(p.GetAdjustedPoints(10, 20), (Points { 0, 20, -25, -20, 20, 60, -8 }));
    }

    void zoom_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<double>("from");
        QTest::addColumn<QList<double>>("zooms");
        QTest::addColumn<QList<QPoint>>("expected");
        const QList<QPoint> two { { 5, 7 }, { 11, -3 } };
        QTest::newRow("1 to 2") << two << 1.0 << QList<double> { 2.0 } << QList<QPoint> { { 10, 14 }, { 22, -6 } };
        QTest::newRow("1 to 2 to 1") << two << 1.0 << QList<double> { 2.0, 1.0 } << two;
        // At 0.05 the 13 becomes 0.65 and rounds to 1, so scaling on from rounded points could not
        // bring 13 back. The exact return needs the positions from before the rounding.
        QTest::newRow("1 to a quarter and odd zooms back to 1")
            << QList<QPoint> { { 13, 17 }, { 101, 9 }, { 57, 83 } } << 1.0 << QList<double> { 0.25, 0.33, 0.05, 1.0 }
            << QList<QPoint> { { 13, 17 }, { 101, 9 }, { 57, 83 } };
        // Starting at zoom 3, the points are first brought to zoom 1 and rounded: 10 / 3 gives 3
        // and 20 / 3 gives 7.
        QTest::newRow("3 to 1 loses precision") << QList<QPoint> { { 10, 10 }, { 20, 20 } } << 3.0
                                                << QList<double> { 1.0 } << QList<QPoint> { { 3, 3 }, { 7, 7 } };
        // Even an unchanged zoom goes by way of the rounded points at zoom 1: 10 becomes 3 and
        // then 9, 20 becomes 7 and then 21.
        QTest::newRow("3 to 3 moves a point") << QList<QPoint> { { 10, 10 }, { 20, 20 } } << 3.0
                                              << QList<double> { 3.0 } << QList<QPoint> { { 9, 9 }, { 21, 21 } };
        QTest::newRow("halves away from zero") << QList<QPoint> { { 5, -5 }, { 1, -1 } } << 1.0 << QList<double> { 0.5 }
                                               << QList<QPoint> { { 3, -3 }, { 1, -1 } };
        // Only the coordinates are left alone; the zoom factor still becomes 4.0 and
        // PointsAdjusted is still set.
        QTest::newRow("one point is never scaled")
            << QList<QPoint> { { 5, 7 } } << 1.0 << QList<double> { 4.0 } << QList<QPoint> { { 5, 7 } };
        QTest::newRow("zero zoom refused") << two << 1.0 << QList<double> { 0.0, 2.0, 1.0 } << two;
    }
    void zoom()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(double, from);
        QFETCH(QList<double>, zooms);
        QFETCH(QList<QPoint>, expected);
        sPolygon p = polygon(points);
        // Written directly, so the points count as already being at this zoom and are not scaled.
        p.pZoom = from;
        for (double z : zooms)
            p.SetZoom(z);
        QCOMPARE(p.pZoom, zooms.last() > 0.0 ? zooms.last() : from);
        QCOMPARE(p.Points, polygon(expected).Points);
        QVERIFY(p.PointsAdjusted);
    }

    void scalePolyKeepsPlaceholderAndUnpairedValue()
    {
        Points list { 9, 10, 20, 30, 40, 7 };
        // Scales in place and returns the same list. Only the full pairs (10, 20) and (30, 40) are
        // halved; the leading 9 and the unpaired 7 stay.
        Points& same = sPolygon::ScalePoly(0.5, list);
        QCOMPARE(&same, &list);
        QCOMPARE(list, (Points { 9, 5, 10, 15, 20, 7 }));
    }

    void defaultSizeMakesATriangle()
    {
        sPolygon p;
        p.MouseDown(10, 10, 0, 0);
        // The press left (10, 10) twice. The first copy stays, the second gives way to a point 100
        // to the right, and a third follows 100 further right and 100 down.
        p.SetDefaultSize();
        QCOMPARE(p.Points, (Points { 0, 10, 10, 110, 10, 210, 110 }));
        QVERIFY(!p.isClosed());

        sPolygon empty;
        empty.SetDefaultSize(); // nothing to grow from
        QCOMPARE(empty.Points, Points { 0 });
    }

    void pointAccessByHandle()
    {
        sPolygon p = polygon({ { 1, 2 }, { 3, 4 } });
        int32_t x = 0, y = 0;
        p.GetPointXY(3, x, y);
        QCOMPARE(QPoint(x, y), QPoint(3, 4));
        // Handle 5 lies past a list of five values, so both outputs get -1000000 in place of a
        // position.
        p.GetPointXY(5, x, y);
        QCOMPARE(QPoint(x, y), QPoint(-1000000, -1000000));
        p.SetPolyPoint(3, 30, 40);
        QCOMPARE(p.Points, (Points { 0, 1, 2, 30, 40 }));
        p.SetPolyPoint(5, 9, 9);
        p.SetPolyPoint(4, 9, 9); // the last index: no y to write
        QCOMPARE(p.Points, (Points { 0, 1, 2, 30, 40 }));
        // Setting a point by handle does not mark the polygon as adjusted, unlike dragging one.
        QVERIFY(!p.PointsAdjusted);
    }

    void distanceToPoint()
    {
        const sPolygon p = polygon({ { 1, 2 }, { 10, 10 } });
        // The differences are 3 and 4, so the distance is 5. A point number past the end gives
        // 0.0, the same as a probe exactly on a point.
        QCOMPARE(p.DistanceToPoint(2, 13, 14), 5.0);
        QCOMPARE(p.DistanceToPoint(3, 13, 14), 0.0);
    }

    void mouseMoveAsksForTheFourWayCursor()
    {
        struct Recorder final : ShapeCursor::Handler {
            explicit Recorder(QList<Qt::CursorShape>& asked)
                : asked(asked)
            {
            }
            void apply(Qt::CursorShape shape) override { asked.append(shape); }
            QList<Qt::CursorShape>& asked;
        };
        QList<Qt::CursorShape> asked;
        // The recorder is handed over to the service, so it writes to a list outside itself that
        // can still be read once it has been replaced.
        Service<ShapeCursor::Handler>::install(std::make_unique<Recorder>(asked));
        sPolygon p;
        p.MouseMove(1, 2);
        // The recorder refers to a local list, so it is taken out before the function ends and
        // before the comparison, which returns early when it fails.
        Service<ShapeCursor::Handler>::install(nullptr);
        p.MouseMove(1, 2); // no handler: dropped
        QCOMPARE(asked, QList<Qt::CursorShape> { Qt::SizeAllCursor });
    }

    void identity()
    {
        sPolygon p;
        // The two names differ in case, so they cannot stand in for each other in an exact
        // comparison.
        QCOMPARE(p.ShapeType(), QStringLiteral("POLY"));
        QCOMPARE(p.GetShapeTypeForHTML(), QStringLiteral("poly"));
        // The box setters do nothing, so guide snapping leaves a polygon where it is.
        sPolygon q = polygon({ { 1, 2 }, { 3, 4 } });
        q.SetLeft(50);
        q.SetTop(50);
        q.SetWidth(50);
        q.SetHeight(50);
        QCOMPARE(q.Points, (Points { 0, 1, 2, 3, 4 }));
    }
};

PW_TEST_MAIN(tst_sPolygon)
#include "tst_sPolygon.moc"
