// A repaint with nothing changed copies the view composed last time. Every change to what the paint shows
// must be noticed: two identical canvases, one copying and one drawing every paint afresh, go through the
// same change and must show the same pixels paint after paint. A field written directly is announced with
// the shape's changed(), as the shapes' rule asks.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "core/Settings.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/ShapeRuns.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QPainter>
#include <functional>

namespace {

// A canvas over a patterned picture with a shape of each kind drawn through what it keeps, overlapping, a
// guide of each direction, scrolled into the picture.
struct Scene {
    // The canvas has no window: the tests paint it with render() into images of their own, so a
    // Scene needs no showing and two of them can stand side by side.
    std::unique_ptr<DrawingCanvas> canvas = std::make_unique<DrawingCanvas>();
    // These four are the same objects the canvas lists, so a field written here changes what the
    // canvas paints, without going through the canvas.
    std::shared_ptr<sRectangle> rect;
    std::shared_ptr<sCommonRect> oval;
    std::shared_ptr<sCommonRect> circle;
    std::shared_ptr<sPolygon> polygon;

    explicit Scene(bool caching)
    {
        DrawingCanvas& c = *canvas;
        c.resize(320, 240);
        // Edits made while undo is suppressed are neither reported nor recorded, so the setup and
        // the changes exercise painting alone.
        c.setUndoSuppressed(true);
        // This flag is the one difference between the two scenes a test compares, so a difference
        // in pixels comes from the copying.
        c.setViewCaching(caching);
        c.SetBackDrop(patterned(QColor(30, 120, 200)));
        rect = TestSupport::rectangle("R", QRect(60, 50, 120, 80));
        oval = TestSupport::newBox("OVAL", 140, 90, 110, 70);
        circle = TestSupport::newBox("CIRC", 40, 110, 90, 90);
        // The numbers are x and y in turn, which makes four points.
        polygon = TestSupport::newPolygon({ 200, 40, 300, 60, 280, 150, 190, 120 });
        polygon->setClosed(true);
        // The order fixes the places in the list: rect 0, oval 1, circle 2, polygon 3. Rows that
        // name a shape by index, such as SelectShape(2) for the circle or replaceShape(0, ...) for
        // the rectangle, rest on it.
        for (const std::shared_ptr<sItem>& shape :
            std::initializer_list<std::shared_ptr<sItem>> { rect, oval, circle, polygon })
            c.appendShape(shape);
        c.UpdatePreferences();
        // Guides are listed in the order drawn: guides()[0] is the one at y 70 and guides()[1] the
        // one at x 150. The rows that move a guide use these indices.
        c.DrawGuide(0, 70);
        c.DrawGuide(150, 0);
        // The arguments are a position, not a step: the row that scrolls by one pixel asks for
        // (20, 11). At zoom 1 the view then covers x 20 to 340 and y 10 to 250 of the content.
        c.ScrollMe(20, 10);
    }

    // A picture of 50-pixel squares, so that scrolling and zooming show.
    static std::shared_ptr<Picture> patterned(const QColor& base)
    {
        // Larger than the 320 by 240 canvas, so there is picture left to scroll to in both
        // directions.
        auto picture = Picture::NewPicture(600, 450);
        for (int y = 0; y < 450; y += 50) {
            for (int x = 0; x < 600; x += 50) {
                // Squares alternate by the parity of column plus row: at (50, 0) the sum is 1 and
                // gives the base colour, at (50, 50) it is 2 and gives the darker one. Neighbours
                // therefore differ, and a shift of one pixel moves visible edges.
                picture->Graphics().setForeColor(((x + y) / 50) % 2 ? base : base.darker(150));
                picture->Graphics().FillRect(x, y, 50, 50);
            }
        }
        return picture;
    }

