// A repaint with nothing changed copies the view composed last time. Every change to what the paint shows
// must be noticed: two identical canvases, one copying and one drawing every paint afresh, go through the
// same change and must show the same pixels paint after paint.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "core/Preferences.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/CanvasTestWindow.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QPainter>
#include <functional>

namespace {

// A canvas over a patterned picture with a shape of each kind drawn through its picture, overlapping, a
// guide of each direction, scrolled into the picture.
struct Scene {
    std::unique_ptr<DrawingCanvas> canvas = std::make_unique<DrawingCanvas>();
    std::shared_ptr<sRectangle> rect;
    std::shared_ptr<sCommonRect> oval;
    std::shared_ptr<sCommonRect> circle;
    std::shared_ptr<sPolygon> polygon;

    explicit Scene(bool caching)
    {
        DrawingCanvas& c = *canvas;
        c.resize(320, 240);
        c.noUndo = true;
        c.setViewCaching(caching);
        c.SetBackDrop(patterned(QColor(30, 120, 200)));
        rect = TestSupport::rectangle("R", QRect(60, 50, 120, 80));
        oval = TestSupport::newBox("OVAL", 140, 90, 110, 70);
        circle = TestSupport::newBox("CIRC", 40, 110, 90, 90);
        polygon = TestSupport::newPolygon({ 200, 40, 300, 60, 280, 150, 190, 120 });
        polygon->setClosed(true);
        for (const std::shared_ptr<sItem>& shape : std::initializer_list<std::shared_ptr<sItem>> { rect, oval, circle, polygon })
            c.appendShape(shape);
        c.UpdatePreferences();
        c.DrawGuide(0, 70);
        c.DrawGuide(150, 0);
        c.ScrollMe(20, 10);
    }

    // A picture of 50-pixel squares, so that scrolling and zooming show.
    static std::shared_ptr<Picture> patterned(const QColor& base)
    {
        auto picture = Picture::NewPicture(600, 450);
        for (int y = 0; y < 450; y += 50) {
            for (int x = 0; x < 600; x += 50) {
                picture->Graphics().setForeColor(((x + y) / 50) % 2 ? base : base.darker(150));
                picture->Graphics().FillRect(x, y, 50, 50);
            }
        }
        return picture;
    }

    QImage paint() const
    {
        QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        canvas->render(&image);
        return image;
    }
};

using Change = std::function<void(Scene&)>;

}

