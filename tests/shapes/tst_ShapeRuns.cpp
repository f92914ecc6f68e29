// A plain shape drawn from its runs puts, pixel for pixel, what a picture of it with a grey mask would put:
// over a noisy background, for every kind, pen, transparency and colour, into images of both
// formats, through a translated and clipped painter, and through a scaling painter.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/PictureCacheBudget.h"
#include "shapes/ShapePicture.h"
#include "shapes/ShapeRuns.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cstdlib>

namespace {

// The seed is fixed, so repeated calls give the same image and a failure can be repeated. Both
// formats used here hold 32 bits a pixel, which the cast to QRgb relies on; with full alpha a
// premultiplied pixel equals a plain one, so the same bits are valid in both.
QImage noise(QImage::Format format, const QSize& size = QSize(240, 180))
{
    QImage image(size, format);
    QRandomGenerator rng(3);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000 | (rng.generate() & 0x00FFFFFF);
    }
    return image;
}

// The shape's picture as a picture with a grey mask holds it: the fill, the border over it, and the mask's
// grey where the shape lies (everywhere in a box, inside the outline of the others).
std::shared_ptr<Picture> pictureOf(const sItem& shape, QPoint& corner)
{
    // A selected shape is filled with its selection colour, while its border colour stays the
    // same.
    const QColor fill = shape.Selected ? shape.SelectionColor : shape.foreColor;
    const QColor grey = ShapePicture::transparencyGrey(shape.Transparency);
    const int pen = shape.thickness;
    if (const auto* polygon = dynamic_cast<const sPolygon*>(&shape)) {
        const int left = polygon->LeftEdge(), top = polygon->TopEdge();
        corner = QPoint(left, top);
        // The size has a floor of 10 in each direction before the pen is added, so a polygon 1
        // high drawn with pen 2 gets a picture 12 high.
        auto picture = Picture::NewPicture(
            std::max(polygon->RightEdge() - left, 10) + pen, std::max(polygon->BottomEdge() - top, 10) + pen);
        // The points are relative to the corner, so the picture's own origin is the polygon's top
        // left.
        const sPolygon::PointList local = polygon->GetLocalPoints();
        Graphics& g = picture->Graphics();
        g.setPenWidth(pen);
        g.setPenHeight(pen);
        g.setForeColor(fill);
        g.FillPolygon(local);
        g.setForeColor(shape.BorderColor);
        g.DrawPolygon(local);
        // The mask is white first and then grey inside the filled outline; border pixels that the
        // pen puts beyond that fill stay under white.
        Graphics& mask = picture->Mask()->Graphics();
        mask.setForeColor(Qt::white);
        mask.FillRect(0, 0, picture->Width(), picture->Height());
        mask.setForeColor(grey);
        mask.FillPolygon(local);
        return picture;
    }
    // The cast to a reference throws for a shape that is neither polygon nor box, so an unsuitable
    // kind cannot slip through as an empty picture.
    const auto& box = dynamic_cast<const sCommonRect&>(shape);
    const int w = std::abs(box.width), h = std::abs(box.height);
    // A negative size reaches back from the stored corner: left 130 with width -77 gives a picture
    // 77 wide at 53.
    corner = QPoint(box.left + std::min(box.width, 0), box.top + std::min(box.height, 0));
    auto picture = Picture::NewPicture(w, h);
    Graphics& g = picture->Graphics();
    Graphics& mask = picture->Mask()->Graphics();
    g.setPenWidth(pen);
    g.setPenHeight(pen);
    g.setForeColor(fill);
    if (dynamic_cast<const sRectangle*>(&shape)) {
        g.FillRect(0, 0, w, h);
        g.setForeColor(shape.BorderColor);
        g.DrawRect(0, 0, w, h);
        // The grey covers the whole box here, so the mask needs no white ground first.
        mask.setForeColor(grey);
        mask.FillRect(0, 0, w, h);
    } else {
        g.FillOval(0, 0, w, h);
        g.setForeColor(shape.BorderColor);
        g.DrawOval(0, 0, w, h);
        mask.setForeColor(Qt::white);
        mask.FillRect(0, 0, w, h);
        mask.setForeColor(grey);
        mask.FillOval(0, 0, w, h);
    }
    return picture;
}

