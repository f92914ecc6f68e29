// Ruler labels: their values and texts, where each placement code puts them on every side, how a
// label is rendered and turned, and the style's hook.
#include "controls/rulers/FSRulerStyle.h"
#include "framework/RuntimeException.h"
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QFontMetricsF>

using namespace RulerTest;

namespace {

// The first column of every run of consecutive columns.
QList<int> runStarts(const QList<int>& columns)
{
    // Expects ascending columns. The test on i == 0 keeps the first column from being compared
    // with an element before the list, and an empty list gives an empty result. For example, 52,
    // 53, 54, 152, 153 gives 52, 152.
    QList<int> starts;
    for (int i = 0; i < columns.size(); ++i) {
        if (i == 0 || columns[i] != columns[i - 1] + 1)
            starts << columns[i];
    }
    return starts;
}

// A ruler set up with one labelled major set, spacing 100 at scale 1.
void labelled(PictureRuler& ruler, double textMultiplier, bool repeat, const QString& suffix, int skip = 0,
    bool drawZero = false, double unitLength = 100.0)
{
    // A style has to be set even for plain labels: labelsNeedAStyle resets it and DrawRuler then
    // throws.
    ruler.Style = std::make_shared<FSRulerStyle>();
    ruler.textlocation = 3;
    ruler.ChangeFont(QStringLiteral("Geneva"), 9, false, false);
    ruler.InitRuler(unitLength);
    // The multiplier 1.0 makes the spacing of the marks equal to unitLength, so a label's position
    // can be worked out as origin + index x unitLength.
    ruler.SetMajor(1.0, 1, skip, drawZero);
    ruler.SetText(textMultiplier, repeat, suffix);
}

// Takes the place of the engine's own label drawing: it records what the hook was given and paints
// nothing, so any ink or placed label in a test must come from the engine.
class TakeOverStyle : public FSRulerStyle {
public:
    // Holds the hook's arguments in the order in which DrawText receives them, apart from the
    // Graphics.
    struct Call {
        QString text;
        int index, position, spacing, side;
    };
    QList<Call> calls;
    // Returning true tells the engine that the label is done. The override must keep the exact
    // parameter types of the base method to be called through the style pointer.
    bool DrawText(
        Graphics&, const QString& text, int32_t index, int32_t position, int32_t spacing, int32_t side) override
    {
        // The braces fill Call by position, and four of its fields are plain ints, so swapping two
        // of them would still compile and only show as odd values in the test.
        calls.append({ text, index, position, spacing, side });
        return true;
    }
};

}

