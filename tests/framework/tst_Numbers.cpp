// Tolerant number reading and the clamped conversions every reader relies on.
#include "framework/Numbers.h"
#include "support/TestMain.h"

#include <cmath>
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
        QTest::newRow("plus sign") << "+8,9" << 8.0;
        QTest::newRow("negative zero") << "-0" << -0.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("fifteen digits") << "999999999999999" << 999999999999999.0;
        QTest::newRow("sixteen digits") << "9007199254740993" << 9007199254740992.0;
        QTest::newRow("beyond the int range") << "-12345678901234567890" << -12345678901234567890.0;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("other digits") << "\u0664\u0662" << 0.0;
        QTest::newRow("digits then other digits") << "1\u0662" << 1.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Numbers::leadingNumber(text), expected);
        QCOMPARE(std::signbit(Numbers::leadingNumber(text)), std::signbit(expected));
        // A view into a longer text reads only its own characters.
        const QString longer = text + QStringLiteral("5");
        QCOMPARE(Numbers::leadingNumber(QStringView(longer).first(text.size())), expected);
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
