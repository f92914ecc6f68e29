// The window calls over Qt: the anchored resize table, the system-version tests, the title-bar file and
// the modified mark.
#include "framework/RuntimeException.h"
#include "framework/Services.h"
#include "platform/SystemGestalt.h"
#include "platform/macos/CarbonDeclares.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using CarbonDeclares::Edges;

namespace {

// Stands in for the system query so that a test can choose the version. Only the selector "sysv"
// gets the value; other selectors get nothing, and an empty value imitates a query that fails.
class FixedVersion final : public SystemGestalt {
public:
    explicit FixedVersion(std::optional<int32_t> value)
        : mValue(value)
    {
    }
    std::optional<int32_t> query(const QString& selector) const override
    {
        return selector == QLatin1String("sysv") ? mValue : std::nullopt;
    }

private:
    std::optional<int32_t> mValue;
};

}

Q_DECLARE_METATYPE(Edges)

class tst_CarbonDeclares : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void anchoredEdges_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("dW");
        QTest::addColumn<Edges>("expected");
        // The frame runs from x 100 to 300 and from y 100 to 250; top, left, bottom, right.
        QTest::newRow("0 top-left") << 0 << 5 << Edges { 100, 100, 370, 305 };
        // The anchor names the corner or edge that stays put. With dW 5 and dH 120, top-right
        // keeps top 100 and right 300, so left moves to 95 and bottom to 370.
        QTest::newRow("1 top-right") << 1 << 5 << Edges { 100, 95, 370, 300 };
        QTest::newRow("2 bottom-left") << 2 << 5 << Edges { -20, 100, 250, 305 };
        QTest::newRow("3 bottom-right") << 3 << 5 << Edges { -20, 95, 250, 300 };
        // An edge anchor splits the change along that edge: half of 5 is 2.5, so left goes to 97.5
        // and right to 302.5, cut to 97 and 302. The width is still 205.
        QTest::newRow("4 top edge") << 4 << 5 << Edges { 100, 97, 370, 302 };
        // Here the height is split: 60 up and 60 down give top 40 and bottom 310, while left stays
        // and right takes the full 5.
        QTest::newRow("5 left edge") << 5 << 5 << Edges { 40, 100, 310, 305 };
        QTest::newRow("6 bottom edge") << 6 << 5 << Edges { -20, 97, 250, 302 };
        QTest::newRow("7 right edge") << 7 << 5 << Edges { 40, 95, 310, 300 };
        // For an anchor outside 0 to 7 the edges come back unchanged; the new size is then applied
        // by SmoothResize, as its first row shows.
        QTest::newRow("unknown anchor only resizes") << 8 << 5 << Edges { 100, 100, 250, 300 };
        QTest::newRow("negative anchor") << -1 << 5 << Edges { 100, 100, 250, 300 };
        // Left becomes 102.5 and right 297.5, cut to 102 and 297. Rounding down the half change
        // instead would give different edges.
        QTest::newRow("4, shrinking cuts toward zero") << 4 << -5 << Edges { 100, 102, 370, 297 };
    }
    void anchoredEdges()
    {
        QFETCH(int, anchor);
        QFETCH(int, dW);
        QFETCH(Edges, expected);
        // The height change is 120 in every row; only the width change and the anchor vary.
        const Edges got = CarbonDeclares::AnchoredEdges(Edges { 100, 100, 250, 300 }, dW, 120, anchor);
        QVERIFY2(got == expected,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.top).arg(got.left).arg(got.bottom).arg(got.right)));
    }

    void smoothResizeSetsTheFrame_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("unknown anchor keeps top and left") << 12 << QRect(100, 100, 205, 270);
        // Right edge 300 and bottom edge 250 stay, so x is 300 - 205 = 95 and y is 250 - 270 =
        // -20. A negative y is passed on and not clamped to the screen.
        QTest::newRow("bottom-right") << 3 << QRect(95, -20, 205, 270);
    }
    void smoothResizeSetsTheFrame()
    {
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        QWidget window;
        window.setGeometry(100, 100, 200, 150);
        CarbonDeclares::SmoothResize(&window, 205, 270, anchor);
        QCOMPARE(window.geometry(), expected);
        // Asking for the size the window already has makes both changes 0, so even an anchor that
        // moves the origin must leave the frame alone.
        CarbonDeclares::SmoothResize(&window, window.width(), window.height(), 3);
        QCOMPARE(window.geometry(), expected);
    }

    void systemVersionTests_data()
    {
        // The version is read by its hexadecimal digits: 0x1052 is 10.5.2. Leopard starts below
        // that, so 0x1051 passes the first test and not the second.
        QTest::addColumn<int>("version"); // -1: the query fails
        QTest::addColumn<bool>("leopard");
        QTest::addColumn<bool>("from1052");
        QTest::newRow("10.4.9") << 0x1049 << false << false;
        QTest::newRow("10.5.1") << 0x1051 << true << false;
        QTest::newRow("10.5.2") << 0x1052 << true << true;
        QTest::newRow("failed query") << -1 << false << false;
    }
    void systemVersionTests()
    {
        QFETCH(int, version);
        QFETCH(bool, leopard);
        QFETCH(bool, from1052);
        // The table cannot hold an empty optional in an int column, so a negative number is turned
        // into one here. Both version tests must then answer false.
        Service<SystemGestalt>::install(
            std::make_unique<FixedVersion>(version < 0 ? std::nullopt : std::optional<int32_t>(version)));
        QCOMPARE(CarbonDeclares::IsLeopard(), leopard);
        QCOMPARE(CarbonDeclares::Is1052(), from1052);
    }

    void linuxHasNoSystemVersionToRead()
    {
        QVERIFY(!CarbonDeclares::IsLeopard());
        QVERIFY(!CarbonDeclares::Is1052());
    }

    void titleBarFile()
    {
        QTemporaryDir dir;
        QWidget window;
        // An empty item is accepted without a beep; a named file that is missing beeps once and
        // leaves the window without a file.
        CarbonDeclares::SetWindowProxyAlias(&window, QFileInfo());
        QCOMPARE(TestSupport::dialogs().beeps, 0);
        CarbonDeclares::SetWindowProxyAlias(&window, QFileInfo(dir.filePath(QStringLiteral("missing.zplw"))));
        QCOMPARE(TestSupport::dialogs().beeps, 1);
        QVERIFY(window.windowFilePath().isEmpty());
        const QString path = dir.filePath(QStringLiteral("map.zplw"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        CarbonDeclares::SetWindowProxyAlias(&window, QFileInfo(path));
        QCOMPARE(window.windowFilePath(), path);
        // Giving the title bar a creator and type replaces the file set before, so the window's
        // path is cleared.
        CarbonDeclares::SetWindowProxyCreatorAndType(&window, QStringLiteral("????"), QStringLiteral("????"));
        QVERIFY(window.windowFilePath().isEmpty());
    }

    void modifiedMark()
    {
        QWidget window;
        // Qt shows the modified mark at the "[*]" placeholder and warns if a window without one is
        // marked as modified.
        window.setWindowTitle(QStringLiteral("Map[*]"));
        CarbonDeclares::SetWindowModified(&window, true);
        QVERIFY(window.isWindowModified());
        CarbonDeclares::SetWindowModified(&window, false);
        QVERIFY(!window.isWindowModified());
    }

    void noWindowIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CarbonDeclares::SetWindowModified(nullptr, true));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CarbonDeclares::SmoothResize(nullptr, 1, 1, 0));
    }
};

PW_TEST_MAIN(tst_CarbonDeclares)
#include "tst_CarbonDeclares.moc"
