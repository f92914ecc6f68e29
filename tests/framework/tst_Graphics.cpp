// Pixel rules of the drawing context: which pixels each fill, frame, line and picture copy paints.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

namespace {

// The picture as rows of '#' (black), '.' (white) and '?' (anything else), top row first.
QStringList art(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so the colour alone decides the character, whatever
            // the image stores as alpha.
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            row += c == 0 ? u'#' : (c == 0xFFFFFF ? u'.' : u'?');
        }
        rows << row;
    }
    return rows;
}

// The polygon rules pixel by pixel, the slow way: a pixel is filled when an odd number of edge crossings of
// its centre row lie at or left of its centre (an edge crosses the rows whose centres lie from its lower end
// up to, not including, its upper end); the outline stamps the pen, hung right of and below, at every pixel
// of every edge, the minor coordinate rounded half up.
QImage ruleFill(const std::vector<int32_t>& list, const QSize& size)
{
    // The list counts its points from 1: element 0 is not read, and point k has its x at 2k - 1
    // and its y at 2k. A list of 7 elements thus holds 3 points. It must hold at least element 0,
    // since the size is unsigned.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const size_t n = (list.size() - 1) / 2;
    if (n < 3)
        return image;
    for (int y = 0; y < size.height(); ++y) {
        const double yc = y + 0.5;
        for (int x = 0; x < size.width(); ++x) {
            int count = 0;
            for (size_t k = 1; k <= n; ++k) {
                const double ax = list[2 * k - 1], ay = list[2 * k];
                // Wraps round from the last point to the first, so the polygon is closed without
                // repeating its first point.
                const size_t m = k % n + 1;
                const double bx = list[2 * m - 1], by = list[2 * m];
                // Level edges are skipped, which also keeps the division below from dividing by
                // zero. Corners are whole numbers and row centres end in one half, so no centre
                // row passes through a corner and none is counted twice.
                if (ay == by || yc < std::min(ay, by) || yc >= std::max(ay, by))
                    continue;
                // For the triangle (1,0), (7,0), (1,6) the centre row 0.5 meets the slanted edge
                // at 6.5 and the upright one at 1. Pixels 1 to 5 have one crossing at or left of
                // their centre and are filled; pixel 6 has two and is not.
                if (ax + (yc - ay) * (bx - ax) / (by - ay) <= x + 0.5)
                    ++count;
            }
            if (count % 2)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

QImage ruleOutline(const std::vector<int32_t>& list, const QSize& size, int penW, int penH)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The given point is the pen's top left pixel. Each pixel is tested against the picture, so
    // points outside it may still stamp the part of the pen that reaches in.
    const auto stamp = [&](int64_t x, int64_t y) {
        for (int64_t j = y; j < y + penH; ++j)
            for (int64_t i = x; i < x + penW; ++i)
                if (image.rect().contains(int(i), int(j)))
                    image.setPixel(int(i), int(j), qRgb(0, 0, 0));
    };
    const size_t n = (list.size() - 1) / 2;
    for (size_t k = 1; k <= n; ++k) {
        // With two points the edge is walked there and back over the same pixels; with one point
        // it starts and ends in the same place.
        const size_t m = n == 1 ? k : k % n + 1;
        int64_t px = list[2 * k - 1], py = list[2 * k], qx = list[2 * m - 1], qy = list[2 * m];
        const bool flat = std::llabs(qx - px) >= std::llabs(qy - py);
        // Each edge is walked towards the larger major coordinate. Rounding half up is not
        // symmetric, so without the swap an edge could take other pixels when its ends are given
        // in reverse.
        if ((flat && px > qx) || (!flat && py > qy)) {
            std::swap(px, qx);
            std::swap(py, qy);
        }
        const int64_t steps = flat ? qx - px : qy - py;
        const int64_t rise = flat ? qy - py : qx - px;
        for (int64_t s = 0; s <= steps; ++s) {
            // start + s * rise / steps, rounded half up, in whole numbers.
            const int64_t num = 2 * s * rise + steps, den = 2 * steps;
            // Integer division cuts towards zero, so a negative numerator is divided with its sign
            // turned and rounded up, which gives the floor. From (1,0) to (3,5) there are 5 steps
            // and a rise of 2: the numerators 5, 9, 13, 17, 21, 25 over 10 give offsets 0, 0, 1,
            // 1, 2, 2. A single point has no steps and would divide by zero.
            const int64_t offset = steps == 0 ? 0 : (num >= 0 ? num / den : -((-num + den - 1) / den));
            const int64_t minor = (flat ? py : px) + offset;
            if (flat)
                stamp(px + s, minor);
            else
                stamp(minor, py + s);
        }
    }
    return image;
}

}

// The expected pixels come from two sources: small pictures drawn by hand, which shapes() compares
// through art(), and the slow reference painters above, which random polygons are held against.
// The other tests cover what a picture of '#' and '.' cannot show: blending, clipping of huge
// coordinates, the cached composite and the state of a painter lent to the context.
class tst_Graphics : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void shapes_data()
    {
        QTest::addColumn<QString>("op");
        // What the numbers mean depends on the operation: x, y, width, height for rectangles and
        // ovals, with the arc's width and height after them for rounded ones, two end points for a
        // line, and the point list with its unread first element for polygons.
        QTest::addColumn<QList<int>>("args");
        QTest::addColumn<int>("pen");
        QTest::addColumn<QStringList>("expected");

        // 8 x 6 white picture, black fore colour.
        QTest::newRow("fill rect covers exactly its pixels")
            << "FillRect" << QList<int> { 1, 1, 3, 2 } << 1
            << QStringList { "........", ".###....", ".###....", "........", "........", "........" };
        // Columns -2 to 1 and rows 4 to 12 are asked for; columns 0 and 1 of rows 4 and 5 lie in
        // the picture.
        QTest::newRow("fill rect clipped at the edges")
            << "FillRect" << QList<int> { -2, 4, 4, 9 } << 1
            << QStringList { "........", "........", "........", "........", "##......", "##......" };
        QTest::newRow("empty rect draws nothing")
            << "FillRect" << QList<int> { 2, 2, 0, 3 } << 1
            << QStringList { "........", "........", "........", "........", "........", "........" };
        QTest::newRow("frame with pen 1 lies inside")
            << "DrawRect" << QList<int> { 1, 1, 5, 4 } << 1
            << QStringList { "........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........" };
        QTest::newRow("frame with pen 2 lies inside")
            << "DrawRect" << QList<int> { 0, 0, 6, 6 } << 2
            << QStringList { "######..", "######..", "##..##..", "##..##..", "######..", "######.." };
        // Two borders of 2 need 4 pixels but the rectangle has 3, so they overlap. The frame must
        // then fill the rectangle and not spill over its edge.
        QTest::newRow("frame wider than half the rect fills it")
            << "DrawRect" << QList<int> { 0, 0, 3, 3 } << 2
            << QStringList { "###.....", "###.....", "###.....", "........", "........", "........" };
        QTest::newRow("zero width frame draws nothing")
            << "DrawRect" << QList<int> { 1, 1, 0, 4 } << 2
            << QStringList { "........", "........", "........", "........", "........", "........" };
        QTest::newRow("triangle in the point-list layout")
            << "FillPolygon" << QList<int> { 0, 1, 0, 7, 0, 1, 6 } << 1
            << QStringList { ".#####..", ".####...", ".###....", ".##.....", ".#......", "........" };
        // The corners (1,1) and (4,3) bound columns 1 to 3 and rows 1 and 2, so the right and
        // bottom coordinates are not painted, as with a rectangle of 3 x 2 at (1,1).
        QTest::newRow("polygon on a rectangle's corners fills like FillRect")
            << "FillPolygon" << QList<int> { 0, 1, 1, 4, 1, 4, 3, 1, 3 } << 1
            << QStringList { "........", ".###....", ".###....", "........", "........", "........" };
        QTest::newRow("two points fill nothing")
            << "FillPolygon" << QList<int> { 0, 1, 1, 6, 4 } << 1
            << QStringList { "........", "........", "........", "........", "........", "........" };
        // No edge back to the first point is given. It runs from (5,4) to (1,1) and rises 3 over 4
        // steps: offsets 0.75, 1.5 and 2.25 round to 1, 2 and 2, which puts columns 2, 3 and 4 in
        // rows 2, 3 and 3.
        QTest::newRow("polygon frame closes the outline")
            << "DrawPolygon" << QList<int> { 0, 1, 1, 5, 1, 5, 4 } << 1
            << QStringList { "........", ".#####..", "..#..#..", "...###..", ".....#..", "........" };
        QTest::newRow("two-point polygon frame is a line")
            << "DrawPolygon" << QList<int> { 0, 0, 5, 7, 5 } << 1
            << QStringList { "........", "........", "........", "........", "........", "########" };
        // The end points cover columns 1 to 4; the pen of 2 adds column 5 and row 2.
        QTest::newRow("line hangs the pen right and below, ends included")
            << "DrawLine" << QList<int> { 1, 1, 4, 1 } << 2
            << QStringList { "........", ".#####..", ".#####..", "........", "........", "........" };
        QTest::newRow("diagonal line")
            << "DrawLine" << QList<int> { 0, 0, 4, 4 } << 1
            << QStringList { "#.......", ".#......", "..#.....", "...#....", "....#...", "........" };
        QTest::newRow("steep line")
            << "DrawLine" << QList<int> { 3, 5, 1, 0 } << 1
            << QStringList { ".#......", ".#......", "..#.....", "..#.....", "...#....", "...#...." };
        // The circle has its centre at (3,3) and radius 3. The centre of pixel (0,0) is 2.5 away
        // both ways, and 12.5 is more than 9, so it stays white; pixel (1,0) gives 2.25 + 6.25 =
        // 8.5 and is filled.
        QTest::newRow("oval fills the pixels inside the inscribed ellipse")
            << "FillOval" << QList<int> { 0, 0, 6, 6 } << 1
            << QStringList { ".####...", "######..", "######..", "######..", "######..", ".####..." };
        QTest::newRow("oval frame lies inside")
            << "DrawOval" << QList<int> { 0, 0, 8, 6 } << 1
            << QStringList { "..####..", ".#....#.", "#......#", "#......#", ".#....#.", "..####.." };
        // The arc sizes are full widths, so 4 means a radius of 2. The corner pixel's centre lies
        // 1.5 both ways from the arc's centre, and 4.5 is more than 4, so just that one pixel is
        // cut from each corner.
        QTest::newRow("rounded rect cuts its corners along the arc")
            << "FillRoundRect" << QList<int> { 0, 0, 8, 6, 4, 4 } << 1
            << QStringList { ".######.", "########", "########", "########", "########", ".######." };
        QTest::newRow("rounded rect with arcs beyond its size is an oval")
            << "FillRoundRect" << QList<int> { 0, 0, 6, 6, 20, 20 } << 1
            << QStringList { ".####...", "######..", "######..", "######..", "######..", ".####..." };
        QTest::newRow("rounded frame lies inside")
            << "DrawRoundRect" << QList<int> { 0, 0, 8, 6, 4, 4 } << 1
            << QStringList { ".######.", "#......#", "#......#", "#......#", "#......#", ".######." };
    }
    void shapes()
    {
        QFETCH(QString, op);
        QFETCH(QList<int>, args);
        QFETCH(int, pen);
        QFETCH(QStringList, expected);

        auto picture = Picture::NewPicture(8, 6, 32);
        QVERIFY(picture);
        Graphics& g = picture->Graphics();
        g.setForeColor(Qt::black);
        g.setPenWidth(pen);
        g.setPenHeight(pen);
        // FillPolygon gets this vector while DrawPolygon is given a QList below, so both forms of
        // point list are used.
        const std::vector<int32_t> points(args.begin(), args.end());
        // A new operation in the table needs its branch here; without one nothing is drawn and the
        // picture stays white.
        if (op == "FillRect")
            g.FillRect(args[0], args[1], args[2], args[3]);
        else if (op == "DrawRect")
            g.DrawRect(args[0], args[1], args[2], args[3]);
        else if (op == "FillOval")
            g.FillOval(args[0], args[1], args[2], args[3]);
        else if (op == "DrawOval")
            g.DrawOval(args[0], args[1], args[2], args[3]);
        else if (op == "FillPolygon")
            g.FillPolygon(points);
        else if (op == "DrawPolygon")
            g.DrawPolygon(QList<int32_t>(args.begin(), args.end()));
        else if (op == "FillRoundRect")
            g.FillRoundRect(args[0], args[1], args[2], args[3], args[4], args[5]);
        else if (op == "DrawRoundRect")
            g.DrawRoundRect(args[0], args[1], args[2], args[3], args[4], args[5]);
        else if (op == "DrawLine")
            g.DrawLine(args[0], args[1], args[2], args[3]);
        QCOMPARE(art(picture->image()), expected);
    }

    // Many small polygons, crossing themselves and the picture's edges, against the rules above.
    void polygonsFollowTheRulesPixelByPixel_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("penHeight");
        QTest::newRow("pen 1 x 1") << 1 << 1;
        // Pens of unequal sides show a width and height that were mixed up, which a square pen
        // would hide.
        QTest::newRow("pen 2 x 3") << 2 << 3;
        QTest::newRow("pen 4 x 1") << 4 << 1;
    }
    void polygonsFollowTheRulesPixelByPixel()
    {
        QFETCH(int, penWidth);
        QFETCH(int, penHeight);
        const QSize size(23, 19);
        // The seed depends on the pen alone, so each row draws the same polygons in every run and
        // a failure can be repeated.
        QRandomGenerator rng(penWidth * 100 + penHeight);
        for (int round = 0; round < 150; ++round) {
            std::vector<int32_t> list { 0 };
            // Gives 1 to 12 points, so lists too short to fill are tried as well; ruleFill leaves
            // those white, while ruleOutline still stamps them.
            const int points = 1 + int(rng.bounded(12));
            for (int k = 0; k < points; ++k) {
                // The upper bound is not included: x runs from -4 to 26 in a picture 23 wide, so
                // corners fall outside on both sides.
                list.push_back(int32_t(rng.bounded(-4, size.width() + 4)));
                list.push_back(int32_t(rng.bounded(-4, size.height() + 4)));
            }
            auto filled = Picture::NewPicture(size.width(), size.height(), 32);
            filled->Graphics().setForeColor(Qt::black);
            filled->Graphics().FillPolygon(list);
            // Images of different formats do not compare equal even when their pixels match, so
            // the result is brought to the format of the reference.
            QCOMPARE(filled->image().convertToFormat(QImage::Format_RGB32), ruleFill(list, size));
            auto framed = Picture::NewPicture(size.width(), size.height(), 32);
            Graphics& g = framed->Graphics();
            g.setForeColor(Qt::black);
            g.setPenWidth(penWidth);
            g.setPenHeight(penHeight);
            g.DrawPolygon(list);
            QCOMPARE(
                framed->image().convertToFormat(QImage::Format_RGB32), ruleOutline(list, size, penWidth, penHeight));
        }
    }

    // A translucent pen paints each pixel of an outline once, where its edges cross and its pen overlaps.
    void outlineCoversEachPixelOnce()
    {
        auto picture = Picture::NewPicture(10, 10, 32);
        Graphics& g = picture->Graphics();
        g.setForeColor(QColor(0, 0, 0, 128));
        g.setPenWidth(3);
        g.setPenHeight(3);
        // The corners (1,1), (8,8), (1,8), (8,1) make two diagonals that cross in the middle,
        // joined by the top and bottom edges.
        g.DrawPolygon(std::vector<int32_t> { 0, 1, 1, 8, 8, 1, 8, 8, 1 });
        QSet<QRgb> colours;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                colours.insert(picture->image().pixel(x, y) & 0xFFFFFF);
        // White paper and one grey. A pixel painted twice with the half transparent pen would be
        // darker and add a third colour.
        QCOMPARE(colours.size(), 2);
    }

    void farOffShapesAreClippedQuickly()
    {
        // Coordinates from a damaged file may lie anywhere in the Int32 range; drawing must neither
        // overflow nor walk billions of pixels.
        auto picture = Picture::NewPicture(8, 6, 32);
        Graphics& g = picture->Graphics();
        g.setForeColor(Qt::black);
        const int32_t big = std::numeric_limits<int32_t>::max();
        const int32_t small = std::numeric_limits<int32_t>::min();
        // The distance between these ends is 4294967295, which does not fit in 32 bits, and just 8
        // of those pixels lie in the picture.
        g.DrawLine(small, 2, big, 2);
        g.DrawPolygon(std::vector<int32_t> { 0, small, small, big, big, small, big });
        g.FillOval(small, small, big, big);
        g.FillRect(big, big, big, big);
        // Row 2 is known to be black from the line alone. The shapes after it matter because their
        // calls must return; they are black too and cannot undo the row.
        QCOMPARE(art(picture->image())[2], QString("########"));
    }

    void drawPicture_data()
    {
        QTest::addColumn<QList<int>>("args"); // x, y, destW, destH, srcX, srcY, srcW, srcH
        QTest::addColumn<QStringList>("expected");
        // Source 2 x 2: black, white / white, black.
        QTest::newRow("own size")
            << QList<int> { 1, 1, 2, 2, 0, 0, 2, 2 } << QStringList { "......", ".#....", "..#...", "......" };
        QTest::newRow("one source pixel scaled up")
            << QList<int> { 2, 0, 3, 3, 1, 1, 1, 1 } << QStringList { "..###.", "..###.", "..###.", "......" };
        // The source rectangle covers 2 x 2 from (1,1), but just its first pixel exists. The scale
        // stays 4 / 2 = 2, so that pixel fills 2 x 2 and the rest of the target is left alone,
        // where fitting the existing part would have filled all 4 x 4.
        QTest::newRow("source partly outside the picture keeps its scale")
            << QList<int> { 0, 0, 4, 4, 1, 1, 2, 2 } << QStringList { "##....", "##....", "......", "......" };
        QTest::newRow("empty destination")
            << QList<int> { 0, 0, 0, 3, 0, 0, 2, 2 } << QStringList { "......", "......", "......", "......" };
    }
    void drawPicture()
    {
        QFETCH(QList<int>, args);
        QFETCH(QStringList, expected);
        auto source = Picture::NewPicture(2, 2, 32);
        source->Graphics().setForeColor(Qt::black);
        source->Graphics().FillRect(0, 0, 1, 1);
        source->Graphics().FillRect(1, 1, 1, 1);
        auto target = Picture::NewPicture(6, 4, 32);
        target->Graphics().DrawPicture(source, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7]);
        QCOMPARE(art(target->image()), expected);
    }

    void drawPictureHonoursMask_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expected"); // grey of the result, source black on white
        QTest::newRow("opaque") << 0 << 0;
        QTest::newRow("half") << 1 << 127;
        QTest::newRow("transparent") << 2 << 255;
        QTest::newRow("opaque again") << 3 << 0;
    }
    void drawPictureHonoursMask()
    {
        QFETCH(int, x);
        QFETCH(int, expected);
        auto source = Picture::NewPicture(4, 1, 32);
        source->Graphics().setForeColor(Qt::black);
        source->Graphics().FillRect(0, 0, 4, 1);
        Graphics& mask = source->Mask()->Graphics();
        // In a mask black keeps a pixel and white hides it, so opacity is 255 less the grey: 255,
        // 127, 0 and 255 here.
        const int greys[] = { 0, 128, 255, 0 };
        for (int i = 0; i < 4; ++i) {
            mask.setForeColor(QColor(greys[i], greys[i], greys[i]));
            mask.FillRect(i, 0, 1, 1);
        }
        auto target = Picture::NewPicture(4, 1, 32);
        target->Graphics().DrawPicture(source, 0, 0);
        const QRgb result = target->image().pixel(x, 0);
        // Black at an opacity of 127 over white gives about 128 where the table says 127, and
        // blending may round either way, hence the margin of 2. The alpha of the composite below
        // has none.
        QVERIFY2(qAbs(qRed(result) - expected) <= 2, qPrintable(QString::number(qRed(result))));
        QCOMPARE(qRed(result), qGreen(result));
        QCOMPARE(qAlpha(source->toImage().pixel(x, 0)), 255 - greys[x]);
    }

    void compositeFollowsDrawing()
    {
        // The composite is cached; drawing into the picture or its mask must show at the next use.
        auto picture = Picture::NewPicture(3, 3, 32);
        // This first call also fills the cache, so that the drawing after it has something
        // outdated to replace.
        QCOMPARE(qAlpha(picture->toImage().pixel(1, 1)), 255);
        picture->Mask()->Graphics().setForeColor(Qt::white);
        picture->Mask()->Graphics().FillRect(1, 1, 1, 1);
        QCOMPARE(qAlpha(picture->toImage().pixel(1, 1)), 0);
        picture->Graphics().setForeColor(Qt::red);
        picture->Graphics().FillRect(0, 0, 3, 3);
        QCOMPARE(picture->toImage().pixel(0, 0), qRgba(255, 0, 0, 255));

        // A picture read without mask gets an opaque one on request: nothing changes in its look.
        auto plain = Picture::fromImage(picture->image());
        QVERIFY(!plain->hasMask());
        // Asking for the mask creates it, which is why hasMask() is checked once before this line
        // and once after.
        QCOMPARE(plain->Mask()->image().pixel(2, 2) & 0xFFFFFF, 0u);
        QVERIFY(plain->hasMask());
        QCOMPARE(qAlpha(plain->toImage().pixel(2, 2)), 255);

        // White transparency, as the picture well's placeholder uses it.
        auto placeholder = Picture::NewPicture(2, 1, 32);
        placeholder->Graphics().setForeColor(Qt::black);
        placeholder->Graphics().FillRect(0, 0, 1, 1);
        placeholder->setWhiteIsTransparent(true);
        QCOMPARE(qAlpha(placeholder->toImage().pixel(0, 0)), 255);
        QCOMPARE(qAlpha(placeholder->toImage().pixel(1, 0)), 0);
    }

    void borrowedPainterKeepsItsState()
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The shift must still count for the context: its (0,0) falls on pixel (2,1) of the image.
        painter.translate(2, 1);
        painter.setPen(Qt::red);
        Graphics g(painter, 6, 4);
        g.setForeColor(Qt::black);
        g.FillRect(0, 0, 2, 2);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        painter.end();
        QCOMPARE(art(image), (QStringList { "......", "..##..", "..##..", "......" }));

        // Text, scaled pictures and frames change the pen, font and hints only for their own drawing.
        QImage canvas(40, 20, QImage::Format_RGB32);
        // Just the painter's state is examined from here on, so the canvas needs no background.
        QPainter other(&canvas);
        // The values set here differ from a new painter's defaults, so a context that reset the
        // painter instead of restoring it would be caught.
        other.setRenderHint(QPainter::Antialiasing, true);
        other.setCompositionMode(QPainter::CompositionMode_Multiply);
        QFont font("Serif");
        font.setPixelSize(7);
        other.setFont(font);
        other.setPen(Qt::green);
        Graphics h(other, 40, 20);
        h.setTextSize(12);
        h.DrawString("Ab", 2, 12);
        h.DrawPicture(Picture::NewPicture(4, 4), 0, 0, 8, 8, 0, 0, 4, 4);
        h.DrawRoundRect(1, 1, 10, 10, 4, 4);
        QVERIFY(other.testRenderHint(QPainter::Antialiasing));
        QVERIFY(!other.testRenderHint(QPainter::SmoothPixmapTransform));
        QCOMPARE(other.compositionMode(), QPainter::CompositionMode_Multiply);
        QCOMPARE(other.font(), font);
        QCOMPARE(other.pen().color(), QColor(Qt::green));
    }

    void text()
    {
        auto picture = Picture::NewPicture(80, 30, 32);
        Graphics& g = picture->Graphics();
        g.setTextSize(14);
        QVERIFY(g.StringWidth("WWWW") > g.StringWidth("W"));
        QVERIFY(g.TextAscent() > 0 && g.TextAscent() < g.TextHeight());
        QVERIFY(g.StringHeight("one two three four", 20) > g.TextHeight());
        g.setBold(true);
        QVERIFY(g.font().bold());
        g.setForeColor(Qt::black);
        g.DrawString("WW", 2, 20);
        // Ink only above the baseline and right of x.
        bool ink = false;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x)
                if (picture->image().pixel(x, y) != qRgb(255, 255, 255)) {
                    // The baseline is at row 20. One more row is allowed below it for the soft
                    // edge of the letters, and nothing may lie left of the starting x.
                    QVERIFY(x >= 2 && y <= 21);
                    ink = true;
                }
        // Without this a call that drew nothing would pass, since the loop checks just the pixels
        // that have ink.
        QVERIFY(ink);
    }
};

PW_TEST_MAIN(tst_Graphics)
#include "tst_Graphics.moc"
