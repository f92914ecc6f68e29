// The ruler engine's set-up (mark sets, label styles, the font they capture) and its drawing pass.
#include "controls/rulers/FSRulerStyle.h"
#include "framework/RuntimeException.h"
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

using namespace RulerTest;

// Checks the ruler engine in two stages: the set-up calls that fill the lists of major and minor
// mark sets, and the pass in DrawRuler that turns them into pixels. InitRuler comes first and
// empties both lists, SetMajor and SetMinor then add sets, and SetText attaches labels to the
// latest major set, taking its font from the context `g` at that moment. Drawing tests put the
// zero point at column 30 with a unit of 100, so expected columns follow from 30 plus multiples of
// the spacing. Fields such as `origin`, `scale` and `g` are written directly to set up the edge
// cases.
class tst_OrvelRuler : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test gives this name no special role, so it runs as one ordinary test and not before each
    // of the others.
    void setUp()
    {
        PictureRuler ruler(100, 16, 1);
        QCOMPARE(ruler.Version(), QStringLiteral("2.0"));
        ruler.InitRuler(50.0);
        ruler.SetMajor(2.0, 3, 4, true);
        // Without a colour argument a set is black, as the first one shows; this one names red so
        // that the two can be told apart.
        ruler.SetMajor(1.0, 1, 0, false, Qt::red);
        ruler.SetText(10.0, true, QStringLiteral("px"));
        ruler.SetMinor(5.0, 4, 2, Qt::blue);
        QCOMPARE(ruler.Major.size(), size_t(2));
        QCOMPARE(ruler.Major[0].multiplier, 2.0);
        QCOMPARE(ruler.Major[0].width, 3);
        QCOMPARE(ruler.Major[0].skip, 4);
        QVERIFY(ruler.Major[0].drawZero);
        QCOMPARE(ruler.Major[0].lineColor, QColor(Qt::black));
        QVERIFY(!ruler.Major[0].textInfo); // only the set just before SetText gets the labels
        QCOMPARE(ruler.Major[1].lineColor, QColor(Qt::red));
        QVERIFY(ruler.Major[1].textInfo);
        QCOMPARE(ruler.Major[1].textInfo->textMultiplier, 10.0);
        QVERIFY(ruler.Major[1].textInfo->repeat);
        QCOMPARE(ruler.Major[1].textInfo->suffix, QStringLiteral("px"));
        QCOMPARE(ruler.Major[1].textInfo->textColor, QColor(Qt::black));
        QCOMPARE(ruler.Minor.size(), size_t(1));
        QVERIFY(!ruler.Minor[0].drawZero);
        QCOMPARE(ruler.Minor[0].lineColor, QColor(Qt::blue));
        QVERIFY(!ruler.Minor[0].textInfo);

        // The minor set added in between does not matter: SetText still goes to the last major set
        // and puts a whole new label style in place of the old one.
        ruler.SetText(1.0, false, QString(), Qt::green);
        QCOMPARE(ruler.Major[1].textInfo->textColor, QColor(Qt::green)); // replaced
        QCOMPARE(ruler.Major[1].textInfo->suffix, QString());

        ruler.AdjustText(3, -2);
        QCOMPARE(ruler.TextX, 3);
        QCOMPARE(ruler.Texty, -2);
    }

    void initRulerStartsAgain_data()
    {
        QTest::addColumn<int>("depthBefore");
        QTest::addColumn<int>("depthAfter");
        QTest::newRow("no depth yet") << 0 << 32;
        QTest::newRow("a depth set earlier stays") << 16 << 16;
    }
    void initRulerStartsAgain()
    {
        QFETCH(int, depthBefore);
        QFETCH(int, depthAfter);
        PictureRuler ruler(100, 16, 1);
        ruler.picDepth = depthBefore;
        // Placement belongs to the caller, so InitRuler has to leave this 7 alone while it empties
        // the mark sets.
        ruler.origin = 7;
        ruler.InitRuler(100.0);
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.SetMinor(10.0, 5, 10);
        ruler.InitRuler(50.0);
        // A second call in a row works on lists that are already empty, and the last unit length
        // wins.
        ruler.InitRuler(25.0);
        QVERIFY(ruler.Major.empty());
        QVERIFY(ruler.Minor.empty());
        QCOMPARE(ruler.unitLength, 25.0);
        QCOMPARE(ruler.picDepth, depthAfter);
        QCOMPARE(ruler.origin, 7);
        QCOMPARE(ruler.scale, 1.0);
    }

    // Labels keep the font of the moment SetText ran; ChangeFont changes only `g`.
    void labelsCaptureTheFontOfTheMoment()
    {
        PictureRuler ruler(100, 16, 1);
        ruler.ChangeFont(QStringLiteral("DejaVu Serif"), 12, true, true);
        QCOMPARE(ruler.g->TextFont(), QStringLiteral("DejaVu Serif"));
        ruler.InitRuler(100.0);
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.SetText(100.0, false, QString());
        // Changed between the two SetText calls: the first label style must keep the serif font,
        // and the second must pick up this one.
        ruler.ChangeFont(QStringLiteral("DejaVu Sans"), 9, false, false);
        ruler.SetMajor(2.0, 1, 0, false);
        ruler.SetText(100.0, false, QString());

        const TextData& first = *ruler.Major[0].textInfo;
        QCOMPARE(first.textFont, QStringLiteral("DejaVu Serif"));
        QCOMPARE(first.textSize, 12);
        QVERIFY(first.bold);
        QVERIFY(first.italic);
        const TextData& second = *ruler.Major[1].textInfo;
        QCOMPARE(second.textFont, QStringLiteral("DejaVu Sans"));
        QCOMPARE(second.textSize, 9);
        QVERIFY(!second.bold);
        QVERIFY(!second.italic);
    }

    // SetText needs both a major set to attach to and a context to read the font from, and throws
    // if either is missing. ChangeFont needs the context alone. DrawRuler, by contrast, returns
    // quietly without one.
    void setUpWithoutContextOrMajorSetFails()
    {
        PictureRuler ruler(100, 16, 1);
        ruler.InitRuler(100.0);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.SetText(1.0, false, QString()));
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.g = nullptr;
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.SetText(1.0, false, QString()));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.ChangeFont(QStringLiteral("DejaVu Sans"), 9, false, false));
        // The failed call must not leave a half-made label style on the set.
        QVERIFY(!ruler.Major[0].textInfo);
    }

    void passWithNothingToDrawDrawsNothing_data()
    {
        QTest::addColumn<bool>("withMajor");
        QTest::addColumn<double>("scale");
        QTest::newRow("no major set, minor sets only") << false << 1.0;
        QTest::newRow("scale 0") << true << 0.0;
    }
    void passWithNothingToDrawDrawsNothing()
    {
        QFETCH(bool, withMajor);
        QFETCH(double, scale);
        PictureRuler ruler(500, 16, 1);
        ruler.scale = scale;
        ruler.InitRuler(100.0);
        if (withMajor)
            ruler.SetMajor(1.0, 1, 0, false);
        // Present in both rows, so the blank picture also shows that minor sets are not drawn on
        // their own when there is no major set.
        ruler.SetMinor(10.0, 5, 10);
        ruler.DrawRuler();
        QCOMPARE(inkOf(ruler.image()), QRect());

        ruler.g = nullptr;
        ruler.DrawRuler(); // no context: nothing, and no complaint
    }

    // The minor sets divide the finest positive major spacing; a first multiplier of 0 stays the finest
    // (a later 1 is not smaller), and the minor sets it gives a spacing of 0 are left out, not looped on.
    void finestMajorSpacingDividesTheMinorSets_data()
    {
        QTest::addColumn<QList<double>>("multipliers");
        QTest::addColumn<QList<int>>("minorColumns");
        // The finest major spacing is 100 * 1 and ten divisions make 10 pixels, so the marks run
        // both ways from 30, starting at 30 - 30 = 0.
        QList<int> everyTen = range(0, 490, 10);
        everyTen.removeOne(30); // index 0 of both sets
        // 5 is taken first, 1 replaces it as smaller, and 0 is passed over because it is not
        // positive.
        QTest::newRow("5, 1, 0: finest is 1") << QList<double> { 5.0, 1.0, 0.0 } << everyTen;
        // Only the major set with multiplier 1 leaves marks, every 100 pixels from 130; the minor
        // spacing is 0 / 10 = 0.
        QTest::newRow("0 then 1: finest stays 0") << QList<double> { 0.0, 1.0 } << QList<int> { 130, 230, 330, 430 };
        // The finest stays at -1, so the minor spacing is negative and that set is left out.
        // Multiplier 2 gives marks 200 apart, at 230 and 430.
        QTest::newRow("negative first stays") << QList<double> { -1.0, 2.0 } << QList<int> { 230, 430 };
    }
    void finestMajorSpacingDividesTheMinorSets()
    {
        QFETCH(QList<double>, multipliers);
        QFETCH(QList<int>, minorColumns);
        PictureRuler ruler(500, 16, 1);
        ruler.origin = 30;
        ruler.InitRuler(100.0);
        for (double m : multipliers)
            ruler.SetMajor(m, 1, 0, false);
        ruler.SetMinor(10.0, 5, 10);
        ruler.DrawRuler();
        // Row 13 holds the minor marks and the major marks crossing them.
        QCOMPARE(columnsOf(ruler.image(), 13, 0x000000), minorColumns);
    }

    // Later sets cover earlier ones: labels over their marks, minor marks over everything. Afterwards `g`
    // keeps the last colour, the last label style's text attributes and a pen of 1.
    void passOrderAndStateAfterwards()
    {
        PictureRuler ruler(500, 16, 1);
        ruler.Style = std::make_shared<FSRulerStyle>();
        ruler.textlocation = 3;
        ruler.origin = 30;
        // Labels become plain blocks of a fixed size, so their box can be checked to the pixel
        // without depending on how a font is rendered.
        ruler.solidLabel = QSize(10, 16);
        ruler.ChangeFont(QStringLiteral("DejaVu Serif"), 11, true, false);
        ruler.InitRuler(100.0);
        ruler.SetMajor(1.0, 2, 0, false);
        ruler.SetText(100.0, false, QString(), Qt::darkGreen);
        // The spacing is 100 / 100 = 1 pixel. The marks are 5 long and fill rows 11 to 15, hiding
        // whatever was drawn there before.
        ruler.SetMinor(100.0, 5, 0, Qt::blue); // every pixel, drawn last
        ruler.DrawRuler();
        const QImage image = ruler.image();
        // Row 5 lies above the minor marks. A mark 2 wide starts one pixel early, so the one for
        // 130 covers columns 129 and 130.
        QCOMPARE(columnsOf(image, 5, 0x000000), QList<int>({ 129, 130, 229, 230, 329, 330, 429, 430 }));
        // Labels stand 2 after marks moved back by 1; rows 11 to 15 are under the minor marks.
        QCOMPARE(boxOf(image, PictureRuler::kLabelColor), QRect(131, 0, 310, 11));
        QList<int> everyPixel = range(0, 499);
        // Column 30 is the zero point, which the minor set leaves out.
        everyPixel.removeOne(30);
        QCOMPARE(columnsOf(image, 13, 0x0000FF), everyPixel);
        QCOMPARE(ruler.g->ForeColor(), QColor(Qt::blue));
        QCOMPARE(ruler.g->TextFont(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(ruler.g->TextSize(), 11);
        QVERIFY(ruler.g->Bold());
        // The major marks were 2 wide, so the pass has to put the pen back to 1 or later drawing
        // would come out too thick.
        QCOMPARE(ruler.g->PenWidth(), 1);
        QCOMPARE(ruler.g->PenHeight(), 1);
    }
};

PW_TEST_MAIN(tst_OrvelRuler)
#include "tst_OrvelRuler.moc"
