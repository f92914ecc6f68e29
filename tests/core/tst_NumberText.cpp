// The fast reading of plain decimals gives, bit for bit, the number the general reader gives for every text.
#include "core/NumberText.h"
#include "framework/Numbers.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <cstring>

namespace {

// Copies the eight bytes of the double into an integer, so that values can be compared more
// strictly than with ==. That operator takes 0.0 and -0.0 for equal and a NaN for unequal to
// itself.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}

// Numbers::leadingNumber is the yardstick in both tests. No expected numbers are written down, so
// a change of behaviour made to both readers alike passes here.
class tst_NumberText : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void readsAsTheGeneralReader_data()
    {
        QTest::addColumn<QString>("text");
        // Many of these texts sit on an edge: 2147483648 is one past the largest 32-bit int, and
        // 9007199254740993 is 2^53 + 1, which a double cannot hold and must round.
        for (const char* text : { "0", "-0", "+0", "007", "42", "-42", "+42", "2147483647", "2147483648", "-2147483649",
                 "9999999999999999999", "99999999999999999999", "1234567890123456789", "0.1", "-0.0",
                 "3333.3333333333335", "0.30000000000000004", "1.7976931348623157", "0.0000000000000000001",
                 "9007199254740993", "18446744073709551615", "1.", ".5", "-.5", "1.2.3", "+-5", "-+5", "--5", "-", "+",
                 "", " 5", "5 ", "\t-3\n", "12abc", "1e5", "1E-5", "1e999", "1e-999", "inf", "nan", "0x10", "1,5",
                 "١٢" }) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
        QTest::newRow("full-width digits") << QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92");
    }
    void readsAsTheGeneralReader()
    {
        QFETCH(QString, text);
        QCOMPARE(bitsOf(NumberText::leadingNumber(text)), bitsOf(Numbers::leadingNumber(text)));
    }

    void randomTextsReadAsTheGeneralReader()
    {
        // A fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20261217);
        // Of the 22 characters 0 and 9 fill four places each and the period two, which makes long
        // runs and second periods more frequent.
        const QString alphabet = QStringLiteral("0123456789000999+-.. e");
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // The length is drawn once and lies between 0 and 23, so empty texts occur as well.
            for (int length = random.bounded(24); length > 0; --length)
                text += alphabet.at(random.bounded(static_cast<int>(alphabet.size())));
            const double fast = NumberText::leadingNumber(text);
            const double general = Numbers::leadingNumber(text);
            // Compared by hand instead of with QCOMPARE so that the message can quote the text.
            // Seventeen digits tell any two different finite doubles apart.
            if (bitsOf(fast) != bitsOf(general))
                QFAIL(qPrintable(
                    QStringLiteral("\"%1\": %2 against %3").arg(text).arg(fast, 0, 'g', 17).arg(general, 0, 'g', 17)));
        }
    }
};

PW_TEST_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
