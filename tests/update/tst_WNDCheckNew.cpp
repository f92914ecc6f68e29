// The new-version window: its layout at the designed and a larger size, the texts it rebuilds for each found
// version, and what its buttons and File > Close store.
#include "core/Settings.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "update/UpdateTestSupport.h"
#include "update/WNDCheckNew.h"
#include "update/WNDDownloadUpdate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Drives the one window that WNDCheckNew::instance() hands out and reads it back through child
// widgets found by object name and through its public fields. The layout rows look at one control
// at a time while the window is grown and then shrunk again. The closing and install tests fill
// the window with NewVersion, leave it by one route, and wait until existing() returns null before
// they look at the stored settings or at the download window. UpdateTest::startTest runs before
// each test, and a false from finishTest afterwards fails it.
class TestWNDCheckNew : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { UpdateTest::startTest(); }
    void cleanupTest() override { QVERIFY(UpdateTest::finishTest()); }

private Q_SLOTS:
    // The grown size adds 237 to the width and 150 to the height of the designed 563 by 350, and
    // each control takes a fixed share of that. PBGetUpdate moves by both (434 + 237 = 671, 310 +
    // 150 = 460), PBSkipThisVersion moves down only, TxtINfo gets wider only, and EditField1
    // stretches both ways (438 + 237 = 675, 195 + 150 = 345).
    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("grown"); // at 800 by 500
        QTest::newRow("TxtINfo") << "TxtINfo" << QRect(105, 41, 438, 32) << QRect(105, 41, 675, 32);
        QTest::newRow("s1") << "s1" << QRect(105, 78, 270, 20) << QRect(105, 78, 270, 20);
        QTest::newRow("PBGetUpdate") << "PBGetUpdate" << QRect(434, 310, 109, 20) << QRect(671, 460, 109, 20);
        QTest::newRow("PBRemindMeLater") << "PBRemindMeLater" << QRect(287, 310, 135, 20) << QRect(524, 460, 135, 20);
        QTest::newRow("Canvas1") << "Canvas1" << QRect(20, 14, 64, 64) << QRect(20, 14, 64, 64);
        QTest::newRow("StaticText1") << "StaticText1" << QRect(105, 14, 373, 18) << QRect(105, 14, 610, 18);
        QTest::newRow("PBSkipThisVersion")
            << "PBSkipThisVersion" << QRect(105, 309, 141, 20) << QRect(105, 459, 141, 20);
        QTest::newRow("EditField1") << "EditField1" << QRect(105, 100, 438, 195) << QRect(105, 100, 675, 345);
    }
    void layout()
    {
        QFETCH(QString, control);
        WNDCheckNew* window = WNDCheckNew::instance();
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(window->size(), QSize(563, 350));
        QTEST(widget->geometry(), "designed");
        window->resize(800, 500);
        QTEST(widget->geometry(), "grown");
        // The minimum is the designed size, so the request for 300 by 200 ends at 563 by 350.
        // Coming back from the larger size must give exactly the designed rectangles, which
        // catches offsets that add up over several resizes.
        window->resize(300, 200); // below the minimum
        QCOMPARE(window->size(), QSize(563, 350));
        QTEST(widget->geometry(), "designed");
    }

    void buttonsAndTexts()
    {
        WNDCheckNew* window = WNDCheckNew::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(window->findChild<QPushButton*>("PBGetUpdate")->text(), QStringLiteral("Install Update"));
        QVERIFY(window->findChild<QPushButton*>("PBGetUpdate")->isDefault());
        QCOMPARE(window->findChild<QPushButton*>("PBRemindMeLater")->text(), QStringLiteral("Remind Me Later"));
        QCOMPARE(window->findChild<QPushButton*>("PBSkipThisVersion")->text(), QStringLiteral("Skip This Version"));
        QCOMPARE(window->findChild<QLabel*>("s1")->text(), QStringLiteral("Release Notes:"));
        QVERIFY(window->findChild<QPlainTextEdit*>("EditField1")->isReadOnly());
        // A second call gives the same window, which the other tests rely on when they ask for it
        // again.
        QCOMPARE(WNDCheckNew::instance(), window);
    }

    void aSecondVersionReplacesTheFirstEverywhere()
    {
        WNDCheckNew* window = WNDCheckNew::instance();
        // Version, notes, address and digest differ between the two calls, so a value left over
        // from the first shows up. The label has to be built afresh: filling in an already filled
        // text would keep 1.1.
        window->NewVersion("1.1", "first notes", "https://p", "https://h/1.1.zip", "aa");
        window->NewVersion("1.2", "second notes", "https://p", "https://h/1.2.zip", "bb");
        QCOMPARE(window->findChild<QLabel*>("TxtINfo")->text(),
            QStringLiteral("Plotweave 1.2 is now available (you have 1.0). Would you like to download it now?"));
        QCOMPARE(window->findChild<QPlainTextEdit*>("EditField1")->toPlainText(), QStringLiteral("second notes"));
        QCOMPARE(window->pNewVersion, QStringLiteral("1.2"));
        QCOMPARE(window->pDownloadURL, QStringLiteral("https://h/1.2.zip"));
        QCOMPARE(window->pDownloadSHA256, QStringLiteral("bb"));
    }

    void closingWithoutSkipStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Remind Me Later") << "PBRemindMeLater";
        QTest::newRow("close button") << "close";
        QTest::newRow("File > Close") << "FileClose";
    }
    void closingWithoutSkipStoresNothing()
    {
        // The value is either the object name of a button to click or one of the two words handled
        // apart below.
        QFETCH(QString, how);
        WNDCheckNew* window = WNDCheckNew::instance();
        window->NewVersion("1.1", "", "", "");
        if (how == "close")
            window->close();
        else if (how == "FileClose")
            QVERIFY(window->menuHandlers().invoke("fileclose"));
        else
            QTest::mouseClick(window->findChild<QPushButton*>(how), Qt::LeftButton);
        // The window goes away through the event loop, which QTRY_VERIFY keeps running while it
        // polls, so a plain check here could come too early.
        QTRY_VERIFY(!WNDCheckNew::existing());
        QVERIFY(!Settings::SkipVersion(QStringLiteral("1.1")).value());
        QVERIFY(!WNDDownloadUpdate::existing());
    }

    void installWithoutAnAddressOpensAnIdleDownloadWindow()
    {
        WNDCheckNew* window = WNDCheckNew::instance();
        window->NewVersion("1.1", "", "", "");
        QTest::mouseClick(window->findChild<QPushButton*>("PBGetUpdate"), Qt::LeftButton);
        QTRY_VERIFY(!WNDCheckNew::existing());
        // existing() is asked rather than instance(), because instance() hands out a window even
        // when none is open and the check would then prove nothing.
        QVERIFY(WNDDownloadUpdate::existing());
        QVERIFY(!WNDDownloadUpdate::existing()->HTTPGetFile->isBusy());
        QCOMPARE(WNDDownloadUpdate::existing()->windowTitle(), QStringLiteral("Updating Plotweave"));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
PW_TEST_MAIN(TestWNDCheckNew)
#include "tst_WNDCheckNew.moc"