class tst_CanvasViewCache : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void aRepaintShowsWhatAFreshPaintShows_data()
    {
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("shows");
        const Change none = [](Scene&) { };
        const auto row = [&](const char* name, const Change& change, const Change& prepare, bool shows = true) {
            QTest::newRow(name) << prepare << change << shows;
        };
        row("rectangle moved by its field", [](Scene& s) { s.rect->left += 7; }, none);
        row("rectangle moved down by its field", [](Scene& s) { s.rect->top += 5; }, none);
        row("circle moved", [](Scene& s) { s.circle->MoveBy(5, -3); }, none);
        row("rectangle resized by its field", [](Scene& s) { s.rect->width += 9; }, none);
        row("rectangle turned inside out", [](Scene& s) { s.rect->width = -40; }, none);
        row("polygon point moved by its field", [](Scene& s) { s.polygon->Points[3] += 6; }, none);
        row("polygon point moved", [](Scene& s) { s.polygon->SetPolyPoint(5, 250, 170); }, none);
        row("polygon point dragged", [](Scene& s) {
            s.polygon->DraggingHandle = 1;
            s.polygon->MoveObject(9, 4);
        }, none);
        row("selected by its field", [](Scene& s) { s.rect->Selected = true; }, none);
        row("selected", [](Scene& s) { s.canvas->SelectShape(2); }, none);
        row("polygon deselected", [](Scene& s) { s.polygon->SetSelected(false); }, none);
        row("shape colour preference", [](Scene& s) {
            Preferences::setColorValue("Shape_Color", QColor(250, 40, 40));
            s.canvas->UpdatePreferences();
        }, none);
        row("selected shape colour preference", [](Scene& s) {
            Preferences::setColorValue("Selected_Shape_Color", QColor(40, 250, 40));
            s.canvas->UpdatePreferences();
        }, none);
        row("transparency preference", [](Scene& s) {
            Preferences::setIntegerValue("Shape_Transparency", 20);
            s.canvas->UpdatePreferences();
        }, none);
        row("colour by field, picture kept", [](Scene& s) { s.rect->foreColor = QColor(0, 200, 0); }, none, false);
        row("colour by field, then SetDirty", [](Scene& s) {
            s.oval->foreColor = QColor(0, 200, 0);
            s.oval->SetDirty();
        }, none);
        row("picture cache drawn into", [](Scene& s) {
            s.rect->PictureCache->Graphics().setForeColor(QColor(255, 255, 0));
            s.rect->PictureCache->Graphics().FillRect(0, 0, 30, 30);
        }, none);
        row("opaque oval recoloured", [](Scene& s) { s.oval->foreColor = QColor(90, 0, 90); },
            [](Scene& s) { s.oval->Transparency = 0.0f; });
        row("opaque oval filled", [](Scene& s) { s.oval->fill = true; }, [](Scene& s) { s.oval->Transparency = 0.0f; });
        row("flat rectangle selected", [](Scene& s) { s.rect->Selected = true; }, [](Scene& s) { s.rect->height = 0; });
        row("rectangle shows a state picture", [](Scene& s) {
            s.rect->SetPictures(TestSupport::halfTransparent(60, 40, QColor(250, 150, 0)), nullptr, nullptr);
            s.rect->ShowTransitionPic(1);
        }, none);
        row("zoom", [](Scene& s) { s.canvas->Zoom(1.5); }, none);
        row("scroll", [](Scene& s) { s.canvas->ScrollMe(33, 14); }, none);
        row("scrolled one pixel", [](Scene& s) { s.canvas->ScrollMe(20, 11); }, none);
        row("guide added", [](Scene& s) { s.canvas->DrawGuide(0, 30); }, none);
        row("guide moved", [](Scene& s) { s.canvas->Guides[0]->MoveObject(0, 12); }, none);
        row("guide moved by nothing", [](Scene& s) { s.canvas->Guides[0]->MoveObject(0, 0); }, none);
        row("guide moved by its fields", [](Scene& s) {
            s.canvas->Guides[1]->xC = { 170, 170 };
        }, none);
        row("guides hidden", [](Scene& s) { s.canvas->ToogleGuides(); }, none);
        row("guides cleared", [](Scene& s) { s.canvas->ClearAllGuides(); }, none);
        row("crop rectangle shown", [](Scene& s) { s.canvas->ShowCropTool(true); }, none);
        row("crop rectangle moved", [](Scene& s) { s.canvas->CropShape->left += 15; },
            [](Scene& s) { s.canvas->ShowCropTool(true); });
        row("background swapped", [](Scene& s) { s.canvas->SetBackDrop(Scene::patterned(QColor(200, 90, 20))); }, none);
        row("background drawn into", [](Scene& s) {
            s.canvas->pBackPick->Graphics().setForeColor(QColor(0, 0, 0));
            s.canvas->pBackPick->Graphics().FillRect(50, 40, 100, 60);
        }, none);
        row("background mask drawn into", [](Scene& s) {
            s.canvas->pBackPick->Mask()->Graphics().setForeColor(QColor(200, 200, 200));
            s.canvas->pBackPick->Mask()->Graphics().FillRect(50, 40, 100, 60);
        }, [](Scene& s) { s.canvas->pBackPick->Mask(); });
        row("background white made transparent", [](Scene& s) { s.canvas->pBackPick->setWhiteIsTransparent(true); },
            [](Scene& s) {
                s.canvas->pBackPick->Graphics().setForeColor(QColor(255, 255, 255));
                s.canvas->pBackPick->Graphics().FillRect(50, 40, 100, 60);
            },
            false);
        row("background removed", [](Scene& s) { s.canvas->SetBackDrop(nullptr); }, none);
        row("scrolled without background", [](Scene& s) { s.canvas->ScrollMe(40, 0); },
            [](Scene& s) { s.canvas->SetBackDrop(nullptr); });
        row("shape added", [](Scene& s) {
            s.canvas->appendShape(TestSupport::rectangle("New", QRect(100, 20, 60, 60)));
            s.canvas->UpdatePreferences();
        }, none);
        row("shape removed", [](Scene& s) { s.canvas->RemoveShape(s.circle); }, none);
        row("shape brought to the back", [](Scene& s) { s.canvas->BringShapeToBack(s.polygon); }, none);
        row("shapes swapped in the list", [](Scene& s) { std::swap(s.canvas->shapes[0], s.canvas->shapes[1]); }, none);
        row("shape replaced by an equal one", [](Scene& s) {
            auto copy = std::static_pointer_cast<sRectangle>(s.rect->DetachedCopy());
            copy->foreColor = QColor(0, 0, 0);
            copy->Selected = true;
            s.canvas->shapes[0] = copy;
        }, none);
        row("shape scrolled into view", [](Scene& s) { s.rect->left = 250; }, [](Scene& s) { s.rect->left = 2000; });
        row("window resized", [](Scene& s) { s.canvas->resize(350, 200); }, none);
    }

    void aRepaintShowsWhatAFreshPaintShows()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        QFETCH(bool, shows);
        Scene copying(true);
        Scene drawing(false);
        prepare(copying);
        prepare(drawing);
        // Painted directly, then composed, then copied.
        QCOMPARE(copying.paint(), drawing.paint());
        QCOMPARE(copying.paint(), drawing.paint());
        const QImage before = copying.paint();
        QCOMPARE(copying.canvas->viewCache().copies(), 1);

        change(copying);
        change(drawing);
        // Paint after paint: some changes show once (a guide's label), or settle only in the next paint.
        const QImage after = drawing.paint();
        QCOMPARE(copying.paint(), after);
        QCOMPARE(copying.paint(), drawing.paint());
        QCOMPARE(copying.paint(), drawing.paint());
        QCOMPARE(drawing.canvas->viewCache().copies(), 0);
        QCOMPARE(after != before, shows);
    }

    // A shape whose picture is made afresh at every paint (an inside-out box) is never copied; once it is the
    // right way round again, copying resumes.
    void copyingStopsWhileAPaintWouldRenderAgain()
    {
        Scene copying(true);
        copying.paint();
        copying.paint();
        copying.paint();
        QCOMPARE(copying.canvas->viewCache().copies(), 1);
        copying.rect->width = -40;
        copying.paint();
        copying.paint();
        QCOMPARE(copying.canvas->viewCache().copies(), 1);
        copying.rect->width = 40;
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
        QTest::newRow("pixel ratio 2") << QImage::Format_ARGB32_Premultiplied << 2 << QPoint(3, 5) << 1.0 << true;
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
            QImage image(QSize(400, 300) * ratio, format);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            painter.scale(scale, scale);
            scene.canvas->render(&painter, offset);
            return image;
        };
        Scene copying(true);
        Scene drawing(false);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(paint(copying), paint(drawing));
        QCOMPARE(copying.canvas->viewCache().copies() > 0, copied);
        copying.canvas->ScrollMe(40, 30);
        drawing.canvas->ScrollMe(40, 30);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(paint(copying), paint(drawing));
    }

    // The composed view is one image of the canvas's size, let go when the canvas is hidden or resized.
    void theViewIsLetGoWhenHiddenOrResized()
    {
        CanvasTestWindow window;
        DrawingCanvas& canvas = *window.DrawingCanvas1;
        QVERIFY(window.showAndWait());
        canvas.SetBackDrop(Scene::patterned(QColor(30, 120, 200)));
        const QImage shown = window.grabCanvas();
        QCOMPARE(window.grabCanvas(), shown);
        QCOMPARE(window.grabCanvas(), shown);
        QCOMPARE(canvas.viewCache().image().size(), canvas.size());

        window.hide();
        QVERIFY(canvas.viewCache().image().isNull());
        QVERIFY(window.showAndWait());
        QCOMPARE(window.grabCanvas(), shown);
        QCOMPARE(window.grabCanvas(), shown);
        QVERIFY(!canvas.viewCache().image().isNull());

        canvas.resize(canvas.width() - 20, canvas.height());
        QVERIFY(canvas.viewCache().image().isNull());
        window.grabCanvas();
        QCOMPARE(window.grabCanvas().size(), canvas.size());
        QCOMPARE(canvas.viewCache().image().size(), canvas.size());
    }
};

PW_TEST_MAIN(tst_CanvasViewCache)
#include "tst_CanvasViewCache.moc"
