// Colours as HTML hexadecimal text, and Booleans as 1 and 0.
#include "core/GLOBALS.h"
#include "core/mColor.h"
#include "support/TestMain.h"

// Checks mColor in both directions against fixed tables, joins the two in a loop over the channel
// values, and ends with the integer form of Booleans in GLOBALS. The expected colours show how
// text is read: number signs are dropped, known names are looked up in any case, and other text is
// cut into pairs of hexadecimal digits for red, green and blue.
class tst_mColor : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void hexToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("lower case") << "#ff8000" << QColor(255, 128, 0);
        QTest::newRow("no number sign") << "FF8000" << QColor(255, 128, 0);
        QTest::newRow("two number signs") << "##FF8000" << QColor(255, 128, 0);
        QTest::newRow("sign in the middle") << "FF#8000" << QColor(255, 128, 0);
        QTest::newRow("name in mixed case") << "Navy" << QColor(0, 0, 128);
        QTest::newRow("name with sign") << "#silver" << QColor(192, 192, 192);
        QTest::newRow("aqua") << "AQUA" << QColor(0, 255, 255);
        // The pairs are FF, then a lone F worth 15, then nothing, which counts as 0.
        QTest::newRow("short form not expanded") << "#FFF" << QColor(255, 15, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("extra digits ignored") << "#01020304" << QColor(1, 2, 3);
        // The pairs are or, an and ge: only the a of the second is a leading hex digit, giving 10.
        QTest::newRow("unknown name read as hex") << "orange" << QColor(0, 10, 0);
        QTest::newRow("grey is not a name") << "grey" << QColor(0, 14, 0);
        // The blank prevents the name match and shifts the pairs: a blank with r gives 0, and ed
        // gives 237.
        QTest::newRow("name is not trimmed") << " red" << QColor(0, 237, 0);
        QTest::newRow("half-hex pair") << "1G2H3I" << QColor(1, 2, 3);
    }
    void hexToColor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        QCOMPARE(mColor::HexToColor(text), expected);
    }

    void toHex_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("expected");
        QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
        QTest::newRow("red") << QColor(255, 0, 0) << "#FF0000";
        QTest::newRow("leading zeros, upper case") << QColor(1, 171, 16) << "#01AB10";
    }
    void toHex()
    {
        QFETCH(QColor, color);
        QFETCH(QString, expected);
        QCOMPARE(mColor::ToHex(color), expected);
    }

    void roundTripEveryChannelValue()
    {
        for (int v = 0; v < 256; ++v) {
            // Since 7 and 256 share no factor, blue also takes every value once; v = 100 gives
            // 100, 155, 188.
            const QColor color(v, 255 - v, (v * 7) % 256);
            QCOMPARE(mColor::HexToColor(mColor::ToHex(color)), color);
        }
    }

    void booleans()
    {
        QCOMPARE(GLOBALS::BoolToInt(true), 1);
        QCOMPARE(GLOBALS::BoolToInt(false), 0);
        QCOMPARE(GLOBALS::IntToBool(0), false);
        QCOMPARE(GLOBALS::IntToBool(1), true);
        QCOMPARE(GLOBALS::IntToBool(-1), true);
        // Whatever is not zero is true, negative numbers included.
        QCOMPARE(GLOBALS::IntToBool(INT32_MIN), true);
    }
};

PW_TEST_MAIN(tst_mColor)
#include "tst_mColor.moc"
