// Removing a set of characters from a text.
#include "core/StringUtils.h"
#include "support/TestMain.h"

// Each row gives a text, the characters to take out and what must be left, and one function checks
// them all. The rows fix that the set is a list of single characters, matched exactly, and that
// the order of the rest is kept.
class tst_StringUtils : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void remove_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << ""
                                    << "abc"
                                    << "";
        QTest::newRow("empty set") << "a.b"
                                   << ""
                                   << "a.b";
        // The set's order does not matter, and the full stop, which the text lacks, changes
        // nothing.
        QTest::newRow("punctuation") << "Home page (main)!"
                                     << " ()!."
                                     << "Homepagemain";
        QTest::newRow("case matters") << "aAbB"
                                      << "a"
                                      << "AbB";
        QTest::newRow("accents matter") << QStringLiteral("e\u00E9e") << QStringLiteral("\u00E9") << "ee";
        // The accented letter is a single code point here, so the plain e is a different
        // character.
        QTest::newRow("accent not removed by plain letter")
            << QStringLiteral("e\u00E9") << "e" << QStringLiteral("\u00E9");
        // A one-character text is filtered like any other.
        QTest::newRow("one byte text") << "."
                                       << "."
                                       << "";
        QTest::newRow("one byte text kept") << "a"
                                            << "."
                                            << "a";
        QTest::newRow("outside the BMP") << QStringLiteral("x\U0001F600y") << QStringLiteral("\U0001F600") << "xy";
        // The two emoji share their first UTF-16 unit. Removing unit by unit would strip that half
        // and leave a broken character behind.
        QTest::newRow("half a pair is no match")
            << QStringLiteral("x\U0001F600") << QStringLiteral("\U0001F601") << QStringLiteral("x\U0001F600");
    }
    void remove()
    {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::Remove(text, set), expected);
    }
};

PW_TEST_MAIN(tst_StringUtils)
#include "tst_StringUtils.moc"
