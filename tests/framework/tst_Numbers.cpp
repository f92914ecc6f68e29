// Tolerant number reading and the clamped conversions every reader relies on.
#include "framework/Numbers.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Checks the number reading with fixed tables, and with fixed and random texts whose expected
// value comes from a slow reference parser. That reference cuts out the longest decimal prefix
// itself and hands it to Qt, so the reading under test can be held against it for inputs nobody
// wrote a result for. Those two results are compared as 64-bit patterns, because a comparison of
// doubles takes -0.0 for 0.0 and QCOMPARE allows a small difference. The integer conversions have
// a table of their own. Qt Test runs each slot once per row of the _data slot named after it.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The reading without the fast path: the longest decimal prefix through Qt's general parser.
double generalReading(const QString& text)
{
    const QString t = text.trimmed();
    // Only ASCII digits count, as Unicode has others that QChar::isDigit would accept. The bounds
    // check makes it false at the end of the text, so the loops below stop there by themselves.
    const auto digitAt = [&t](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    // Taken after the sign, so that a lone "-" leaves i equal to start and counts as no digits.
    const qsizetype start = i;
    while (digitAt(i))
        ++i;
    bool anyDigits = i > start;
    if (i < t.size() && t[i] == u'.') {
        // j probes ahead and i follows only if the point belongs to the number: "5." and ".5"
        // pass, "." alone does not.
        qsizetype j = i + 1;
        while (digitAt(j))
            ++j;
        if (j > i + 1 || anyDigits) {
            anyDigits = true;
            i = j;
        }
    }
    if (!anyDigits)
        return 0.0;
    // An exponent counts only with digits of its own: "2e3x" is cut to "2e3", while "5e" leaves i
    // behind the 5.
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == u'-' || t[j] == u'+'))
            ++j;
        const qsizetype exponent = j;
        while (digitAt(j))
            ++j;
        if (j > exponent)
            i = j;
    }
    bool ok = false;
    // Qt reports an overflow such as "1e999" through ok, so it ends as 0.0 and not as infinity.
    const double v = t.left(i).toDouble(&ok);
    return ok && !std::isnan(v) ? v : 0.0;
}

}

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
        // 2^53 + 1 has no double of its own; it lies halfway between two and goes to the even one,
        // 2^53.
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
        // QCOMPARE finds -0.0 equal to 0.0, so the sign needs a check of its own.
        QCOMPARE(std::signbit(Numbers::leadingNumber(text)), std::signbit(expected));
        // A view into a longer text reads only its own characters.
        const QString longer = text + QStringLiteral("5");
        // For "5e" the buffer holds "5e5"; reading past the view would give 500000 instead of 5.
        QCOMPARE(Numbers::leadingNumber(QStringView(longer).first(text.size())), expected);
    }

    // Plain decimals take a quicker road than other numbers; it must give the general parser's number, bit for bit.
    void readsAsTheGeneralParser_data()
    {
        QTest::addColumn<QString>("text");
        // The long integers lie around the limits of int32, of uint64 and of the 53 bits a double
        // holds exactly.
        for (const char* text : { "0", "-0", "+0", "007", "42", "-42", "+42", "2147483647", "2147483648", "-2147483649",
                 "9999999999999999999", "99999999999999999999", "1234567890123456789", "0.1", "-0.0",
                 "3333.3333333333335", "0.30000000000000004", "1.7976931348623157", "0.0000000000000000001",
                 "9007199254740993", "18446744073709551615", "1.", ".5", "-.5", "1.2.3", "+-5", "-+5", "--5", "-", "+",
                 "", " 5", "5 ", "\t-3\n", "12abc", "1e5", "1.5e3", "1E-5", "1e999", "1e-999", "inf", "nan", "0x10",
                 "1,5" }) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }
    void readsAsTheGeneralParser()
    {
        QFETCH(QString, text);
        QCOMPARE(bitsOf(Numbers::leadingNumber(text)), bitsOf(generalReading(text)));
    }

    void randomTextsReadAsTheGeneralParser()
    {
        // The fixed seed makes every run read the same texts, so a failure can be repeated.
        QRandomGenerator random(20261217);
        // Zeros, nines and points appear several times to make them more frequent than the other
        // characters.
        const QString alphabet = QStringLiteral("0123456789000999+-.. e");
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // The length is drawn once, from 0 to 23, so empty texts occur too.
            for (int length = random.bounded(24); length > 0; --length)
                text += alphabet.at(random.bounded(static_cast<int>(alphabet.size())));
            const double fast = Numbers::leadingNumber(text);
            const double general = generalReading(text);
            // The message prints 17 significant digits, enough to tell any two different doubles
            // apart.
            if (bitsOf(fast) != bitsOf(general))
                QFAIL(qPrintable(
                    QStringLiteral("\"%1\": %2 against %3").arg(text).arg(fast, 0, 'g', 17).arg(general, 0, 'g', 17)));
        }
    }

    void toInt32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("truncated");
        QTest::addColumn<int>("rounded");
        const int mx = std::numeric_limits<int32_t>::max();
        const int mn = std::numeric_limits<int32_t>::min();
        // NaN has no nearest integer and must give 0; values beyond the range stop at its ends.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
        QTest::newRow("huge") << 1e300 << mx << mx;
        QTest::newRow("tiny") << -1e300 << mn << mn;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << mx << mx;
        // Halves round away from zero, 2.5 to 3 and -2.5 to -3, while truncation goes towards
        // zero.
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
