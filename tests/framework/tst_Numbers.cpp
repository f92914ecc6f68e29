// Tolerant number reading and the clamped conversions every reader relies on.
#include "framework/Numbers.h"
#include "support/TestMain.h"

#include <limits>

class tst_Numbers : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "42" << 42.0;
        QTest::newRow("negative") << "-17" << -17.0;
        QTest::newRow("fraction") << "1.5" << 1.5;
        QTest::newRow("trailing garbage") << "12abc" << 12.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("exponent") << "2e3x" << 2000.0;
        QTest::newRow("dangling exponent") << "5e" << 5.0;
        QTest::newRow("point only") << "." << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Numbers::leadingNumber(text), expected);
    }

    void toInt32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("truncated");
        QTest::addColumn<int>("rounded");
        const int mx = std::numeric_limits<int32_t>::max();
        const int mn = std::numeric_limits<int32_t>::min();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
        QTest::newRow("huge") << 1e300 << mx << mx;
        QTest::newRow("tiny") << -1e300 << mn << mn;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << mx << mx;
        QTest::newRow("half up") << 2.5 << 2 << 3;
        QTest::newRow("half down") << -2.5 << -2 << -3;
        QTest::newRow("just below half") << 2.49 << 2 << 2;
    }
    void toInt32()
    {
        QFETCH(double, value);
        QFETCH(int, truncated);
        QFETCH(int, rounded);
        QCOMPARE(Numbers::toInt32(value), truncated);
        QCOMPARE(Numbers::roundToInt32(value), rounded);
    }
};

PW_TEST_MAIN(tst_Numbers)
#include "tst_Numbers.moc"
