// Gradient bar items: measuring, the press and release rules, and drawing in both looks.
#include "controls/ControlFont.h"
#include "controls/GradientButton.h"
#include "controls/GradientButtonModule.h"
#include "support/TestMain.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

// Draws single gradient bar items without a bar around them and checks their measured widths,
// their press states and the pixels they paint. The drawing tests share two helpers: draw() paints
// an item onto a blue 120 by 24 image in a given state, and countColour() counts the pixels of one
// exact colour in the result. The measuring and press tests leave painting out and read the item's
// public fields after each call. Each test builds its own items, so no state passes from one test
// to the next.
QImage draw(GradientButton& item, int state, bool bold = false)
{
    QImage image(120, 24, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    // Written straight to the field, so the press rules have no say in it and even a state that a
    // click could not reach can be drawn. The state stays on the item after the call.
    item.State = state;
    QPainter g(&image);
    QFont font = g.font();
    font.setBold(bold);
    g.setFont(font);
    item.Image(g, 0);
    return image;
}

// The match is exact: a pixel at a soft text edge, where two colours mix, is not counted. Text can
// therefore only be tested with "more than 0" or "exactly 0", while a solid line can be tested
// with an exact count.
int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}

class tst_GradientButton : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void measuring_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("margins");
        QTest::newRow("button") << "Rectangle" << 24;
        QTest::newRow("separator") << "-" << 0;
        // Only the caption "-" loses the margins. An empty caption measures 0 and still makes a
        // button 0 + 24 = 24 pixels wide.
        QTest::newRow("empty") << "" << 24;
    }
    void measuring()
    {
        QFETCH(QString, caption);
        QFETCH(int, margins);
        GradientButton item(caption);
        QCOMPARE(item.TextColorNormal, QColor(77, 77, 77));
        // The expected width drops the fraction, so an advance of 51.8 counts as 51. A fresh item
        // is measured at text size 0, before any bar has given it a size.
        const int width = int(QFontMetricsF(ControlFont::make("System", 0)).horizontalAdvance(caption));
        QCOMPARE(item.CaptionWidth, width);
        QCOMPARE(item.ButtonWidth, width + margins);

        item.SetTextSizeAndFont(10, "system");
        const int small = int(QFontMetricsF(ControlFont::make("System", 10)).horizontalAdvance(caption));
        QCOMPARE(item.CaptionWidth, small);
        // Same size, font differing only in case: not measured again.
        item.CaptionWidth = -1;
        item.SetTextSizeAndFont(10, "SYSTEM");
        // An advance of a caption is never -1, so finding the marker still there proves that the
        // second call did not measure.
        QCOMPARE(item.CaptionWidth, -1);
    }

    void pressRules_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("steps"); // P press, R release (Pressed False), U MouseUp
        QTest::addColumn<int>("expected");
        QTest::newRow("plain press") << false << false << 0 << "P" << 2;
        QTest::newRow("plain press, mouse up") << false << false << 0 << "PU" << 0;
        QTest::newRow("plain mouse up from 1") << false << false << 1 << "U" << 0;
        QTest::newRow("toggle twice") << true << false << 0 << "PP" << 0;
        QTest::newRow("toggle, mouse up") << true << false << 0 << "PU" << 2;
        QTest::newRow("sticky twice") << false << true << 0 << "PP" << 2;
        QTest::newRow("sticky released") << false << true << 0 << "PRU" << 2;
        QTest::newRow("state 1 pressed") << false << false << 1 << "P" << 1;
        QTest::newRow("state 1 released") << false << false << 1 << "R" << 0;
        QTest::newRow("sticky state 1 released") << false << true << 1 << "R" << 1;
    }
    void pressRules()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, sticky);
        QFETCH(int, state);
        QFETCH(QString, steps);
        QFETCH(int, expected);
        GradientButton item("Item");
        item.Toggle = toggle;
        item.Sticky = sticky;
        item.setValue(state);
        // Only the state after the last step is compared. For "PRU" on a sticky item the press
        // gives 2, and neither the release nor the mouse up takes it back, so 2 is expected.
        for (QChar step : steps) {
            if (step == 'P')
                item.setPressed(true);
            else if (step == 'R')
                item.setPressed(false);
            else
                item.MouseUp();
        }
        QCOMPARE(item.State, expected);
        // Only state 2 counts as pressed. The row that presses an item in state 1 ends in 1, so
        // Pressed() must be false there.
        QCOMPARE(item.Pressed(), expected == 2);
        // setValue(0) clears the item whatever its kind, including a sticky one that
        // setPressed(false) and MouseUp() leave at 2.
        item.setValue(0);
        QCOMPARE(item.State, 0);
    }

    void disabledCaptionIsGreyWithoutShadow()
    {
        GradientButton item("IIII");
        QVERIFY(countColour(draw(item, 0), Qt::white) > 0);
        item.Disabled = true;
        const QImage disabled = draw(item, 0);
        QCOMPARE(countColour(disabled, Qt::white), 0);
        QVERIFY(countColour(disabled, QColor(129, 133, 140)) > 0);
        // A disabled Aqua item still draws black: over the blue ground, nearly covered pixels turn dark.
        item.IsAquaButton = true;
        const QImage aqua = draw(item, 0);
        QCOMPARE(countColour(aqua, QColor(129, 133, 140)), 0);
        int dark = 0;
        // The ground has a blue part of 255. Black covering a share c of a pixel leaves about 255
        // * (1 - c), so a value below 60 needs a little over 76 percent cover.
        for (int y = 0; y < aqua.height(); ++y)
            for (int x = 0; x < aqua.width(); ++x)
                dark += aqua.pixelColor(x, y).blue() < 60;
        QVERIFY(dark > 0);
    }

    void separatorAndEmptyCaption()
    {
        GradientButton separator("-");
        for (int state : { 0, 1, 2 }) {
            const QImage image = draw(separator, state);
            QCOMPARE(image.pixelColor(0, 6), QColor(132, 138, 148));
            QCOMPARE(image.pixelColor(0, 18), QColor(132, 138, 148));
            QCOMPARE(image.pixelColor(0, 5), QColor(0, 0, 255));
            // Rows 6 to 18 make 18 - 6 + 1 = 13 pixels, so the line is one column wide and has no
            // second line beside it. The state makes no difference.
            QCOMPARE(countColour(image, QColor(132, 138, 148)), 13);
        }
        GradientButton empty("");
        for (int state : { 0, 1, 2 })
            QCOMPARE(countColour(draw(empty, state), QColor(0, 0, 255)), 120 * 24);
    }

    void aquaLooks()
    {
        GradientButtonModule::LoadPictures();
        GradientButton item("Reload");
        item.IsAquaButton = true;
        // State 1 has no look of its own on an Aqua item; only state 2, checked at the end,
        // changes the picture.
        QCOMPARE(draw(item, 1), draw(item, 0));
        // The Aqua look keeps the weight the context has: bold after a standard item in the same paint.
        QVERIFY(draw(item, 0, true) != draw(item, 0, false));
        QVERIFY(draw(item, 2) != draw(item, 0));
    }
};

PW_TEST_MAIN(tst_GradientButton)
#include "tst_GradientButton.moc"
