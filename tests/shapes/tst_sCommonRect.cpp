// The rectangle family's box: drawing out with the size tag, moving and resizing by handle with the Shift
// constraint, the handle hit boxes, normalising, zoom round trips and the visible-area test.
#include "shapes/sCircle.h"
#include "shapes/sOval.h"
#include "shapes/sRectangle.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <limits>

namespace {

std::unique_ptr<sCommonRect> make(const QString& kind)
{
    if (kind == u"circle")
        return std::make_unique<sCircle>();
    if (kind == u"oval")
        return std::make_unique<sOval>();
    return std::make_unique<sRectangle>();
}

void setBox(sCommonRect& s, int32_t left, int32_t top, int32_t width, int32_t height)
{
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
}

QList<int> box(const sCommonRect& s)
{
    return { s.left, s.top, s.width, s.height };
}

}

class tst_sCommonRect : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { TestSupport::installFakes(); }

    void drawingOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("dragTo");
        QTest::addColumn<QList<int>>("dragged"); // left, top, width, height after the drag
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<int>>("released");
        QTest::newRow("rectangle up and left") << "rect" << false << QPoint(10, 20) << QList<int> { 130, 40, -20, -20 }
                                               << "Width: 20 Height: 20" << QList<int> { 110, 20, 20, 20 };
        QTest::newRow("oval up and left") << "oval" << false << QPoint(10, 20) << QList<int> { 130, 40, -20, -20 }
                                          << "Width: 20 Height: 20" << QList<int> { 110, 20, 20, 20 };
        QTest::newRow("circle stays right of the press")
            << "circle" << false << QPoint(10, 20) << QList<int> { 130, 40, 20, -20 } << "Width: 20 Height: 20"
            << QList<int> { 130, 20, 20, 20 };
        QTest::newRow("shift makes it square") << "rect" << true << QPoint(200, 60) << QList<int> { 130, 40, 20, 20 }
                                               << "Width: 20 Height: 20" << QList<int> { 130, 40, 20, 20 };
        QTest::newRow("circle ends square") << "circle" << false << QPoint(200, 100) << QList<int> { 130, 40, 60, 60 }
                                            << "Width: 60 Height: 60" << QList<int> { 130, 40, 60, 60 };
        QTest::newRow("rectangle down and right")
            << "rect" << false << QPoint(200, 100) << QList<int> { 130, 40, 170, 60 } << "Width: 170 Height: 60"
            << QList<int> { 130, 40, 170, 60 };
    }
    void drawingOut()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shift);
        QFETCH(QPoint, dragTo);
        QFETCH(QList<int>, dragged);
        QFETCH(QString, tag);
        QFETCH(QList<int>, released);
        auto s = make(kind);
        TestSupport::input().shift = shift;
        TestSupport::input().pointer = QPoint(700, 500);

        s->MouseDown(30, 40, 100, 0);
        QCOMPARE(s->left, 130);
        QCOMPARE(s->top, 40);
        QCOMPARE(s->pHPOS, 100);
        QCOMPARE(s->pVPOS, 0.0);

        s->MouseDrag(dragTo.x(), dragTo.y());
        QCOMPARE(box(*s), dragged);
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        QCOMPARE(TestSupport::helpTags().shown.last().text, tag);
        QCOMPARE(TestSupport::helpTags().shown.last().x, 700); // at the pointer, not at the drag point
        QCOMPARE(TestSupport::helpTags().shown.last().y, 500);

        s->MouseUp(dragTo.x(), dragTo.y());
        QCOMPARE(box(*s), released);
        QCOMPARE(TestSupport::helpTags().hides, 0); // the canvas hides the tag, not the shape
    }

    void draggingUsesTheScrollOffsetsOfThePress()
    {
        sRectangle r;
        r.MouseDown(10, 10, 50, 30);
        r.MouseDrag(40, 20);
        QCOMPARE(box(r), (QList<int> { 60, 40, 30, 10 }));
    }

    void pressOnASelectedShapeOnlyRecordsThePoint()
    {
        sRectangle r;
        setBox(r, 10, 10, 100, 50);
        r.pHPOS = 7;
        r.pVPOS = 3.0;
        r.Selected = true;
        r.MouseDown(44, 55, 100, 200);
        QCOMPARE(box(r), (QList<int> { 10, 10, 100, 50 }));
        QCOMPARE(r.mLastX, 44);
        QCOMPARE(r.mLastY, 55);
        QCOMPARE(r.pHPOS, 7);
        QCOMPARE(r.pVPOS, 3.0);
    }

    void moveObject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QList<int>>("expected");
        const QPoint d(5, 3);
        // From the box (10, 10, 100, 50).
        QTest::newRow("0 moves") << "rect" << 0 << false << d << QList<int> { 15, 13, 100, 50 };
        QTest::newRow("0 moves with shift") << "rect" << 0 << true << d << QList<int> { 15, 13, 100, 50 };
        QTest::newRow("0 moves a circle freely") << "circle" << 0 << false << d << QList<int> { 15, 13, 100, 50 };
        QTest::newRow("1") << "rect" << 1 << false << d << QList<int> { 15, 13, 95, 47 };
        QTest::newRow("2") << "rect" << 2 << false << d << QList<int> { 10, 13, 105, 47 };
        QTest::newRow("3") << "rect" << 3 << false << d << QList<int> { 15, 10, 95, 53 };
        QTest::newRow("4") << "rect" << 4 << false << d << QList<int> { 10, 10, 105, 53 };
        QTest::newRow("5") << "rect" << 5 << false << d << QList<int> { 10, 10, 105, 50 };
        QTest::newRow("6") << "rect" << 6 << false << d << QList<int> { 10, 10, 100, 53 };
        QTest::newRow("7") << "rect" << 7 << false << d << QList<int> { 10, 13, 100, 47 };
        QTest::newRow("8") << "rect" << 8 << false << d << QList<int> { 15, 10, 95, 50 };
        QTest::newRow("unknown handle") << "rect" << 9 << false << d << QList<int> { 10, 10, 100, 50 };
        QTest::newRow("1 shift") << "rect" << 1 << true << d << QList<int> { 13, 13, 97, 47 };
        QTest::newRow("2 shift") << "rect" << 2 << true << d << QList<int> { 10, 13, 97, 47 };
        QTest::newRow("3 shift") << "rect" << 3 << true << d << QList<int> { 7, 10, 103, 53 };
        QTest::newRow("4 shift") << "rect" << 4 << true << d << QList<int> { 10, 10, 103, 53 };
        QTest::newRow("5 shift") << "rect" << 5 << true << d << QList<int> { 10, 10, 105, 55 };
        QTest::newRow("6 shift") << "rect" << 6 << true << d << QList<int> { 10, 10, 103, 53 };
        QTest::newRow("7 shift") << "rect" << 7 << true << d << QList<int> { 13, 13, 97, 47 };
        QTest::newRow("8 shift") << "rect" << 8 << true << d << QList<int> { 15, 15, 95, 45 };
        QTest::newRow("4 circle is always constrained")
            << "circle" << 4 << false << d << QList<int> { 10, 10, 103, 53 };
        QTest::newRow("8 oval unconstrained") << "oval" << 8 << false << d << QList<int> { 15, 10, 95, 50 };
    }
    void moveObject()
    {
        QFETCH(QString, kind);
        QFETCH(int, handle);
        QFETCH(bool, shift);
        QFETCH(QPoint, delta);
        QFETCH(QList<int>, expected);
        auto s = make(kind);
        setBox(*s, 10, 10, 100, 50);
        s->DraggingHandle = handle;
        TestSupport::input().shift = shift;
        TestSupport::input().pointer = QPoint(321, 123);
        s->MoveObject(delta.x(), delta.y());
        QCOMPARE(box(*s), expected);

        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        const FakeHelpTags::Shown tag = TestSupport::helpTags().shown.last();
        QCOMPARE(QPoint(tag.x, tag.y), QPoint(321, 123));
        QString text = QStringLiteral("Left: %1 Top: %2").arg(expected[0]).arg(expected[1]);
        if (handle != 0)
            text += QStringLiteral("\nWidth: %1 Height: %2").arg(expected[2]).arg(expected[3]);
        QCOMPARE(tag.text, text);
    }

    void resizingPastTheOppositeEdgeNormalisesAtRelease()
    {
        sRectangle r;
        setBox(r, 10, 10, 100, 50);
        r.DraggingHandle = 5;
        r.MoveObject(-130, 0);
        QCOMPARE(r.width, -30);
        QCOMPARE(TestSupport::helpTags().shown.last().text, QStringLiteral("Left: 10 Top: 10\nWidth: 30 Height: 50"));
        r.MouseUp(0, 0);
        QCOMPARE(box(r), (QList<int> { -20, 10, 30, 50 }));

        setBox(r, 50, 50, -30, -20);
        r.MouseUp(0, 0);
        QCOMPARE(box(r), (QList<int> { 20, 30, 30, 20 }));
    }

    void inHandle_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("handle");
        const QList<int> b { 10, 10, 100, 50 };
        // The top-middle handle is hit-tested around (56, 10), four pixels before the drawn midpoint.
        QTest::newRow("top middle centre") << b << QPoint(56, 10) << 7;
        QTest::newRow("top middle, 7 right") << b << QPoint(63, 10) << 7;
        QTest::newRow("drawn frame pixel misses") << b << QPoint(64, 10) << 0;
        QTest::newRow("top middle, 7 left") << b << QPoint(49, 10) << 7;
        QTest::newRow("top right, 7 right") << b << QPoint(117, 10) << 2;
        QTest::newRow("top right, 8 right") << b << QPoint(118, 10) << 0;
        QTest::newRow("top left, 7 out") << b << QPoint(3, 3) << 1;
        QTest::newRow("top left, 8 out") << b << QPoint(2, 10) << 0;
        QTest::newRow("left middle") << b << QPoint(10, 31) << 8;
        QTest::newRow("right middle") << b << QPoint(110, 31) << 5;
        QTest::newRow("bottom left") << b << QPoint(10, 60) << 3;
        QTest::newRow("bottom middle") << b << QPoint(56, 60) << 6;
        QTest::newRow("bottom right, 7 out") << b << QPoint(117, 67) << 4;
        QTest::newRow("inside, no handle") << b << QPoint(60, 35) << 0;
        QTest::newRow("small box: top-left wins") << QList<int> { 0, 0, 4, 4 } << QPoint(4, 4) << 1;
        QTest::newRow("inside-out box") << QList<int> { 100, 100, -40, -20 } << QPoint(60, 78) << 4;
    }
    void inHandle()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QPoint, point);
        QFETCH(int, handle);
        sOval s;
        setBox(s, bounds[0], bounds[1], bounds[2], bounds[3]);
        s.DraggingHandle = 99;
        QCOMPARE(s.InHandle(point.x(), point.y()), handle);
        QCOMPARE(s.DraggingHandle, handle);
    }

    void zoom_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QList<double>>("zooms");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("quarter and back drifts a pixel")
            << QList<int> { 11, 0, 100, 52 } << QList<double> { 0.25, 1.0 } << QList<int> { 12, 0, 100, 52 };
        QTest::newRow("at a quarter") << QList<int> { 11, 0, 100, 52 } << QList<double> { 0.25 }
                                      << QList<int> { 3, 0, 25, 13 };
        QTest::newRow("double and back") << QList<int> { 11, 7, 100, 53 } << QList<double> { 2.0, 1.0 }
                                         << QList<int> { 11, 7, 100, 53 };
        QTest::newRow("halves round away from zero")
            << QList<int> { -3, 3, 5, -5 } << QList<double> { 0.5 } << QList<int> { -2, 2, 3, -3 };
        QTest::newRow("zero zoom is refused")
            << QList<int> { 10, 20, 30, 40 } << QList<double> { 0.0, 1.0 } << QList<int> { 10, 20, 30, 40 };
        QTest::newRow("negative zoom is refused")
            << QList<int> { 10, 20, 30, 40 } << QList<double> { -2.0 } << QList<int> { 10, 20, 30, 40 };
    }
    void zoom()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QList<double>, zooms);
        QFETCH(QList<int>, expected);
        sRectangle r;
        setBox(r, bounds[0], bounds[1], bounds[2], bounds[3]);
        for (double z : zooms)
            r.SetZoom(z);
        QCOMPARE(box(r), expected);
        QVERIFY(r.pZoom > 0.0);
    }

    void defaultSizeIsInCanvasPixelsAtTheCurrentZoom()
    {
        sRectangle r;
        r.SetZoom(2.0);
        r.MouseDown(10, 10, 5, 6);
        r.SetDefaultSize();
        QCOMPARE(box(r), (QList<int> { 15, 16, 100, 100 }));
        r.SetZoom(1.0);
        QCOMPARE(r.width, 50);
        QCOMPARE(r.height, 50);
    }

    void inDrawArea_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QList<int>>("area");
        QTest::addColumn<bool>("meets");
        const QList<int> b { 100, 0, 30, 20 };
        QTest::newRow("area ends at the left edge") << b << QList<int> { 0, 0, 100, 400 } << false;
        QTest::newRow("one pixel over") << b << QList<int> { 0, 0, 101, 400 } << true;
        QTest::newRow("area starts at the right edge") << b << QList<int> { 130, 0, 500, 400 } << false;
        QTest::newRow("below") << b << QList<int> { 0, 20, 500, 400 } << false;
        QTest::newRow("inside out: tested rightwards")
            << QList<int> { 100, 0, -30, 20 } << QList<int> { 0, 0, 95, 400 } << false;
    }
    void inDrawArea()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QList<int>, area);
        QFETCH(bool, meets);
        sCircle c;
        setBox(c, bounds[0], bounds[1], bounds[2], bounds[3]);
        QCOMPARE(c.InDrawArea(area[0], area[1], area[2], area[3]), meets);
    }

    void edgesAndSettersTakeStoredValues()
    {
        sRectangle r;
        r.SetZoom(2.0);
        r.SetLeft(50);
        r.SetTop(-5);
        r.SetWidth(-20);
        r.SetHeight(7);
        QCOMPARE(box(r), (QList<int> { 50, -5, -20, 7 }));
        QCOMPARE(r.LeftEdge(), 50);
        QCOMPARE(r.TopEdge(), -5);
        QCOMPARE(r.RightEdge(), 30); // not normalised
        QCOMPARE(r.BottomEdge(), 2);
        r.MoveBy(3, 4);
        QCOMPARE(box(r), (QList<int> { 53, -1, -20, 7 }));
        QVERIFY(TestSupport::helpTags().shown.isEmpty());
    }

    // Coordinates from a damaged file can be anything; sums saturate instead of overflowing.
    void extremeCoordinatesSaturate()
    {
        const int32_t mx = std::numeric_limits<int32_t>::max();
        const int32_t mn = std::numeric_limits<int32_t>::min();
        sRectangle r;
        setBox(r, mx, mn, mn, mx);
        QCOMPARE(r.RightEdge(), -1);
        r.DraggingHandle = 1;
        r.MoveObject(mx, mn);
        QCOMPARE(r.left, mx);
        QCOMPARE(r.top, mn);
        r.ConvertCoords();
        QVERIFY(r.width >= 0 && r.height >= 0);
        r.InHandle(mn, mx);
        r.InBounds(0, 0);
        QVERIFY(!r.InDrawArea(mn, mn, mn, mn));
        r.SetZoom(0.001);
        r.SetZoom(1000.0);
    }
};

PW_TEST_MAIN(tst_sCommonRect)
#include "tst_sCommonRect.moc"