// How the target is reached: the image's own graphics, or a painter moved and clipped, or one that scales.
enum class Target { Image, MovedAndClipped, Scaled };

// Painting happens on a copy, so one background serves for both the expected and the actual image.
QImage drawnOn(const QImage& background, Target target, const std::function<void(Graphics&)>& draw)
{
    QImage image = background;
    if (target == Target::Image) {
        Graphics g(image);
        draw(g);
        return image;
    }
    QPainter painter(&image);
    if (target == Target::MovedAndClipped) {
        painter.translate(13, -7);
        // The clip is set after the move and so is in moved coordinates: on the image it begins at
        // 20 + 13 = 33 and 15 - 7 = 8.
        painter.setClipRect(QRect(20, 15, 150, 120));
    } else {
        painter.scale(2, 2);
    }
    Graphics g(painter, image.width(), image.height());
    draw(g);
    // Painting ends before the image is returned, since the painter would otherwise still be
    // active on it while the result is made.
    painter.end();
    return image;
}

using Make = std::function<std::shared_ptr<sItem>()>;

}

// The rows carry a function that makes the shape instead of the shape itself, so a test begins
// with a fresh one whose caches are empty.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Target)

class tst_ShapeRuns : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void theRunsPutThePicturesPixels_data()
    {
        QTest::addColumn<Make>("make");
        struct Look {
            const char* name;
            int pen;
            float transparency;
            QColor fill, border;
            bool selected;
        };
        const Look looks[] = {
            { "pen 2, 0.75", 2, 0.75f, QColor(200, 40, 40), QColor(0, 0, 160), false },
            { "pen 1, 0.3", 1, 0.3f, QColor(200, 40, 40), QColor(20, 200, 20), false },
            { "no pen, opaque", 0, 0.0f, QColor(90, 10, 250), QColor(0, 0, 0), false },
            { "wide pen, 0.5", 9, 0.5f, QColor(250, 250, 0), QColor(0, 90, 90), false },
            { "colours half transparent", 3, 0.2f, QColor(255, 0, 0, 128), QColor(0, 0, 255, 64), false },
            { "invisible", 2, 1.0f, QColor(200, 40, 40), QColor(0, 0, 160), false },
        };
        struct Geometry {
            const char* name;
            Make make;
        };
        // Between them these cover a negative size, a box only 5 high, a shape that starts left of
        // the image, edges that cross each other, and a polygon flat enough to meet the floor of
        // 10.
        const Geometry geometries[] = {
            { "rectangle", [] { return TestSupport::newBox("RECT", 30, 25, 97, 61); } },
            { "rectangle inside out", [] { return TestSupport::newBox("RECT", 130, 95, -77, -41); } },
            { "thin rectangle", [] { return TestSupport::newBox("RECT", 30, 25, 120, 5); } },
            { "oval", [] { return TestSupport::newBox("OVAL", 22, 31, 131, 57); } },
            { "circle partly out of view", [] { return TestSupport::newBox("CIRC", -40, 100, 121, 121); } },
            { "polygon",
                [] {
                    return TestSupport::newPolygon({ 40, 30, 190, 50, 120, 90, 170, 150, 30, 120 });
                } },
            { "crossed polygon",
                [] {
                    return TestSupport::newPolygon({ 20, 20, 180, 140, 180, 20, 20, 140 });
                } },
            { "flat polygon",
                [] {
                    return TestSupport::newPolygon({ 10, 60, 90, 60, 200, 61 });
                } },
        };
        for (const Geometry& geometry : geometries) {
            for (const Look& look : looks) {
                const Make make = geometry.make;
                // The lambda holds copies of make and look, because it is called after this
                // function has returned and its tables are gone.
                QTest::addRow("%s, %s", geometry.name, look.name) << Make([make, look] {
                    std::shared_ptr<sItem> shape = make();
                    shape->SetProperties(true, look.fill, look.pen, look.transparency, look.border, QColor(0, 200, 90));
                    shape->Selected = look.selected;
                    return shape;
                });
            }
        }
    }
    void theRunsPutThePicturesPixels()
    {
        QFETCH(Make, make);
        const std::shared_ptr<sItem> shape = make();
        QPoint corner;
        const std::shared_ptr<Picture> picture = pictureOf(*shape, corner);
        QVERIFY(picture);
        // The scroll differs in size and sign between the axes, so swapped or wrongly added
        // offsets show up: a corner at 30,25 must land at 26,31.
        const QPoint scroll(4, -6);
        for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
            const QImage background = noise(format);
            for (const Target target : { Target::Image, Target::MovedAndClipped, Target::Scaled }) {
                // The reference has the scroll subtracted by hand, whereas DrawInto below is given
                // the scroll and has to apply it itself.
                const QImage expected = drawnOn(background, target,
                    [&](Graphics& g) { g.DrawPicture(picture, corner.x() - scroll.x(), corner.y() - scroll.y()); });
                // Twice: when the runs are made, and from the kept runs.
                for (int draw = 0; draw < 2; ++draw) {
                    const QImage actual = drawnOn(
                        background, target, [&](Graphics& g) { shape->DrawInto(g, scroll.x(), scroll.y(), false); });
                    // The images must be identical; there is no tolerance for rounding in the
                    // blending.
                    QVERIFY2(actual == expected,
                        qPrintable(
                            QStringLiteral("format %1, target %2, draw %3").arg(format).arg(int(target)).arg(draw)));
                }
                // An opaque oval is drawn directly, as it always was.
                const bool opaqueOval = dynamic_cast<sOval*>(shape.get()) && shape->Transparency == 0.0f;
                QCOMPARE(bool(shape->runsCache), !opaqueOval);
                // No picture may be kept either, or the pixels could have come from one instead of
                // from the runs.
                QVERIFY(!shape->PictureCache);
            }
        }
    }

    // The memory a plain shape keeps for its drawing follows its outline, not its area: a large circle keeps
    // a small part of what a picture of it with its mask (12 bytes a pixel) would.
    void aPlainShapeKeepsLittleMemory_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("rectangle") << Make([] { return TestSupport::newBox("RECT", 0, 0, 400, 300); });
        QTest::newRow("circle") << Make([] { return TestSupport::newBox("CIRC", 0, 0, 400, 400); });
        QTest::newRow("polygon") << Make([] { return TestSupport::newPolygon({ 0, 0, 400, 20, 300, 300, 10, 390 }); });
    }
    void aPlainShapeKeepsLittleMemory()
    {
        QFETCH(Make, make);
        const std::shared_ptr<sItem> shape = make();
        // The transparency of 0.75 matters for the round shape: an opaque oval is drawn directly
        // and would keep no runs to measure.
        shape->SetProperties(true, QColor(200, 40, 40), 2, 0.75f, QColor(0, 0, 0), QColor(0, 0, 255));
        QImage image(500, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        Graphics g(image);
        // The shape is drawn once before measuring, because the runs are made while drawing.
        shape->DrawInto(g, 0, 0, false);
        // The first factor is widened so that the whole product is reckoned in 64 bits.
        const int64_t pictureBytes = int64_t(shape->RightEdge() - shape->LeftEdge())
            * (shape->BottomEdge() - shape->TopEdge()) * PictureCacheBudget::kBytesPerPixel;
        const int64_t kept = PictureCacheBudget::bytesOf(*shape);
        // A shape that kept nothing would pass the next check without proving anything.
        QVERIFY(kept > 0);
        // The limit is one fiftieth: for a box of 400 by 400 at 12 bytes a pixel, 1,920,000 bytes,
        // less than 38,400 may be kept.
        QVERIFY2(kept * 50 < pictureBytes, qPrintable(QStringLiteral("%1 bytes kept").arg(kept)));
    }
};

PW_TEST_MAIN(tst_ShapeRuns)
#include "tst_ShapeRuns.moc"
