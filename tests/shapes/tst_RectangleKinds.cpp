// The rectangle, oval and circle kinds: their hit tests (bounds or handle), their identity codes and their
// answers to the canvas's questions about an unfinished polygon.
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <cmath>

class tst_RectangleKinds : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void inBounds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hit");
        const QList<int> square { 10, 10, 100, 100 };
        QTest::newRow("rect top-left corner") << "RECT" << square << QPoint(10, 10) << true;
        QTest::newRow("rect right edge inclusive") << "RECT" << square << QPoint(110, 80) << true;
        QTest::newRow("rect one past the right edge") << "RECT" << square << QPoint(111, 80) << false;
        QTest::newRow("rect bottom edge inclusive") << "RECT" << square << QPoint(40, 110) << true;
        QTest::newRow("rect one past the bottom edge") << "RECT" << square << QPoint(40, 111) << false;

        const QList<int> wide { 0, 0, 100, 50 };
        QTest::newRow("rect inside the corner") << "RECT" << wide << QPoint(12, 4) << true;
        QTest::newRow("oval misses the corner") << "OVAL" << wide << QPoint(12, 4) << false;
        QTest::newRow("rect centre") << "RECT" << wide << QPoint(50, 25) << true;
        QTest::newRow("oval centre") << "OVAL" << wide << QPoint(50, 25) << true;
        QTest::newRow("oval end of the major axis is in a handle") << "OVAL" << wide << QPoint(100, 25) << true;
        QTest::newRow("oval near the end of the major axis") << "OVAL" << wide << QPoint(90, 25) << true;
        QTest::newRow("oval outside beyond the handles")
            << "OVAL" << QList<int> { 0, 0, 200, 50 } << QPoint(30, 45) << false;

        // Tall: the major axis is vertical. Swapping width and height mirrors the region.
        const QList<int> tall { 0, 0, 50, 100 };
        QTest::newRow("tall oval near the top") << "OVAL" << tall << QPoint(25, 2) << true;
        QTest::newRow("tall oval at the side") << "OVAL" << tall << QPoint(2, 50) << true;
        QTest::newRow("tall oval mirrored corner") << "OVAL" << tall << QPoint(4, 12) << false;
        QTest::newRow("wide oval side of the minor axis") << "OVAL" << wide << QPoint(50, 2) << true;

        const QList<int> circle { 0, 0, 60, 60 };
        QTest::newRow("circle 29.7 from the centre") << "CIRC" << circle << QPoint(51, 51) << true;
        QTest::newRow("circle 32 from the centre") << "CIRC" << circle << QPoint(55, 10) << false;
        QTest::newRow("circle on the circle is outside")
            << "CIRC" << QList<int> { 0, 0, 200, 200 } << QPoint(160, 180) << false;
        QTest::newRow("circle just inside") << "CIRC" << QList<int> { 0, 0, 200, 200 } << QPoint(160, 179) << true;

        // A corner's handle box reaches 7 pixels beyond the bounds, selected or not.
        for (const char* kind : { "RECT", "OVAL", "CIRC" }) {
            QTest::addRow("%s corner handle", kind) << kind << QList<int> { 20, 20, 60, 60 } << QPoint(13, 13) << true;
            QTest::addRow("%s beyond the handle", kind)
                << kind << QList<int> { 20, 20, 60, 60 } << QPoint(12, 13) << false;
            // A zero-size shape has no inside; only its handles hit.
            QTest::addRow("%s zero size, in a handle", kind)
                << kind << QList<int> { 50, 50, 0, 0 } << QPoint(57, 57) << true;
            QTest::addRow("%s zero size, beyond", kind)
                << kind << QList<int> { 50, 50, 0, 0 } << QPoint(50, 58) << false;
            // While a box is inside out only the handles hit.
            QTest::addRow("%s inside out, middle", kind)
                << kind << QList<int> { 100, 100, -60, -60 } << QPoint(70, 70) << false;
            QTest::addRow("%s inside out, handle", kind)
                << kind << QList<int> { 100, 100, -60, -60 } << QPoint(40, 40) << true;
        }
        QTest::newRow("zero-width oval has no inside")
            << "OVAL" << QList<int> { 50, 50, 0, 100 } << QPoint(50, 75) << false;
        QTest::newRow("zero-width rectangle is hit on its line (edges inclusive)")
            << "RECT" << QList<int> { 50, 50, 0, 100 } << QPoint(50, 75) << true;
    }
    void inBounds()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, bounds);
        QFETCH(QPoint, point);
        QFETCH(bool, hit);
        auto s = TestSupport::newBox(kind, bounds[0], bounds[1], bounds[2], bounds[3]);
        QCOMPARE(s->InBounds(point.x(), point.y()), hit);
    }

    // The ellipse test skips points outside the box the extents span; it must answer as the sum of the
    // distances to the foci would, for inside-out and flat boxes too.
    void ellipseAgreesWithTheFoci()
    {
        QRandomGenerator rng(3);
        sOval o;
        for (int i = 0; i < 20000; ++i) {
            o.left = rng.bounded(-40, 40);
            o.top = rng.bounded(-40, 40);
            o.width = rng.bounded(-80, 80);
            o.height = rng.bounded(-80, 80);
            const int x = rng.bounded(-130, 130), y = rng.bounded(-130, 130);
            const double dx = x - o.left, dy = y - o.top, w = o.width, h = o.height;
            const double f = std::sqrt(std::abs(std::pow(w, 2.0) - std::pow(h, 2.0)));
            auto distance = [](double a, double b) { return std::sqrt(a * a + b * b); };
            bool inside;
            if (o.width < o.height)
                inside = distance(dx - w / 2, dy - (h / 2 + f / 2)) + distance(dx - w / 2, dy - (h / 2 - f / 2)) < h;
            else
                inside = distance(dx - (w / 2 + f / 2), dy - h / 2) + distance(dx - (w / 2 - f / 2), dy - h / 2) < w;
            sOval reference = o;
            const bool expected = inside || reference.InHandle(x, y) > 0;
            QCOMPARE(o.InBounds(x, y), expected);
        }
    }

    // The rectangle asks its handles first, the ellipse only for points outside it; either way the handle
    // found is left in DraggingHandle.
    void hitTestRecordsTheHandle()
    {
        sRectangle r;
        r.width = r.height = 100;
        r.DraggingHandle = 9;
        QVERIFY(r.InBounds(50, 50));
        QCOMPARE(r.DraggingHandle, 0);
        QVERIFY(r.InBounds(100, 100));
        QCOMPARE(r.DraggingHandle, 4);

        sOval o;
        o.width = o.height = 100;
        o.DraggingHandle = 9;
        QVERIFY(o.InBounds(50, 50));
        QCOMPARE(o.DraggingHandle, 9);
        QVERIFY(o.InBounds(100, 100));
        QCOMPARE(o.DraggingHandle, 4);
    }

    void identity_data()
    {
        QTest::addColumn<QString>("kind"); // the kind's type code
        QTest::addColumn<QString>("htmlType");
        QTest::newRow("rect") << "RECT"
                              << "rect";
        QTest::newRow("oval") << "OVAL"
                              << "";
        QTest::newRow("circle") << "CIRC"
                                << "circle";
    }
    void identity()
    {
        QFETCH(QString, kind);
        QFETCH(QString, htmlType);
        auto s = TestSupport::newBox(kind, 0, 0, 0, 0);
        QCOMPARE(s->ShapeType(), kind);
        QCOMPARE(s->GetShapeTypeForHTML(), htmlType);
        QCOMPARE(s->transportType(), 0);
        // Complete after one drag: never an unfinished polygon, closing changes nothing.
        QVERIFY(!s->HasStarted());
        s->setClosed(true);
        QVERIFY(!s->isClosed());
    }
};

PW_TEST_MAIN(tst_RectangleKinds)
#include "tst_RectangleKinds.moc"