    QImage paint() const
    {
        QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        // Pixels the paint leaves alone stay magenta, so a copy that covered more or less of the
        // image than drawing does would show in the comparison.
        image.fill(Qt::magenta);
        canvas->render(&image);
        return image;
    }
};

using Change = std::function<void(Scene&)>;

// A rectangle that counts how often a paint asks whether it meets the view.
class CountedRectangle : public sRectangle {
public:
    // The answer is the base class's own, so counting does not alter which shapes get painted.
    bool InDrawArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override
    {
        ++asked;
        return sRectangle::InDrawArea(x1, y1, x2, y2);
    }
    // Mutable because the paint asks through a const method; a test sets it back to 0 before the
    // paint it wants to measure.
    mutable int asked = 0;
};

}

// Most tests here hold a copying canvas against a reference that draws everything, and read
// viewCache().copies() to make sure that copying really took place. Without that count a cache
// that never copied would pass the pixel comparisons. The last test uses the fixture's window
// instead, because hiding and showing need one.
class tst_CanvasViewCache : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    // A row holds two steps that are run on both scenes: prepare before the first paint, change
    // once the view has been copied.
    void aRepaintShowsWhatAFreshPaintShows_data()
    {
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        // Whether a fresh paint differs before and after the change. It keeps a row honest: a
        // change without effect would compare equal whatever the cache did.
        QTest::addColumn<bool>("shows");
        const Change none = [](Scene&) {};
        const auto row = [](const char* name, const Change& prepare, const Change& change) {
            QTest::newRow(name) << prepare << change << true;
        };
        // Changes a fresh paint does not show either.
        const auto unseen = [](const char* name, const Change& prepare, const Change& change) {
            QTest::newRow(name) << prepare << change << false;
        };
        row("rectangle moved by its field", none, [](Scene& s) {
            s.rect->left += 7;
            s.rect->changed();
        });
        row("rectangle moved down by its field", none, [](Scene& s) {
            s.rect->top += 5;
            s.rect->changed();
        });
        row("circle moved", none, [](Scene& s) { s.circle->MoveBy(5, -3); });
        row("rectangle resized by its field", none, [](Scene& s) {
            s.rect->width += 9;
            s.rect->changed();
        });
        // A negative width makes the box inside out, the state in which its picture is made again
        // at every paint.
        row("rectangle turned inside out", none, [](Scene& s) {
            s.rect->width = -40;
            s.rect->changed();
        });
        row("polygon point moved by its field", none, [](Scene& s) {
            s.polygon->Points[3] += 6;
            s.polygon->changed();
        });
        row("polygon point moved", none, [](Scene& s) { s.polygon->SetPolyPoint(5, 250, 170); });
        row("polygon point dragged", none, [](Scene& s) {
            // The handle has to be set before MoveObject, which then drags that point rather than
            // the whole polygon.
            s.polygon->DraggingHandle = 1;
            s.polygon->MoveObject(9, 4);
        });
        row("selected by its field", none, [](Scene& s) {
            s.rect->Selected = true;
            s.rect->changed();
        });
        row("selected", none, [](Scene& s) { s.canvas->SelectShape(2); });
        row("polygon deselected", none, [](Scene& s) { s.polygon->SetSelected(false); });
        // The setting is shared by both scenes. Each scene writes the same value and then has its
        // own canvas take it up through UpdatePreferences.
        row("shape colour preference", none, [](Scene& s) {
            Settings::Shape_Color.set(QColor(250, 40, 40));
            s.canvas->UpdatePreferences();
        });
        row("selected shape colour preference", none, [](Scene& s) {
            Settings::Selected_Shape_Color.set(QColor(40, 250, 40));
            s.canvas->UpdatePreferences();
        });
        row("transparency preference", none, [](Scene& s) {
            Settings::Shape_Transparency.set(20);
            s.canvas->UpdatePreferences();
        });
        // Without SetDirty or changed() the shape goes on showing the picture made in the old
        // colour, in a fresh paint too. The copying canvas must match that and not show the new
        // colour early.
        unseen("colour by field, picture kept", none, [](Scene& s) { s.rect->foreColor = QColor(0, 200, 0); });
        row("colour by field, then SetDirty", none, [](Scene& s) {
            s.oval->foreColor = QColor(0, 200, 0);
            // SetDirty gives up the picture made in the old colour, so here the new colour is
            // expected to show.
            s.oval->SetDirty();
        });
        row(
            "picture cache drawn into",
            [](Scene& s) {
                // The state picture is set up before the first paint, so the change is nothing but
                // drawing into a picture cache that is already in use.
                s.rect->SetPictures(TestSupport::halfTransparent(60, 40, QColor(250, 150, 0)), nullptr, nullptr);
                s.rect->ShowTransitionPic(1);
            },
            [](Scene& s) {
                s.rect->PictureCache->Graphics().setForeColor(QColor(255, 255, 0));
                s.rect->PictureCache->Graphics().FillRect(0, 0, 30, 30);
                s.rect->changed();
            });
        row("runs replaced", none, [](Scene& s) {
            // The new runs have the rectangle's own 120 by 80 size, so its box stays the same and
            // just the content differs.
            s.rect->runsCache
                = ShapeRuns::box(120, 80, QColor(255, 255, 0), QColor(0, 0, 0), 2, 0.0f, QRect(0, 0, 120, 80));
            s.rect->changed();
        });
        // Opacity is set before the first paint. For such an oval changed() is enough to make a
        // new colour show, with no SetDirty.
        row(
            "opaque oval recoloured", [](Scene& s) { s.oval->Transparency = 0.0f; },
            [](Scene& s) {
                s.oval->foreColor = QColor(90, 0, 90);
                s.oval->changed();
            });
        row(
            "opaque oval filled", [](Scene& s) { s.oval->Transparency = 0.0f; },
            [](Scene& s) {
                s.oval->fill = true;
                s.oval->changed();
            });
        // With height 0 the box has no area, yet selecting it must still alter the paint; a check
        // that passed over empty boxes would miss this.
        row(
            "flat rectangle selected", [](Scene& s) { s.rect->height = 0; },
            [](Scene& s) {
                s.rect->Selected = true;
                s.rect->changed();
            });
        row("rectangle shows a state picture", none, [](Scene& s) {
            s.rect->SetPictures(TestSupport::halfTransparent(60, 40, QColor(250, 150, 0)), nullptr, nullptr);
            s.rect->ShowTransitionPic(1);
        });
        row("zoom", none, [](Scene& s) { s.canvas->Zoom(1.5); });
        row("scroll", none, [](Scene& s) { s.canvas->ScrollMe(33, 14); });
        // One pixel down from the scene's start at (20, 10), the smallest scroll there is.
        row("scrolled one pixel", none, [](Scene& s) { s.canvas->ScrollMe(20, 11); });
        row("guide added", none, [](Scene& s) { s.canvas->DrawGuide(0, 30); });
        row("guide moved", none, [](Scene& s) { s.canvas->guides()[0]->MoveObject(0, 12); });
        // The guide ends where it was and the paint still differs, so comparing positions alone
        // would not notice this change.
        row("guide moved by nothing", none, [](Scene& s) { s.canvas->guides()[0]->MoveObject(0, 0); });
        row("guide moved by its fields", none, [](Scene& s) {
            // Both x values are set alike, which keeps the guide upright and takes it from 150 to
            // 170.
            s.canvas->guides()[1]->xC = { 170, 170 };
            s.canvas->guides()[1]->changed();
        });
        row("guides hidden", none, [](Scene& s) { s.canvas->ToogleGuides(); });
        row("guides cleared", none, [](Scene& s) { s.canvas->ClearAllGuides(); });
        row("crop rectangle shown", none, [](Scene& s) { s.canvas->ShowCropTool(true); });
        // The crop tool is shown beforehand because the change needs a cropShape() to move.
        row(
            "crop rectangle moved", [](Scene& s) { s.canvas->ShowCropTool(true); },
            [](Scene& s) {
                s.canvas->cropShape()->left += 15;
                s.canvas->cropShape()->changed();
            });
        row("background swapped", none, [](Scene& s) { s.canvas->SetBackDrop(Scene::patterned(QColor(200, 90, 20))); });
        // The canvas is told nothing here: the drawing goes straight into the picture it holds, so
        // the change has to be noticed from the picture itself.
        row("background drawn into", none, [](Scene& s) {
            s.canvas->GetBackPicture()->Graphics().setForeColor(QColor(0, 0, 0));
            s.canvas->GetBackPicture()->Graphics().FillRect(50, 40, 100, 60);
        });
        // The mask is asked for in the preparation, so the change tests drawing into it and not
        // the first call of Mask().
        row(
            "background mask drawn into", [](Scene& s) { s.canvas->GetBackPicture()->Mask(); },
            [](Scene& s) {
                s.canvas->GetBackPicture()->Mask()->Graphics().setForeColor(QColor(200, 200, 200));
                s.canvas->GetBackPicture()->Mask()->Graphics().FillRect(50, 40, 100, 60);
            });
        // The pattern has no white of its own, so a white area is painted first. Even with it the
        // flag is expected to leave the paint as it was.
        unseen(
            "background white made transparent",
            [](Scene& s) {
                s.canvas->GetBackPicture()->Graphics().setForeColor(QColor(255, 255, 255));
                s.canvas->GetBackPicture()->Graphics().FillRect(50, 40, 100, 60);
            },
            [](Scene& s) { s.canvas->GetBackPicture()->setWhiteIsTransparent(true); });
        row("background removed", none, [](Scene& s) { s.canvas->SetBackDrop(nullptr); });
        // With no picture behind them, the shapes and guides are what the scroll has to move.
        row(
            "scrolled without background", [](Scene& s) { s.canvas->SetBackDrop(nullptr); },
            [](Scene& s) { s.canvas->ScrollMe(40, 0); });
        row("shape added", none, [](Scene& s) {
            s.canvas->appendShape(TestSupport::rectangle("New", QRect(100, 20, 60, 60)));
            s.canvas->UpdatePreferences();
        });
        row("shape removed", none, [](Scene& s) { s.canvas->RemoveShape(s.circle); });
        row("shape brought to the back", none, [](Scene& s) { s.canvas->BringShapeToBack(s.polygon); });
        row("shapes swapped in the list", none, [](Scene& s) { s.canvas->SwapShape(0, 1); });
        // The copy is coloured and selected before it enters the list, so no changed() is called
        // and the replacement itself must be noticed. Afterwards s.rect is no longer in the list.
        row("shape replaced by its selected copy", none, [](Scene& s) {
            auto copy = std::static_pointer_cast<sRectangle>(s.rect->DetachedCopy());
            copy->foreColor = QColor(0, 0, 0);
            copy->Selected = true;
            s.canvas->replaceShape(0, copy);
        });
        // The view covers x 20 to 340, so a left edge of 2000 is far outside it and 250 is inside.
        // The earlier paints never showed the rectangle, and its arrival must still count as a
        // change.
        row(
            "shape scrolled into view", [](Scene& s) { s.rect->left = 2000; },
            [](Scene& s) {
                s.rect->left = 250;
                s.rect->changed();
            });
        // paint() makes its image in the canvas's size, so the images before and after differ in
        // size as well as in content.
        row("window resized", none, [](Scene& s) { s.canvas->resize(350, 200); });
    }

    void aRepaintShowsWhatAFreshPaintShows()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        QFETCH(bool, shows);
        // New scenes for each row, built alike, so nothing one row did reaches the next.
        Scene copying(true);
        Scene drawing(false);
        prepare(copying);
        prepare(drawing);
        // Painted directly, then composed, then copied.
        QCOMPARE(copying.paint(), drawing.paint());
        QCOMPARE(copying.paint(), drawing.paint());
        const QImage before = copying.paint();
        // Exactly 1: of the three paints the first two made no copy. It also shows that a composed
        // view was in use when the change came, without which the row would test nothing.
        QCOMPARE(copying.canvas->viewCache().copies(), 1);

        change(copying);
        change(drawing);
        // Paint after paint: some changes show once (a guide's label), or settle only in the next paint.
        const QImage after = drawing.paint();
        // The first paint after the change is the critical one: a change that went unnoticed would
        // bring back the old view here.
        QCOMPARE(copying.paint(), after);
        QCOMPARE(copying.paint(), drawing.paint());
        QCOMPARE(copying.paint(), drawing.paint());
        // The reference made no copy in the whole test, so its pixels were drawn afresh each time.
        QCOMPARE(drawing.canvas->viewCache().copies(), 0);
        // For the rows marked unseen this demands equal images, for the others different ones.
        QCOMPARE(after != before, shows);
    }

    // A shape whose picture is made afresh at every paint (an inside-out box) is never copied; once it is the
    // right way round again, copying resumes.
    void copyingStopsWhileAPaintWouldRenderAgain()
    {
        // No reference canvas is needed, since this test looks at the count and not at pixels.
        Scene copying(true);
        copying.paint();
        copying.paint();
        copying.paint();
        QCOMPARE(copying.canvas->viewCache().copies(), 1);
        copying.rect->width = -40;
        copying.rect->changed();
        copying.paint();
        copying.paint();
        // Two more paints, the second with nothing changed since the first, and the count stays at
        // 1.
        QCOMPARE(copying.canvas->viewCache().copies(), 1);
        copying.rect->width = 40;
        copying.rect->changed();
        // The way back takes the same three paints as at the start: direct, composed, copied. The
        // third raises the count from 1 to 2.
        copying.paint();
        copying.paint();
        copying.paint();
        QCOMPARE(copying.canvas->viewCache().copies(), 2);
    }

    // Copies go only where they give the pixels drawing there would: other targets are drawn directly.
    void everyTargetShowsWhatDrawingThereShows_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("copied");
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << 1 << QPoint() << 1.0 << true;
        QTest::newRow("opaque") << QImage::Format_RGB32 << 1 << QPoint() << 1.0 << true;
        QTest::newRow("offset") << QImage::Format_ARGB32_Premultiplied << 1 << QPoint(17, 9) << 1.0 << true;
        // The image is 800 by 600 real pixels for 400 by 300 units, so one canvas pixel covers
        // four of the image's.
        QTest::newRow("pixel ratio 2") << QImage::Format_ARGB32_Premultiplied << 2 << QPoint(3, 5) << 1.0 << true;
        // Under a scale of 1.5 canvas pixels no longer fall on whole image pixels, so this target
        // is expected to be drawn directly.
        QTest::newRow("scaled") << QImage::Format_ARGB32_Premultiplied << 1 << QPoint(4, 4) << 1.5 << false;
        QTest::newRow("other format") << QImage::Format_RGB888 << 1 << QPoint() << 1.0 << false;
    }

    void everyTargetShowsWhatDrawingThereShows()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, ratio);
        QFETCH(QPoint, offset);
        QFETCH(double, scale);
        QFETCH(bool, copied);
        const auto paint = [&](Scene& scene) {
            // Larger than the 320 by 240 canvas, so the offset views fit: the 17 of the "offset"
            // row ends at 337 of 400.
            QImage image(QSize(400, 300) * ratio, format);
            // Set before the painter is opened, so that the painter works in units and not in the
            // image's real pixels.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            painter.scale(scale, scale);
            scene.canvas->render(&painter, offset);
            return image;
        };
        Scene copying(true);
        Scene drawing(false);
        // Three rounds, because the third paint is the first that can be a copy.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(paint(copying), paint(drawing));
        QCOMPARE(copying.canvas->viewCache().copies() > 0, copied);
        // The view kept for the old position must not be used at the new one, on these targets
        // too.
        copying.canvas->ScrollMe(40, 30);
        drawing.canvas->ScrollMe(40, 30);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(paint(copying), paint(drawing));
    }

    // A paint goes through the shape list once, also when it checks the view against the last one and then
    // composes it: with a large map out of view, each further walk is what the paint costs.
    void aPaintAsksEachShapeOnce()
    {
        Scene scene(true);
        std::vector<std::shared_ptr<CountedRectangle>> away;
        // The boxes start at x 1000 and y 900, far beyond the view, so none is drawn and what
        // remains is the cost of asking.
        for (int i = 0; i < 20; ++i) {
            auto shape = std::make_shared<CountedRectangle>();
            shape->left = 1000 + 30 * i;
            shape->top = 900;
            shape->width = 20;
            shape->height = 20;
            scene.canvas->appendShape(shape);
            away.push_back(shape);
        }
        // Drawn directly, composed apart as it repeats, then copied.
        for (int paint = 1; paint <= 3; ++paint) {
            // Counts start again at 0 for each paint; a total over all three could hide one paint
            // that asks twice behind another that does not ask.
            for (const auto& shape : away)
                shape->asked = 0;
            scene.paint();
            for (const auto& shape : away)
                QCOMPARE(shape->asked, 1);
        }
        // Proves that the third paint was a copy, so the counts above cover all three ways of
        // painting.
        QCOMPARE(scene.canvas->viewCache().copies(), 1);
    }

    // The shapes in view are found from boxes kept beside the list. After each list edit and each move the
    // canvas must draw what a canvas given copies of the same list draws from scratch. Every other shape lies
    // out of view, so a box left at the wrong place shows.
    void theShapesInViewFollowEveryListEdit()
    {
        Scene scene(true);
        DrawingCanvas& c = *scene.canvas;
        for (int i = 0; i < 10; ++i) {
            // Even numbers get x 10, 66, 122, 178 and 234, within the view; odd ones get 450, 510,
            // 570, 630 and 690, to the right of it.
            const int x = i % 2 ? 420 + 30 * i : 10 + 28 * i;
            c.appendShape(TestSupport::rectangle(QStringLiteral("g%1").arg(i), QRect(x, 20 + 15 * i, 40, 30)));
        }
        c.UpdatePreferences();
        // Builds the reference from the canvas's present state: same size, background, guides and
        // scroll position, with copies of the shapes in list order. Being new, it has no boxes
        // from earlier edits.
        const auto fresh = [&c] {
            DrawingCanvas other;
            other.resize(c.size());
            other.setUndoSuppressed(true);
            other.setViewCaching(false);
            other.SetBackDrop(c.GetBackPicture());
            for (const std::shared_ptr<sItem>& shape : c.shapes()) {
                const std::shared_ptr<sItem> copy = shape->DetachedCopy();
                // Selection is part of what is painted, so it is carried over to the copy
                // explicitly.
                copy->SetSelected(shape->Selected);
                other.appendShape(copy);
            }
            other.DrawGuide(0, 70);
            other.DrawGuide(150, 0);
            other.ScrollMe(c.hPos(), c.vPos());
            QImage image(other.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::magenta);
            other.render(&image);
            return image;
        };
        // Returns the pointer by value, so the shape stays held while the edit moves or removes
        // its entry in the list.
        const auto at = [&c](int index) { return c.shapes()[size_t(index)]; };
        // The first listed shape out of view to the right, or in view.
        const auto away = [&c](bool right) {
            for (const std::shared_ptr<sItem>& shape : c.shapes()) {
                if ((shape->LeftEdge() >= 400) == right)
                    return shape;
            }
            // qFatal ends the program, so no return is needed after the loop.
            qFatal("no such shape");
        };
        // The edits run in this order on one canvas and build on each other: 14 shapes become 13,
        // then 14 again, and 13 after "removed". Indices refer to the list as it stands at that
        // step, so adding or reordering an edit changes which shapes the later ones reach.
        const std::vector<std::pair<const char*, std::function<void()>>> edits {
            { "taken out", [&] { c.takeShape(2); } },
            { "put in", [&] { c.insertShape(1, TestSupport::rectangle("in", QRect(120, 150, 30, 30))); } },
            { "moved up the list", [&] { c.SwapShape(0, 9); } },
            { "moved down the list", [&] { c.SwapShape(10, 3); } },
            { "brought to the front", [&] { c.BringShapeToFront(at(4)); } },
            { "sent to the back", [&] { c.BringShapeToBack(at(7)); } },
            { "removed", [&] { c.RemoveShape(at(5)); } },
            { "replaced", [&] { c.replaceShape(6, TestSupport::rectangle("new", QRect(60, 200, 50, 20))); } },
            { "moved into view", [&] { away(true)->MoveBy(-400, 0); } },
            { "moved out of view", [&] { away(false)->MoveBy(0, 600); } },
            { "resized into view", [&] { away(true)->SetLeft(100); } },
            { "polygon point dragged far out",
                [&] {
                    // One point goes 600 out both ways while the others stay, so the polygon's box
                    // has to grow and not merely shift.
                    scene.polygon->DraggingHandle = 5;
                    scene.polygon->MoveObject(600, 600);
                } },
            { "polygon moved out of view", [&] { scene.polygon->MoveBy(0, 700); } },
            { "all removed, one added",
                [&] {
                    // Boxes left over from the emptied list would no longer match the single shape
                    // now in it.
                    c.RemoveAllShapes();
                    c.appendShape(TestSupport::rectangle("last", QRect(30, 30, 60, 60)));
                } },
        };
        for (const auto& [name, change] : edits) {
            // Two unchanged paints leave a composed view behind, so the paint after the edit would
            // copy it if the edit went unnoticed.
            scene.paint();
            scene.paint();
            change();
            // The edits are not data rows, so the name is passed along to tell which of them
            // failed.
            QVERIFY2(scene.paint() == fresh(), name);
        }
    }

    // The composed view is one image of the canvas's size, let go when the canvas is hidden or resized.
    void theViewIsLetGoWhenHiddenOrResized()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Scene::patterned(QColor(30, 120, 200)));
        const QImage shown = window().grabCanvas();
        // The repeated grabs serve two ends: the picture must stay the same, and by the last one
        // the view has been composed, which the size check needs.
        QCOMPARE(window().grabCanvas(), shown);
        QCOMPARE(window().grabCanvas(), shown);
        QCOMPARE(canvas().viewCache().image().size(), canvas().size());

        window().hide();
        // Checked before anything paints again, so it is the hiding itself that lets the image go.
        QVERIFY(canvas().viewCache().image().isNull());
        QVERIFY(window().showAndWait());
        // Two grabs after the window is back are enough for a composed image to exist again.
        QCOMPARE(window().grabCanvas(), shown);
        QCOMPARE(window().grabCanvas(), shown);
        QVERIFY(!canvas().viewCache().image().isNull());

        canvas().resize(canvas().width() - 20, canvas().height());
        // The image is already gone here, before the first paint in the new size.
        QVERIFY(canvas().viewCache().image().isNull());
        // This grab is made for its effect: with the next one it gives the repeated paint after
        // which the view is composed in the new size.
        window().grabCanvas();
        QCOMPARE(window().grabCanvas().size(), canvas().size());
        QCOMPARE(canvas().viewCache().image().size(), canvas().size());
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
PW_TEST_MAIN(tst_CanvasViewCache)
#include "tst_CanvasViewCache.moc"
