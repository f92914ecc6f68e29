// Numbers by type code, the two shared Booleans and dates by their absolute instant.
#include "platform/macos/CFBoolean.h"
#include "platform/macos/CFDate.h"
#include "platform/macos/CFNumber.h"
#include "support/LeakCheckedCFTest.h"
#include "support/TestMain.h"

#include <QTimeZone>

// Checks how CFNumber, CFBoolean and CFDate turn C++ values into platform objects and back. The
// number slots feed a double and a type code in, then read the stored code, size and value, and
// they follow the reference count when a new value replaces the old object. The Boolean slot works
// with counts relative to a starting value, since the two objects are shared with the whole
// process. The date slots compare seconds from a reference instant and then the local date and
// time read back.
class tst_CFNumberBooleanDate : public LeakCheckedCFTest {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a double and a requested code, then the code, byte size and value expected
    // from the stored number.
    void eachTypeCode_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<int>("byteSize");
        QTest::addColumn<double>("readBack");
        QTest::newRow("float64") << 2.5 << 6 << 6 << 8 << 2.5;
        // Out-of-range values wrap for the narrow types: 300 is 256 + 44, so 44 is left. In the
        // 16-bit row below, 70000 - 65536 gives 4464.
        QTest::newRow("SInt8 keeps the low 8 bits") << 300.0 << 1 << 1 << 1 << 44.0;
        QTest::newRow("SInt8 of -1") << -1.0 << 1 << 1 << 1 << -1.0;
        QTest::newRow("char") << 65.0 << 7 << 7 << 1 << 65.0;
        QTest::newRow("SInt16 of -1") << -1.0 << 2 << 2 << 2 << -1.0;
        QTest::newRow("short keeps the low 16 bits") << 70000.0 << 8 << 8 << 2 << 4464.0;
        QTest::newRow("SInt32") << -123456.0 << 3 << 3 << 4 << -123456.0;
        QTest::newRow("int drops the fraction") << 7.9 << 9 << 9 << 4 << 7.0;
        // Stored in 8 bytes, yet the value expected back is 2147483647, the largest signed 32-bit
        // integer, and not a wrapped remainder as in the narrow rows.
        QTest::newRow("long is pointer-sized") << 1e12 << 10 << 10 << 8 << 2147483647.0;
        QTest::newRow("index is pointer-sized") << -5.0 << 14 << 14 << 8 << -5.0;
        // The cast through float is needed: 0.1 rounded to float and widened again is not the same
        // double as 0.1.
        QTest::newRow("float32") << 0.1 << 5 << 5 << 4 << double(0.1f);
        QTest::newRow("double") << 0.25 << 13 << 13 << 8 << 0.25;
        // In this and the next three rows the requested code is not kept: 4, 11, 12 and 99 all
        // become 6, so the fraction survives even for the integer codes.
        QTest::newRow("SInt64 kept as float64") << 1.5 << 4 << 6 << 8 << 1.5;
        QTest::newRow("long long kept as float64") << 3.5 << 11 << 6 << 8 << 3.5;
        QTest::newRow("float kept as float64") << 1.5 << 12 << 6 << 8 << 1.5;
        QTest::newRow("unknown code kept as float64") << 9.75 << 99 << 6 << 8 << 9.75;
    }
    void eachTypeCode()
    {
        QFETCH(double, value);
        QFETCH(int, code);
        QFETCH(int, storedCode);
        QFETCH(int, byteSize);
        QFETCH(double, readBack);
        const CFNumber number(value, code);
        QCOMPARE(number.Type(), storedCode);
        QCOMPARE(number.ByteSize(), byteSize);
        QCOMPARE(number.Value(), readBack);
        QCOMPARE(double(number), readBack);
        // The answer follows the stored code, not the requested one, so a number asked for with
        // code 4 counts as a float type.
        QCOMPARE(number.IsFloatType(), storedCode == 5 || storedCode == 6 || storedCode == 13);
    }

    void newValuesReplaceTheNumber()
    {
        CFNumber number(1.0, 3);
        const std::uintptr_t first = number.Handle();
        CFCore::retain(first);
        // Setting a value without a code makes a new number of type 6; the type 3 of the old one
        // is not carried over.
        number.Value(3.0);
        QCOMPARE(number.Type(), 6);
        QCOMPARE(number.Value(), 3.0);
        QCOMPARE(CFCore::retainCount(first), 1); // the wrapper let the old number go
        CFCore::release(first);
        number.SetValue(4.0, 2);
        number = 5.5;
        QCOMPARE(number.Value(), 5.5);
        // After three replacements the wrapper holds one count on the latest number.
        QCOMPARE(number.GetRetainCount(), 1);
    }

    void comparisons()
    {
        const CFNumber one(1.0, 3);
        const CFNumber two(2.0, 6);
        // Same value as the first number under a different code, so the checks below show that
        // Compare and Equals go by value and not by type.
        const CFNumber alsoOne(1.0, 6);
        QCOMPARE(one.Compare(&two), -1);
        QVERIFY(one.LessThan(&two));
        QVERIFY(!one.GreaterThan(&two));
        QCOMPARE(one.Compare(&alsoOne), 0);
        QVERIFY(!one.LessThan(&alsoOne) && !one.GreaterThan(&alsoOne));
        QVERIFY(one.Equals(&alsoOne));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, one.Compare(nullptr));
    }

    void booleansAreShared()
    {
        // The shared object may have other holders, so the checks use this starting count and not
        // a fixed number.
        const std::intptr_t before = CFCore::retainCount(CFCore::booleanTrue());
        {
            const CFBoolean yes(true);
            const CFBoolean alsoYes(true);
            const CFBoolean no(false);
            QCOMPARE(yes.GetReference(), alsoYes.GetReference());
            QVERIFY(yes.Equals(&alsoYes));
            QVERIFY(!yes.Equals(&no));
            QVERIFY(yes.Value());
            QVERIFY(!no.Value());
            // Only the two true wrappers add to this count; the false one refers to the other
            // shared object.
            QCOMPARE(CFCore::retainCount(CFCore::booleanTrue()), before + 2);
        }
        QCOMPARE(CFCore::retainCount(CFCore::booleanTrue()), before);
        CFBoolean flag(true);
        flag = false;
        QCOMPARE(flag.GetReference(), CFCore::booleanFalse());
        // Read while the wrapper is still alive, so this shows that the assignment itself gave
        // back the count on true.
        QCOMPARE(CFCore::retainCount(CFCore::booleanTrue()), before);
        QVERIFY(!bool(flag));
    }

    // The absolute time is in seconds from the start of 2001 in UTC, and negative before it.
    void dateIsTheAbsoluteInstant_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("absolute");
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("the reference instant") << QDateTime(QDate(2001, 1, 1), QTime(0, 0), utc) << 0.0;
        QTest::newRow("a day later") << QDateTime(QDate(2001, 1, 2), QTime(0, 0), utc) << 86400.0;
        QTest::newRow("a minute before") << QDateTime(QDate(2000, 12, 31), QTime(23, 59), utc) << -60.0;
        // The time zone of the date does not shift the instant.
        QTest::newRow("two hours east of UTC") << QDateTime(QDate(2001, 1, 1), QTime(2, 0), QTimeZone(7200)) << 0.0;
        // 19:30:15.250 at five hours west is 00:30:15.250 UTC on 1 July 2009. That is 3103 days
        // after the reference, 268099200 seconds, plus 1815.25.
        QTest::newRow("five hours west, with milliseconds")
            << QDateTime(QDate(2009, 6, 30), QTime(19, 30, 15, 250), QTimeZone(-5 * 3600)) << 268101015.25;
    }
    void dateIsTheAbsoluteInstant()
    {
        QFETCH(QDateTime, date);
        QFETCH(double, absolute);
        const CFDate cfDate(date);
        QCOMPARE(cfDate.AbsoluteTime(), absolute);
        const QDateTime back = cfDate;
        QCOMPARE(back.toMSecsSinceEpoch(), date.toMSecsSinceEpoch());
        QCOMPARE(back, date);
        const QDateTime local = date.toLocalTime();
        // Comparing two QDateTime values looks at the instant and not the zone. The separate date
        // and time checks are what prove the result comes back in local time.
        QCOMPARE(back.date(), local.date());
        QCOMPARE(back.time(), local.time());
    }

    // The braces matter: as a statement, CFDate(QDateTime()) would declare a function and
    // construct nothing.
    void noDateRaises() { QVERIFY_THROWS_EXCEPTION(NilObjectException, CFDate { QDateTime() }); }
};

PW_TEST_MAIN(tst_CFNumberBooleanDate)
#include "tst_CFNumberBooleanDate.moc"
