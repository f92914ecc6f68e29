// The rectangle, oval and circle kinds: their hit tests (bounds or handle), their identity codes and their
// answers to the canvas's questions about an unfinished polygon.
#include "shapes/sCircle.h"
#include "shapes/sOval.h"
#include "shapes/sRectangle.h"
#include "support/TestMain.h"

namespace {

std::unique_ptr<sCommonRect> make(const QString& kind)
{
    if (kind == u"circle")
        return std::make_unique<sCircle>();
    if (kind == u"oval")
        return std::make_unique<sOval>();
    return std::make_unique<sRectangle>();
}

}

class tst_RectangleKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inBounds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hit");
        const QList<int> square { 10, 10, 100, 100 };
        QTest::newRow("rect top-left corner") << "rect" << square << QPoint(10, 10) << true;
        QTest::newRow("rect right edge inclusive") << "rect" << square << QPoint(110, 80) << true;
        QTest::newRow("rect one past the right edge") << "rect" << square << QPoint(111, 80) << false;
        QTest::newRow("rect bottom edge inclusive") << "rect" << square << QPoint(40, 110) << true;
        QTest::newRow("rect one past the bottom edge") << "rect" << square << QPoint(40, 111) << false;

        const QList<int> wide { 0, 0, 100, 50 };
        QTest::newRow("rect inside the corner") << "rect" << wide << QPoint(12, 4) << true;
        QTest::newRow("oval misses the corner") << "oval" << wide << QPoint(12, 4) << false;
        QTest::newRow("rect centre") << "rect" << wide << QPoint(50, 25) << true;
        QTest::newRow("oval centre") << "oval" << wide << QPoint(50, 25) << true;
        QTest::newRow("oval end of the major axis is in a handle") << "oval" << wide << QPoint(100, 25) << true;
        QTest::newRow("oval near the end of the major axis") << "oval" << wide << QPoint(90, 25) << true;
        QTest::newRow("oval outside beyond the handles")
            << "oval" << QList<int> { 0, 0, 200, 50 } << QPoint(30, 45) << false;

        // Tall: the major axis is vertical. Swapping width and height mirrors the region.
        const QList<int> tall { 0, 0, 50, 100 };
        QTest::newRow("tall oval near the top") << "oval" << tall << QPoint(25, 2) << true;
        QTest::newRow("tall oval at the side") << "oval" << tall << QPoint(2, 50) << true;
        QTest::newRow("tall oval mirrored corner") << "oval" << tall << QPoint(4, 12) << false;
        QTest::newRow("wide oval side of the minor axis") << "oval" << wide << QPoint(50, 2) << true;

        const QList<int> circle { 0, 0, 60, 60 };
        QTest::newRow("circle 29.7 from the centre") << "circle" << circle << QPoint(51, 51) << true;
        QTest::newRow("circle 32 from the centre") << "circle" << circle << QPoint(55, 10) << false;
        QTest::newRow("circle on the circle is outside")
            << "circle" << QList<int> { 0, 0, 200, 200 } << QPoint(160, 180) << false;
        QTest::newRow("circle just inside") << "circle" << QList<int> { 0, 0, 200, 200 } << QPoint(160, 179) << true;

        // A corner's handle box reaches 7 pixels beyond the bounds, selected or not.
        for (const char* kind : { "rect", "oval", "circle" }) {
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
            << "oval" << QList<int> { 50, 50, 0, 100 } << QPoint(50, 75) << false;
        QTest::newRow("zero-width rectangle is hit on its line (edges inclusive)")
            << "rect" << QList<int> { 50, 50, 0, 100 } << QPoint(50, 75) << true;
    }
    void inBounds()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, bounds);
        QFETCH(QPoint, point);
        QFETCH(bool, hit);
        auto s = make(kind);
        s->left = bounds[0];
        s->top = bounds[1];
        s->width = bounds[2];
        s->height = bounds[3];
        QCOMPARE(s->InBounds(point.x(), point.y()), hit);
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
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("htmlType");
        QTest::newRow("rect") << "rect"
                              << "RECT"
                              << "rect";
        QTest::newRow("oval") << "oval"
                              << "OVAL"
                              << "";
        QTest::newRow("circle") << "circle"
                                << "CIRC"
                                << "circle";
    }
    void identity()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, htmlType);
        auto s = make(kind);
        QCOMPARE(s->ShapeType(), type);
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
