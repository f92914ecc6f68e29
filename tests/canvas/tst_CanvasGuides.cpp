// Ruler guides: made by drops from the rulers at the scrolled position, moved along one axis with their
// position label in the next paint only, rescaled by the zoom, the snapping tests and their order, hidden
// and removed all at once.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QMimeData>

namespace {

// Sends kind as the payload of the guide MIME type and returns what the window's drop reports. The
// point is given in the visible canvas area, not in the scrolled content: a drop at y 120 with the
// canvas scrolled down by 30 makes a guide at 150.
bool dropGuide(CanvasTestWindow& window, const QByteArray& kind, const QPoint& at)
{
    QMimeData data;
    data.setData(QString::fromLatin1(DrawingCanvas::kGuideMimeType), kind);
    return window.drop(data, at);
}

// The label a horizontal guide shows at canvas y: the box and the text as they should stand, on white.
QImage expectedLabel(const QString& text, QRect& box)
{
    // The image is larger than the label so that the strokes are not clipped; just the box is cut
    // out at the end.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    Graphics g(image);
    // The text size must be set before the box is measured, because the box is the text's width
    // plus 8 and its height plus 5.
    g.setTextSize(10);
    box = QRect(2, 2, int(g.StringWidth(text)) + 8, g.StringHeight(text, 0) + 5);
    g.setForeColor(QColor(200, 200, 200));
    // Fill, outline and text follow in this order because each draws over the one before. The
    // rounded corners stay white, so the comparison holds where the canvas behind the label is
    // white too.
    g.FillRoundRect(box.x(), box.y(), box.width(), box.height(), 10, 10);
    g.setForeColor(QColor(150, 150, 150));
    g.DrawRoundRect(box.x(), box.y(), box.width(), box.height(), 10, 10);
    g.setForeColor(QColor(100, 100, 100));
    g.DrawString(text, 5, 5 + g.TextAscent());
    return image.copy(box);
}

// Returns the pixels of a new picture with nothing drawn on it, for comparing with a spot where
// the label has gone. If no picture can be made the result is a null image, which equals no
// grabbed area of real size.
QImage whitePicture(int w, int h)
{
    auto picture = Picture::NewPicture(w, h);
    return picture ? picture->image() : QImage();
}

}

// The tests use two coordinate systems. Drops and grabbed pixels count from the visible corner,
// while a guide's mx, my, xC and yC count from the corner of the scrolled content, so the expected
// values add or subtract the scroll offset.
class tst_CanvasGuides : public TestSupport::CanvasTest {
    Q_OBJECT

    // Unlike openWithPicture, the modifications the picture made stay recorded.
    void showWithPicture()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 800));
        // Setting the picture has already put one action on the undo stack. The event list is
        // emptied here but that action stays, so tests compare with a count taken earlier or
        // expect 1.
        window().events.clear();
    }