// Qt Test runs a slot once per row of the matching _data slot, and QFETCH reads the columns by
// name and type. The tests that draw build their own PictureRuler, so no origin, font or colour
// passes from one to the next.
class tst_RulerLabels : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // The rows pair texts with positions. A text is the index times textMultiplier, or the index
    // within its group of `skip` when repeat is on, while a position is origin + index x
    // unitLength.
    void values_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("origin");
        QTest::addColumn<double>("textMultiplier");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("skip");
        QTest::addColumn<bool>("drawZero");
        QTest::addColumn<double>("unitLength");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("positions");

        // Index 4 stands at 430, still inside 500, so the walk goes on to index 5 at 530 and ends
        // there. The label beyond the edge is still placed and therefore expected.
        QTest::newRow("origin 30, no label at 0")
            << 500 << 30 << 100.0 << false << 0 << false << 100.0 << QString()
            << QStringList { "100", "200", "300", "400", "500" } << QList<int> { 130, 230, 330, 430, 530 };
        // 250 / 100 is cut to 2, so the first index is -2 at 50. Index 0 at 250 gets no label
        // because drawZero is off.
        QTest::newRow("origin 250, negative values")
            << 500 << 250 << 100.0 << false << 0 << false << 100.0 << QString()
            << QStringList { "-200", "-100", "100", "200", "300" } << QList<int> { 50, 150, 350, 450, 550 };
        // Multiples of 4 are left out and the others show their remainder with its sign: index -3
        // at 0 reads -3, index 4 at 70 is missing, index 5 at 80 reads 1 and index 13 at 160 reads
        // 1 again.
        QTest::newRow("repeat every 4 keeps the sign")
            << 160 << 30 << 1.0 << true << 4 << false << 10.0 << QString()
            << QStringList { "-3", "-2", "-1", "1", "2", "3", "1", "2", "3", "1", "2", "3", "1" }
            << QList<int> { 0, 10, 20, 40, 50, 60, 80, 90, 100, 120, 130, 140, 160 };
        // drawZero brings back index 0 only; index 4 at 40 stays out, so the last label is index 5
        // at 50, which reads 1.
        QTest::newRow("repeat with drawZero shows 0")
            << 50 << 0 << 1.0 << true << 4 << true << 10.0 << QString() << QStringList { "0", "1", "2", "3", "1" }
            << QList<int> { 0, 10, 20, 30, 50 };
        QTest::newRow("suffix follows the number")
            << 300 << 0 << 50.0 << false << 0 << false << 100.0 << QStringLiteral("px")
            << QStringList { "50px", "100px", "150px" } << QList<int> { 100, 200, 300 };
        // 3 x 0.1 in doubles is slightly more than 0.3, so the limit on digits is what gives a
        // short text here.
        QTest::newRow("fractions to 7 significant digits")
            << 300 << 0 << 0.1 << false << 0 << false << 100.0 << QString() << QStringList { "0.1", "0.2", "0.3" }
            << QList<int> { 100, 200, 300 };
    }
    void values()
    {
        QFETCH(int, width);
        QFETCH(int, origin);
        QFETCH(double, textMultiplier);
        QFETCH(bool, repeat);
        QFETCH(int, skip);
        QFETCH(bool, drawZero);
        QFETCH(double, unitLength);
        QFETCH(QString, suffix);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, positions);
        // 16 pixels high with side 1, the top ruler; `width` is the extent the labels are walked
        // along.
        PictureRuler ruler(width, 16, 1);
        ruler.origin = origin;
        labelled(ruler, textMultiplier, repeat, suffix, skip, drawZero, unitLength);
        ruler.DrawRuler();
        // The texts are compared before the positions, so a wrong set of indices shows up as
        // readable labels first.
        QCOMPARE(ruler.texts(), texts);
        // Positions come from the recorded labels and not from pixels, which is why marks beyond
        // the image, such as 530 on a 500-pixel ruler, can be checked.
        QList<int> placedAt;
        for (const auto& p : ruler.placed)
            placedAt << p.position;
        QCOMPARE(placedAt, positions);
    }

    // Covers the choices the number format makes: no sign on zero, no trailing zeros, seven
    // significant digits and an exponent for very large values.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // -0.0 equals 0.0 but keeps its sign bit, which plain formatting may show as "-0"; a ruler
        // must read 0.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 1200.0 << "1200";
        QTest::newRow("negative whole") << -100.0 << "-100";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("a third") << 1.0 / 3.0 << "0.3333333";
        // The value has nine significant digits; keeping seven drops the .25 and leaves no decimal
        // point.
        QTest::newRow("seven digits") << 1234567.25 << "1234567";
        // The value needs 21 digits when written out, more than the seven allowed, so the exponent
        // form appears.
        QTest::newRow("very large") << 1e20 << "1e+20";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(OrvelRuler::numberText(value), text);
    }

    // A 30 x 11 label for a mark at 200, by placement code and side.
    void placement_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("textlocation");
        QTest::addColumn<QPoint>("adjust");
        QTest::addColumn<QPoint>("at");
        // Code 1 subtracts the full label width from the mark: 200 - 30 = 170.
        QTest::newRow("top, 1 ends at the mark") << 1 << 1 << QPoint() << QPoint(170, 0);
        // Half the width goes before the mark and one pixel is added: 200 - 15 + 1 = 186.
        QTest::newRow("top, 2 centred") << 1 << 2 << QPoint() << QPoint(186, 0);
        QTest::newRow("top, 3 after the mark") << 1 << 3 << QPoint() << QPoint(202, 0);
        QTest::newRow("top, 13 is 3") << 1 << 13 << QPoint() << QPoint(202, 0);
        QTest::newRow("top, other codes at 0") << 1 << 5 << QPoint() << QPoint(0, 0);
        // The adjustment is added after placement, x to x and y to y: 202 + 5 and 0 + 3.
        QTest::newRow("top, adjusted") << 1 << 3 << QPoint(5, 3) << QPoint(207, 3);
        // One pixel stays free below the label: 16 - 11 - 1 = 4.
        QTest::newRow("bottom keeps to the bottom edge") << 3 << 3 << QPoint() << QPoint(202, 4);
        QTest::newRow("left upright, 13") << 4 << 13 << QPoint() << QPoint(2, 201);
        // The label ends one pixel short of the mark: 200 - 11 - 1 = 188, so it covers rows 188 to
        // 198.
        QTest::newRow("left upright, 11 ends before the mark") << 4 << 11 << QPoint() << QPoint(2, 188);
        QTest::newRow("left upright, 12 centred") << 4 << 12 << QPoint() << QPoint(2, 194);
        // An unknown code only resets the place along the ruler; the distance of 2 from the left
        // edge stays.
        QTest::newRow("left upright, other codes at 0") << 4 << 10 << QPoint() << QPoint(2, 0);
        QTest::newRow("left upright, adjusted") << 4 << 13 << QPoint(5, 3) << QPoint(7, 204);
        // One pixel stays free at the right: 40 - 30 - 1 = 9.
        QTest::newRow("right upright keeps to the right edge") << 2 << 13 << QPoint() << QPoint(9, 201);
    }
    // Calls the text method for the ruler's direction directly, so neither marks nor a walk take
    // part.
    void placement()
    {
        QFETCH(int, side);
        QFETCH(int, textlocation);
        QFETCH(QPoint, adjust);
        QFETCH(QPoint, at);
        const bool horizontal = side == 1 || side == 3;
        // The vertical rulers are 40 wide instead of 16, so that an upright label 30 wide fits
        // across them.
        PictureRuler ruler(horizontal ? 500 : 40, horizontal ? 16 : 500, side);
        // A solid block of known size stands in for the text, which makes the expected places
        // independent of the fonts on the machine.
        ruler.solidLabel = QSize(30, 11);
        ruler.textlocation = textlocation;
        ruler.AdjustText(adjust.x(), adjust.y());
        if (horizontal)
            ruler.DrawHText(QStringLiteral("100"), 2, 200);
        else
            ruler.DrawVText(QStringLiteral("100"), 2, 200);
        QCOMPARE(boxOf(ruler.image(), PictureRuler::kLabelColor), QRect(at, QSize(30, 11)));
    }

    // Labels on the ruler: 2 pixels after their marks on the top ruler.
    void labelsStandAfterTheirMarks()
    {
        PictureRuler ruler(500, 16, 1);
        ruler.origin = 250;
        labelled(ruler, 100.0, false, QString());
        ruler.solidLabel = QSize(20, 9);
        ruler.DrawRuler();
        // The marks stand at 50, 150, 350, 450 and 550. Two pixels further on gives 52 to 452, and
        // the fifth label would start at 552, outside the image. runStarts reduces each 20-pixel
        // block to its left column.
        QCOMPARE(runStarts(columnsOf(ruler.image(), 0, PictureRuler::kLabelColor)), QList<int>({ 52, 152, 352, 452 }));
    }

    // The label picture: as wide as the text in the font of `g` plus 2, as high as its text height.
    void stringToPic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("transparent") << "1200" << true;
        QTest::newRow("opaque") << "-50px" << false;
    }
    void stringToPic()
    {
        QFETCH(QString, text);
        QFETCH(bool, transparent);
        PictureRuler ruler(100, 16, 1);
        ruler.ChangeFont(QStringLiteral("Geneva"), 9, false, false);
        // Red text on a blue backcolor makes text, opaque ground and the white ground of a
        // transparent picture three colours that can be told apart.
        ruler.g->setForeColor(Qt::red);
        ruler.transparent = transparent;
        ruler.backcolor = Qt::blue;
        const auto pic = ruler.StringToPic(text);
        const QFont font = ruler.g->font();
        // The advance is cut to whole pixels before 2 is added, so an advance of 23.7 gives 25.
        QCOMPARE(pic->Width(), int(QFontMetricsF(font).horizontalAdvance(text)) + 2);
        QCOMPARE(pic->Height(), QFontMetrics(font).height());
        QCOMPARE(pic->whiteIsTransparent(), transparent);
        const QImage image = pic->image();
        // The corner holds no text. A transparent picture has white there, whatever backcolor
        // says, since white is what becomes see-through.
        QCOMPARE(QColor(image.pixel(0, 0)), transparent ? QColor(Qt::white) : QColor(Qt::blue));
        int reddish = 0; // the text, in the colour of `g`
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixel(x, y);
                // The limits leave room for smoothed glyph edges, yet neither white (green 255)
                // nor blue (red 0) counts as text.
                reddish += c.red() > 160 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            }
        }
        QVERIFY(reddish > 0);
    }

    // Neither the backcolor nor a text colour is set here, and the opaque picture comes out black
    // up to all four of its edges.
    void opaqueBlackLabelsAreBlackBoxes()
    {
        PictureRuler ruler(100, 16, 1);
        ruler.ChangeFont(QStringLiteral("Geneva"), 9, false, false);
        ruler.transparent = false;
        const auto pic = ruler.StringToPic(QStringLiteral("100"));
        QCOMPARE(boxOf(pic->image(), 0x000000), QRect(0, 0, pic->Width(), pic->Height()));
    }

    void rotatePic_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("transparent") << true;
        QTest::newRow("opaque") << false;
    }
    // Six different colours make a mirrored or clockwise result fail, which a symmetrical picture
    // would not show.
    void rotatePic()
    {
        QFETCH(bool, transparent);
        PictureRuler ruler(10, 10, 1);
        ruler.transparent = transparent;
        // 3 x 2: top row red, green, blue; bottom row black, white, yellow.
        auto source = Picture::NewPicture(3, 2);
        const QList<QColor> colors { Qt::red, Qt::green, Qt::blue, Qt::black, Qt::white, Qt::yellow };
        // i % 3 is the column and i / 3 the row, so the list of colours fills the picture row by
        // row.
        for (int i = 0; i < 6; ++i) {
            source->Graphics().setForeColor(colors[i]);
            source->Graphics().FillRect(i % 3, i / 3, 1, 1);
        }
        const auto turned = ruler.RotatePic(source);
        QCOMPARE(turned->Width(), 2);
        QCOMPARE(turned->Height(), 3);
        // The top row becomes the left column, read from the bottom up.
        const QImage image = turned->image();
        for (int i = 0; i < 6; ++i) {
            const int x = i % 3, y = i / 3;
            // A source pixel (x, y) lands at (y, 2 - x): red at (0, 0) goes to (0, 2), blue at (2,
            // 0) to (0, 0) and yellow at (2, 1) to (1, 0).
            QCOMPARE(QColor(image.pixel(y, 2 - x)), colors[i]);
        }
        // The source is given no transparency here; the expected flag is the ruler's own setting.
        QCOMPARE(turned->whiteIsTransparent(), transparent);
    }

    // The left ruler's turned labels run along the ruler, reading upwards, in the box that starts one
    // pixel below the mark: as wide across the ruler as the label picture is high, as long as it is wide.
    // Only the font name and size reach them: they are plain black, their glyphs those of an upright
    // label turned a quarter turn counter-clockwise.
    void turnedLabelRunsAlongTheRuler()
    {
        PictureRuler ruler(16, 500, 4);
        // On a vertical ruler code 3 turns the label; the upright ones in placement_data use 11 to
        // 13.
        ruler.textlocation = 3;
        ruler.ChangeFont(QStringLiteral("Geneva"), 9, false, false);
        ruler.g->setForeColor(Qt::red);
        ruler.g->setBold(true);
        // Measured while `g` is bold, because the box takes its size from that font although the
        // glyphs are drawn plain.
        const auto sized = ruler.StringToPic(QStringLiteral("100"));
        const QRect box(0, 201, sized->Height(), sized->Width());
        ruler.DrawVText(QStringLiteral("100"), 1, 200);
        const QImage image = ruler.image();
        const QRect ink = inkOf(image);
        // Checked on its own first, so a label that was not drawn is reported as missing and not
        // as misplaced.
        QVERIFY(!ink.isEmpty());
        QVERIFY(box.contains(ink));

        // Reading upwards, the text starts at the bottom of the box.
        ruler.g->setForeColor(Qt::black);
        // With bold off and the colour black, StringToPic now gives the plain label that the
        // turned glyphs must match.
        ruler.g->setBold(false);
        const auto plain = ruler.StringToPic(QStringLiteral("100"));
        // The plain text may be narrower than the bold box, and the difference is left free at the
        // top. With widths of 24 and 21, it would start at 201 + 3 = 204.
        const QPoint start(0, box.top() + sized->Width() - plain->Width());
        const QImage expected = ruler.RotatePic(plain)->image();
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                QCOMPARE(QColor(image.pixel(start + QPoint(x, y))), QColor(expected.pixel(x, y)));
        }
    }

    void turnedLabelOnTheRightRuler()
    {
        PictureRuler ruler(16, 500, 2);
        ruler.textlocation = 3;
        ruler.ChangeFont(QStringLiteral("Geneva"), 9, false, false);
        const auto upright = ruler.StringToPic(QStringLiteral("100"));
        ruler.DrawVText(QStringLiteral("100"), 1, 200);
        // As with upright labels, one pixel stays free at the right edge. The label's height
        // counts across the ruler and its width along it.
        const QRect box(16 - upright->Height() - 1, 201, upright->Height(), upright->Width());
        // QRect::contains is false for a null rectangle, so a label that was not drawn fails here
        // too.
        QVERIFY(box.contains(inkOf(ruler.image())));
    }

    // A style that draws every label itself leaves the engine nothing to draw, but `g` still takes the
    // label style's attributes.
    void styleHookTakesOver()
    {
        PictureRuler ruler(500, 16, 1);
        ruler.origin = 30;
        labelled(ruler, 100.0, false, QString());
        auto style = std::make_shared<TakeOverStyle>();
        // Replaces the plain style set by labelled, while `style` keeps access to the recorded
        // calls.
        ruler.Style = style;
        ruler.Major.back().textInfo->bold = true;
        ruler.Major.back().textInfo->textColor = Qt::red;
        // 0.337 x the unit length of 100 is 33.7, the spacing passed to DrawText, so set and call
        // agree.
        ruler.Major.back().multiplier = 0.337;
        ruler.DrawText(*ruler.Major.back().textInfo, false, 0, 33.7);
        QVERIFY(ruler.placed.isEmpty());
        QCOMPARE(inkOf(ruler.image()), QRect());
        QCOMPARE(style->calls.size(), 14); // up to 30 + 14 x 33.7, the first beyond 500
        QCOMPARE(style->calls[0].text, QStringLiteral("100"));
        QCOMPARE(style->calls[0].index, 1);
        // The position is rounded: 30 + 33.7 = 63.7 becomes 64.
        QCOMPARE(style->calls[0].position, 64);
        // The spacing handed to the hook is cut, not rounded: 33.7 becomes 33.
        QCOMPARE(style->calls[0].spacing, 33);
        QCOMPARE(style->calls[0].side, 1);
        // The attributes are still in place after the pass, so a style can paint with `g` as it
        // finds it.
        QVERIFY(ruler.g->Bold());
        QCOMPARE(ruler.g->ForeColor(), QColor(Qt::red));
    }

    void labelsNeedAStyle()
    {
        PictureRuler ruler(500, 16, 1);
        ruler.origin = 30;
        labelled(ruler, 100.0, false, QString());
        ruler.Style.reset();
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.DrawRuler());
        // The origin must be unchanged even when the pass is left by an exception.
        QCOMPARE(ruler.origin, 30);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// for the slots to be found.
PW_TEST_MAIN(tst_RulerLabels)
#include "tst_RulerLabels.moc"
