// Which published version counts as newer than the running one.
#include "support/TestMain.h"
#include "update/MacPADVersionCheckSocket.h"

// Tests the comparison from the outside in: compareVersion() on pairs of versions, then the two
// helpers that explain its results, splitVersion() and getCharType(). A version is cut into runs
// of digits, runs of other text and single periods, and the parts are then ranked pairwise by kind
// and value. All three are called without an object, so no server or settings are needed. The
// order of the arguments matters: the published version comes first, the running one second.
class TestVersionComparison : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        // The worked rows.
        QTest::newRow("1.1 > 1.0") << "1.1"
                                   << "1.0" << true;
        QTest::newRow("equal") << "1.0"
                               << "1.0" << false;
        // Digit runs compare as numbers: the last parts are 10 and 9, so 1.10 is newer, although
        // as text "10" sorts before "9".
        QTest::newRow("10 by value") << "1.10"
                                     << "1.9" << true;
        QTest::newRow("2 < 10") << "2.0"
                                << "10.0" << false;
        QTest::newRow("extra period part") << "1.0.1"
                                           << "1.0" << true;
        // A further period and number make a version newer, even if the number is 0, so here the
        // running version is ahead.
        QTest::newRow("running longer by period") << "1.2"
                                                  << "1.2.0" << false;
        // Leftover text has the opposite effect of a leftover period: "1.0b2" has "b" where "1.0"
        // has ended, which marks it as older.
        QTest::newRow("release over beta") << "1.0"
                                           << "1.0b2" << true;
        QTest::newRow("beta under release") << "1.0b2"
                                            << "1.0" << false;
        QTest::newRow("b3 > b2") << "1.0b3"
                                 << "1.0b2" << true;
        QTest::newRow("rc after b") << "1.0rc1"
                                    << "1.0b2" << true;
        // The first difference is the fourth part, "." against "a", and a period ranks above text.
        QTest::newRow("period beats text") << "1.0.1"
                                           << "1.0a" << true;
        QTest::newRow("text loses to period") << "1.0a"
                                              << "1.0.1" << false;
        // Both share 1, ".", 0 and "b"; the leftover part is the number 10, and a leftover number
        // makes the version newer.
        QTest::newRow("extra number after text") << "1.0b10"
                                                 << "1.0b" << true;
        QTest::newRow("00 equals 0") << "1.0"
                                     << "1.00" << false;
        QTest::newRow("01 equals 1") << "1.01"
                                     << "1.1" << false;
        QTest::newRow("empty") << ""
                               << "1.0" << false;
        // Edge cases.
        QTest::newRow("1.0.0 over 1..0") << "1.0.0"
                                         << "1..0" << true;
        QTest::newRow("trailing text is older") << "1.0 beta"
                                                << "1.0" << false;
        QTest::newRow("release over trailing text") << "1.0"
                                                    << "1.0 beta" << true;
        QTest::newRow("b2 over b") << "1.0b2"
                                   << "1.0b" << true;
        // 99999999999 does not fit a 32-bit integer, whose largest value is 2147483647, yet it
        // must still rank above 2.
        QTest::newRow("eleven digits by value") << "1.99999999999"
                                                << "1.2" << true;
        QTest::newRow("eleven digits, other way") << "1.2"
                                                  << "1.99999999999" << false;
        // Leading zeros carry no weight in long runs either, so the two count as equal and neither
        // is newer.
        QTest::newRow("long digits equal with zeros") << "1.0099999999999"
                                                      << "1.99999999999" << false;
        QTest::newRow("long digits differ late") << "1.99999999999999999998"
                                                 << "1.99999999999999999999" << false;
    }
    void compare()
    {
        QFETCH(QString, newVersion);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        QCOMPARE(MacPADVersionCheckSocket::compareVersion(newVersion, running), newer);
    }

    // Newer is a strict relation: equal input must give false, even for empty or odd strings such
    // as "." and "1..0". Otherwise an up-to-date program would be offered its own version.
    void noVersionIsNewerThanItself_data()
    {
        QTest::addColumn<QString>("version");
        for (const char* v : { "", "1.0", "1..0", "1.0 beta", "1.0b", "99999999999999", ".", "a", "1.0-rc.1" })
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void noVersionIsNewerThanItself()
    {
        QFETCH(QString, version);
        QVERIFY(!MacPADVersionCheckSocket::compareVersion(version, version));
    }

    void split_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("1.0b2") << "1.0b2" << QStringList { "1", ".", "0", "b", "2" };
        QTest::newRow("2.10.3") << "2.10.3" << QStringList { "2", ".", "10", ".", "3" };
        // Periods are never merged, unlike digits and letters: two in a row give two parts.
        QTest::newRow("1..2") << "1..2" << QStringList { "1", ".", ".", "2" };
        QTest::newRow("blank joins the word") << "1.0 beta" << QStringList { "1", ".", "0", " beta" };
        // An empty version still yields one part, an empty string, and not an empty list.
        QTest::newRow("empty") << "" << QStringList { "" };
    }
    void split()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, parts);
        // The list starts with a stale entry to prove that splitVersion() replaces its contents
        // instead of appending.
        QStringList got { "left over" };
        MacPADVersionCheckSocket::splitVersion(version, got);
        QCOMPARE(got, parts);
    }

    // The codes are 1 for digits only, 3 for exactly one period, and 2 for everything else,
    // including empty, mixed and "..".
    void charType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("period") << "." << 3;
        QTest::newRow("two periods") << ".." << 2;
        QTest::newRow("zeros") << "000" << 1;
        // Thirty digits exceed any 64-bit integer, so the type must not depend on a successful
        // conversion.
        QTest::newRow("huge") << "123456789012345678901234567890" << 1;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("letters") << "rc" << 2;
        QTest::newRow("mixed") << "1a" << 2;
    }
    void charType()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(MacPADVersionCheckSocket::getCharType(text), type);
    }
};

PW_TEST_MAIN(TestVersionComparison)
#include "tst_VersionComparison.moc"