private Q_SLOTS:
    void horizontalDropMovesAndShowsItsLabelOnce()
    {
        showWithPicture();
        const size_t recorded = window().undoStack.actions().size();
        canvas().SetVpos(30);
        // Cleared again after scrolling, so that the empty list expected below speaks for the drop
        // alone.
        window().events.clear();

        QVERIFY(dropGuide(window(), "horizontal", QPoint(50, 120)));
        QCOMPARE(canvas().guides().size(), size_t(1));
        const std::shared_ptr<CanvasGuide> guide = canvas().guides().front();
        QVERIFY(guide->IsHorizontal());
        // 120 in the visible area plus the scroll of 30.
        QCOMPARE(guide->my, 150);
        QCOMPARE(guide->yC[0], 150);
        QCOMPARE(guide->xC[0], 0);
        QCOMPARE(window().events, QStringList()); // nothing recorded, no background change
        QCOMPARE(window().undoStack.actions().size(), recorded);

        // The drag moves it by 10; the next paint shows "160" just below the line, the one after none.
        guide->MoveObject(25, 10);
        QCOMPARE(guide->my, 160);
        QCOMPARE(guide->xC[0], 0);
        QRect box;
        const QImage label = expectedLabel(QStringLiteral("160"), box);
        // The guide at 160 appears 30 higher, at 130, and the box adds its own offset of 2, so the
        // label starts at row 132.
        const QRect onCanvas = box.translated(0, 160 - 30);
        // The order of the grabs matters: this first paint after the move uses up the label, and
        // the same area must be plain in the second. An extra grab before this one would make the
        // test fail.
        QCOMPARE(window().grabCanvas().copy(onCanvas), label);
        QCOMPARE(window().grabCanvas().copy(onCanvas), whitePicture(box.width(), box.height()));
        QCOMPARE(window().grabCanvas().pixelColor(300, 130), QColor(0, 0, 255));
    }

    void verticalDropRunsDownThePicture()
    {
        showWithPicture();
        canvas().SetHPos(15);
        // The payload has to be spelled exactly like this, apart from case, to stand for a
        // vertical guide.
        dropGuide(window(), "verticle", QPoint(40, 200));
        const std::shared_ptr<CanvasGuide> guide = canvas().guides().front();
        QVERIFY(!guide->IsHorizontal());
        // 40 in the visible area plus the horizontal scroll of 15. The pixel checks below go back
        // to x 40 for the same reason.
        QCOMPARE(guide->mx, 55);
        QCOMPARE(guide->my, CanvasGuide::kNoY);
        QCOMPARE(guide->xC, (std::array<int32_t, 2> { 55, 55 }));
        QCOMPARE(guide->yC, (std::array<int32_t, 2> { 0, 10000 }));
        QCOMPARE(window().grabCanvas().pixelColor(40, 5), QColor(0, 0, 255));
        QCOMPARE(window().grabCanvas().pixelColor(40, 299), QColor(0, 0, 255));

        // Moves only across; never to 0 or below, where a position means "none".
        guide->MoveObject(5, 7);
        QCOMPARE(guide->mx, 60);
        QCOMPARE(guide->yC, (std::array<int32_t, 2> { 0, 10000 }));
        // 60 - 100 would be -40; the guide stops at 1 and so keeps its direction.
        guide->MoveObject(-100, 0);
        QCOMPARE(guide->mx, 1);
        QVERIFY(!guide->IsHorizontal());
    }

    void dropsAtTheEdgeOrInAnyCase()
    {
        showWithPicture();
        // Without scrolling, row 0 would give position 0, so the guide is put at 1 instead. The
        // vertical drop at x 0 below is treated alike.
        dropGuide(window(), "HORIZONTAL", QPoint(50, 0)); // the first row: a horizontal guide all the same
        dropGuide(window(), "verticle", QPoint(0, 80));
        dropGuide(window(), "diagonal", QPoint(30, 30)); // nothing
        QCOMPARE(canvas().guides().size(), size_t(2));
        QVERIFY(canvas().guides()[0]->IsHorizontal());
        QCOMPARE(canvas().guides()[0]->my, 1);
        QVERIFY(!canvas().guides()[1]->IsHorizontal());
        QCOMPARE(canvas().guides()[1]->mx, 1);
        QVERIFY(canvas().GetBackPicture());
        QCOMPARE(window().undoStack.actions().size(), size_t(1)); // only the picture set above
    }

    void zoomedGuideLabelsInPicturePixels()
    {
        showWithPicture();
        canvas().Zoom(2.0);
        canvas().SetVpos(30);
        dropGuide(window(), "horizontal", QPoint(50, 120));
        const std::shared_ptr<CanvasGuide> guide = canvas().guides().front();
        QCOMPARE(guide->my, 150);
        QCOMPARE(guide->pZoom, 2.0);
        // Set directly rather than by MoveObject, so that the label is painted while the position
        // stays at 150.
        guide->IsMoving = true;
        QRect box;
        // The label divides the position by the zoom: 150 / 2.0 gives 75.
        const QImage label = expectedLabel(QStringLiteral("75"), box);
        QCOMPARE(window().grabCanvas().copy(box.translated(0, 150 - 30)), label);

        // Zooming back rescales the existing guide by new over old zoom, 150 * 1.0 / 2.0 = 75, so
        // it stays on the same picture row.
        canvas().Zoom(1.0);
        QCOMPARE(guide->my, 75);
        QCOMPARE(guide->yC, (std::array<int32_t, 2> { 75, 75 }));
        // The line still spans 10000 picture pixels.
        QCOMPARE(guide->xC, (std::array<int32_t, 2> { 0, 10000 }));
    }

    // Covers both directions with the same five distances. A distance of 2 still counts as close
    // on either side, and 3 does not.
    void closeby_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("close");
        for (const bool horizontal : { false, true }) {
            const char* axis = horizontal ? "horizontal" : "vertical";
            QTest::addRow("%s, 2 before", axis) << horizontal << -2 << true;
            QTest::addRow("%s, on it", axis) << horizontal << 0 << true;
            QTest::addRow("%s, 2 after", axis) << horizontal << 2 << true;
            QTest::addRow("%s, 3 before", axis) << horizontal << -3 << false;
            QTest::addRow("%s, 3 after", axis) << horizontal << 3 << false;
        }
    }
    void closeby()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, distance);
        QFETCH(bool, close);
        // The constructor takes x and y, and a 0 marks the axis that is not used: (0, 100) is
        // horizontal at y 100, (100, 0) vertical at x 100.
        const CanvasGuide guide = horizontal ? CanvasGuide(0, 100) : CanvasGuide(100, 0);
        const QPoint point = horizontal ? QPoint(500, 100 + distance) : QPoint(100 + distance, 500);
        QCOMPARE(guide.Closeby(point.x(), point.y()), close);
    }

    void firstCloseGuideWinsAndHiddenOnesDoNotSnap()
    {
        showWithPicture();
        canvas().DrawGuide(100, 0);
        canvas().DrawGuide(102, 0);
        // 101 is 1 away from both guides, so the one drawn first wins. 104 is 4 away from the
        // first and 2 from the second, so the second is found.
        QCOMPARE(canvas().CloseToGuide(101, 500), canvas().guides()[0]);
        QCOMPARE(canvas().CloseToGuide(104, 500), canvas().guides()[1]);
        QVERIFY(!canvas().CloseToGuide(200, 500));

        auto shape = std::make_shared<sRectangle>();
        // The left edge is 5 away from the guide at 100. That is too far for the point test but
        // within the wider range used for shapes.
        shape->SetLeft(95);
        shape->SetWidth(50);
        QCOMPARE(canvas().CloseToGuide(shape.get()), canvas().guides()[0]);
        QVERIFY(!canvas().CloseToGuide(nullptr));

        canvas().ToogleGuides();
        QVERIFY(canvas().guidesHidden());
        QVERIFY(!canvas().CloseToGuide(101, 500));
        QVERIFY(!canvas().CloseToGuide(shape.get()));
        // A hit test still finds a hidden guide; the canvas asks it before the shapes.
        QVERIFY(canvas().guides()[0]->InBounds(101, 500));

        // A new guide shows them all again, unchanged.
        canvas().DrawGuide(0, 50);
        QVERIFY(!canvas().guidesHidden());
        QCOMPARE(canvas().guides().size(), size_t(3));
        QCOMPARE(canvas().guides()[0]->mx, 100);
        QCOMPARE(canvas().CloseToGuide(101, 500), canvas().guides()[0]);

        // Removing them all works hidden or shown and keeps the hidden state.
        canvas().ToogleGuides();
        canvas().ClearAllGuides();
        QVERIFY(canvas().guides().empty());
        QVERIFY(canvas().guidesHidden());
    }

    // AdjustLeft is the guide's position minus the left edge: 200 - 193 = 7 and 200 - 209 = -9. A
    // left edge exactly 10 away is no longer close. When just the right edge is near, the guide
    // counts as close but the adjustment is 0.
    void closebyShape_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("adjust");
        QTest::newRow("left edge 7 before") << 193 << 230 << true << 7;
        QTest::newRow("left edge 9 after") << 209 << 240 << true << -9;
        QTest::newRow("right edge near") << 190 << 205 << true << 0;
        QTest::newRow("left 10 away, right far") << 190 << 260 << false << 0;
        QTest::newRow("both far") << 150 << 180 << false << 0;
    }
    void closebyShape()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, close);
        QFETCH(int, adjust);
        CanvasGuide guide(200, 0);
        // A leftover value shows that every call sets AdjustLeft anew, also when the shape is not
        // close and 0 is expected.
        guide.AdjustLeft = 99;
        sRectangle shape;
        shape.SetLeft(left);
        shape.SetWidth(right - left);
        QCOMPARE(guide.Closeby(shape), close);
        QCOMPARE(guide.AdjustLeft, adjust);

        // A horizontal guide never holds for a shape.
        CanvasGuide across(0, 200);
        QVERIFY(!across.Closeby(shape));
    }

    // The hit range is 3 on each side, one wider than the snapping range for points: 147 and 153
    // hit the guide at 150, 154 misses. The position along the line does not matter.
    void hitTestAlongTheLine()
    {
        CanvasGuide across(0, 150);
        CanvasGuide down(80, 0);
        QVERIFY(across.InBounds(999, 153));
        QVERIFY(across.InBounds(0, 147));
        QVERIFY(!across.InBounds(10, 154));
        QVERIFY(down.InBounds(83, 7000));
        QVERIFY(!down.InBounds(84, 10));
        // A guide does not report its place as a shape would: the left edge is 0 although it
        // stands at 80, and a point right on the line is in no handle.
        QCOMPARE(down.LeftEdge(), 0);
        QCOMPARE(down.InHandle(80, 10), 0);
        QCOMPARE(down.ShapeType(), QString());
    }
};

// The test class is declared in this source file, so its moc file has to be included here, after
// the class.
PW_TEST_MAIN(tst_CanvasGuides)
#include "tst_CanvasGuides.moc"
