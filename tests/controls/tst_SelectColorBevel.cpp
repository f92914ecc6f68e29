// The colour swatch button: its swatch, the colour picker, the text form and the temporary folder.
#include "controls/SelectColorBevel.h"
#include "framework/Graphics.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// Checks a button that shows a colour as a swatch and lets the user pick another. Setting a colour
// draws the swatch into a buffer, the button's Scrap(), and copies it to the icon; the tests read
// pixels from both and compare the rings with colours worked out by darkened(). A click raises
// Action, then asks the fake dialogs for a colour, and raises ColorChanged only when the answer
// differs. Answers must be queued before the click, which runs through the picker before it
// returns.
QColor darkened(QColor color, double factor)
{
    // The function changes its argument in place. The parameter here is a copy, so the caller's
    // colour stays as it was.
    SelectColorBevel::DarkenColorByPercent(factor, color);
    return color;
}

QColor iconCentre(const SelectColorBevel& button)
{
    // Read at the button's own icon size, where the middle lies well inside the two rings and
    // shows the plain colour.
    const QImage image = button.icon().pixmap(button.iconSize()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}

class tst_SelectColorBevel : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void darken_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("0.8") << QColor(100, 200, 50) << 0.8 << QColor(80, 160, 40);
        // The factor is the share that is kept, and fractions are cut off, not rounded: 4.5, 28.8
        // and 229.5 become 4, 28 and 229.
        QTest::newRow("0.9 drops the fraction") << QColor(5, 32, 255) << 0.9 << QColor(4, 28, 229);
        QTest::newRow("black stays black") << QColor(0, 0, 0) << 0.8 << QColor(0, 0, 0);
    }
    void darken()
    {
        QFETCH(QColor, color);
        QFETCH(double, factor);
        QFETCH(QColor, expected);
        QCOMPARE(darkened(color, factor), expected);
    }

    void swatchHasTwoRingsAroundTheColour()
    {
        SelectColorBevel button;
        button.resize(40, 30);
        QSignalSpy changed(&button, &SelectColorBevel::ColorChanged);
        const QColor color(100, 200, 50);
        button.SetColor(color);
        // A colour set by code raises no ColorChanged; that is kept for a colour picked by the
        // user.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(button.GetColor(), color);
        QVERIFY(button.text().isEmpty());

        const QImage swatch = button.Scrap()->image();
        // The swatch is 12 pixels smaller than the button each way: 40 - 12 = 28 and 30 - 12 = 18.
        QCOMPARE(swatch.size(), QSize(28, 18));
        const QColor outer = darkened(color, 0.8);
        const QColor inner = darkened(color, 0.9);
        // Each ring is one pixel wide. Opposite corners are checked, so a ring that misses the
        // last row or column is caught.
        QCOMPARE(swatch.pixelColor(0, 0), outer);
        QCOMPARE(swatch.pixelColor(27, 17), outer);
        QCOMPARE(swatch.pixelColor(1, 1), inner);
        QCOMPARE(swatch.pixelColor(26, 16), inner);
        QCOMPARE(swatch.pixelColor(2, 2), color);
        QCOMPARE(swatch.pixelColor(25, 15), color);
        QCOMPARE(button.iconSize(), QSize(28, 18));
        QCOMPARE(iconCentre(button), color);

        // The icon is a copy: drawing into the buffer later does not change it.
        button.Scrap()->Graphics().FillRect(0, 0, 28, 18);
        QCOMPARE(iconCentre(button), color);
    }

    void resizeMakesANewBuffer()
    {
        SelectColorBevel button;
        button.resize(40, 30);
        button.SetColor(Qt::red);
        // Holding the old buffer keeps its memory in use, so a new one cannot turn up at the same
        // address and pass for the old one below.
        const std::shared_ptr<Picture> first = button.Scrap();
        button.SetColor(Qt::blue);
        // A second colour at the same size draws into the same buffer; only a new size makes a new
        // one, here 50 - 12 = 38 by 32 - 12 = 20.
        QCOMPARE(button.Scrap(), first);
        button.resize(50, 32);
        button.SetColor(Qt::green);
        QVERIFY(button.Scrap() != first);
        QCOMPARE(button.Scrap()->Width(), 38);
        QCOMPARE(button.Scrap()->Height(), 20);
    }

    void tooSmallForASwatch()
    {
        SelectColorBevel button;
        // A width of 12 leaves 12 - 12 = 0 pixels for the swatch, so there is neither a buffer nor
        // an icon.
        button.resize(12, 30);
        button.SetColor(Qt::red);
        QVERIFY(!button.Scrap());
        QVERIFY(button.icon().isNull());
    }

    void picker_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<bool>("changes");
        QTest::newRow("a different colour") << true << QColor(10, 20, 30) << true;
        // Confirming the colour the button already has counts as no change: Action is raised but
        // ColorChanged is not.
        QTest::newRow("the same colour") << true << QColor(200, 100, 0) << false;
        QTest::newRow("cancelled") << false << QColor() << false;
    }
    void picker()
    {
        QFETCH(bool, confirmed);
        QFETCH(QColor, picked);
        QFETCH(bool, changes);
        SelectColorBevel button;
        button.resize(40, 30);
        button.SetColor(QColor(200, 100, 0));
        QStringList events;
        QColor iconAtChange;
        connect(&button, &SelectColorBevel::Action, this, [&] {
            events << QStringLiteral("Action");
            // No request has been made yet at this moment, which fixes the order: Action comes
            // before the picker opens.
            QCOMPARE(TestSupport::dialogs().colorRequests.size(), 0);
        });
        connect(&button, &SelectColorBevel::ColorChanged, this, [&] {
            events << QStringLiteral("ColorChanged");
            // Read inside the handler to show that the new swatch is already on the button when
            // ColorChanged is raised.
            iconAtChange = iconCentre(button);
        });
        if (confirmed)
            TestSupport::dialogs().colorAnswers.enqueue(picked);
        else
            TestSupport::dialogs().colorAnswers.enqueue(std::nullopt);

        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 15));

        // The picker is asked once and starts from the colour the button has.
        QCOMPARE(TestSupport::dialogs().colorRequests, QList<QColor> { QColor(200, 100, 0) });
        QStringList expected { QStringLiteral("Action") };
        if (changes)
            expected << QStringLiteral("ColorChanged");
        QCOMPARE(events, expected);
        QCOMPARE(button.GetColor(), changes ? picked : QColor(200, 100, 0));
        if (changes)
            QCOMPARE(iconAtChange, picked);
        // The picker comes up during the click, and the button must not be left looking pressed
        // afterwards.
        QVERIFY(!button.isDown());
    }

    void textForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("written");
        QTest::newRow("pairs") << "&h052010" << QColor(5, 32, 16) << "&h052010";
        QTest::newRow("lower case read") << "&hff8000" << QColor(255, 128, 0) << "&hFF8000";
        // After the two skipped characters only "10" is left, which is 16 for red; green and blue
        // have no digits and become 0. Writing always gives six upper-case digits.
        QTest::newRow("missing pairs read 0") << "&h10" << QColor(16, 0, 0) << "&h100000";
        QTest::newRow("first two characters ignored") << "#x0A0B0C" << QColor(10, 11, 12) << "&h0A0B0C";
        QTest::newRow("empty") << "" << QColor(0, 0, 0) << "&h000000";
    }
    void textForm()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(QString, written);
        SelectColorBevel button;
        QSignalSpy changed(&button, &SelectColorBevel::ColorChanged);
        button.SetColorFromString(text);
        QCOMPARE(button.GetColor(), color);
        QCOMPARE(button.GetColorAsString(), written);
        QCOMPARE(changed.count(), 0);
    }

    void openRaisesOpenThenShowsTheSwatch()
    {
        QWidget window;
        auto* button = new SelectColorBevel(&window);
        button->resize(40, 30);
        // Connected before the window is shown, because that is when Open is raised. The colour
        // set in the handler must already be in the icon afterwards.
        connect(button, &SelectColorBevel::Open, this, [&] { button->SetColor(QColor(1, 2, 3)); });
        QSignalSpy opened(button, &SelectColorBevel::Open);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(iconCentre(*button), QColor(1, 2, 3));
    }

    void leavesNothingInTheTemporaryFolder()
    {
        const QDir temp(QDir::tempPath());
        const QStringList before = temp.entryList(QDir::Files);
        SelectColorBevel button;
        button.resize(40, 30);
        button.SetColor(Qt::red);
        // A picked colour is tried as well as one set by code, since both redraw the swatch.
        TestSupport::dialogs().colorAnswers.enqueue(QColor(Qt::blue));
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(button.GetColor(), QColor(Qt::blue));
        QCOMPARE(temp.entryList(QDir::Files), before);
    }
};

PW_TEST_MAIN(tst_SelectColorBevel)
#include "tst_SelectColorBevel.moc"
