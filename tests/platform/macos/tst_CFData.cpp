// Data: bytes in and out (clamped to the data), the mutable edits and property lists.
#include "platform/macos/CFArray.h"
#include "platform/macos/CFDictionary.h"
#include "platform/macos/CFMutableData.h"
#include "platform/macos/CFNumber.h"
#include "platform/macos/CFString.h"
#include "support/LeakCheckedCFTest.h"
#include "support/TestMain.h"

#include <limits>

// Drives CFData and CFMutableData through Qt Test slots: bytes go in by constructor, assignment or
// edit and come back through Value, which is compared with a literal. A slot whose name ends in
// _data fills a table, and Qt Test runs the slot of the same base name once per row. Later slots
// look at ownership and failure: the reference count after a replacement, the exceptions raised
// once a wrapper has let its data go, and the property list reader, which answers malformed input
// with a null result and a message.
class tst_CFData : public LeakCheckedCFTest {
    Q_OBJECT

private Q_SLOTS:
    void bytesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three bytes") << QByteArray("abc");
        // The explicit size of 5 is needed because the bytes begin with a zero: without it
        // QByteArray would stop at that zero and the row would repeat the empty one.
        QTest::newRow("zeros and high bytes") << QByteArray("\0\xff\x80\0x", 5);
    }
    void bytesRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        const CFData data(bytes);
        QCOMPARE(data.Length(), bytes.size());
        QCOMPARE(data.GetBytesAsString(), bytes);
        QCOMPARE(QByteArray(data), bytes);
        // The pointer form takes the whole array. In the empty row the pointer is still non-null,
        // so this gives empty data, not an exception.
        QCOMPARE(CFData(&bytes).Value(), bytes);
        const CFMutableData mutableData(bytes);
        QCOMPARE(mutableData.Value(), bytes);
    }

    void rangedReadsAreCutToTheData()
    {
        const CFData five(QByteArray("12345"));
        QCOMPARE(five.Value(0, 2), QByteArray("12"));
        QCOMPARE(five.Value(0, 9), QByteArray("12345"));
        // A length of 0 means "to the end", not "nothing": from 0 it gives all five bytes, and
        // from 3 it gives the last two.
        QCOMPARE(five.Value(0, 0), QByteArray("12345"));
        QCOMPARE(five.Value(3, 0), QByteArray("45"));
        QCOMPARE(five.Value(4, 9), QByteArray("5"));
        QCOMPARE(five.Value(9, 2), QByteArray());
        // A negative start counts as 0 and does not shorten the length: start -4 with length 2
        // still gives two bytes.
        QCOMPARE(five.Value(-4, 2), QByteArray("12"));
        const QByteArray block("abcdef");
        QCOMPARE(CFData(&block, 3).Value(), QByteArray("abc"));
        QCOMPARE(CFData(&block, 99).Value(), block);
        // With a length given, a null pointer makes empty data; the one-argument form below raises
        // for the same null.
        QCOMPARE(CFData(nullptr, 4).Length(), 0);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFData(static_cast<const QByteArray*>(nullptr)));
    }

    void replacingTheBytesReleasesTheOldData()
    {
        CFData data(QByteArray("old"));
        const std::uintptr_t old = data.Handle();
        // The extra count keeps the old data alive after the wrapper drops it, so its count can
        // still be read. It goes from 1 to 2 here, and the assignment must bring it back to 1.
        CFCore::retain(old);
        data = QByteArray("new bytes");
        QCOMPARE(data.Value(), QByteArray("new bytes"));
        QCOMPARE(CFCore::retainCount(old), 1);
        // Gives back the count taken by the test itself; the wrapper no longer refers to this
        // data.
        CFCore::release(old);
    }

    void mutableEdits()
    {
        // With null bytes the length 3 adds nothing: the two appends below give exactly six bytes.
        CFMutableData data(nullptr, 3); // empty, and mutable
        const QByteArray abc("abc");
        data.Append(&abc);
        // A count of 99 is cut to the three bytes that the source holds.
        data.Append(&abc, 99);
        QCOMPARE(data.Value(), QByteArray("abcabc"));
        // Takes a start and a length: from "abcabc" the two bytes at 1 and 2 go, which leaves "a"
        // and "abc". A length past the end, as in the next call, is cut to what is there.
        data.Delete(1, 2);
        QCOMPARE(data.Value(), QByteArray("aabc"));
        data.Delete(3, 50);
        QCOMPARE(data.Value(), QByteArray("aab"));
        const QByteArray xy("XY");
        data.ReplaceBytes(0, 1, &xy);
        QCOMPARE(data.Value(), QByteArray("XYab"));
        // Null replacement bytes turn the call into a deletion: "Y" and "a" leave "XYab".
        data.ReplaceBytes(1, 2, nullptr);
        QCOMPARE(data.Value(), QByteArray("Xb"));
        data.IncreaseLength(2);
        // The added bytes are zeros, so the expected array needs its size spelled out.
        QCOMPARE(data.Value(), QByteArray("Xb\0\0", 4));
        data.Length(1);
        QCOMPARE(data.Value(), QByteArray("X"));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, data.Append(nullptr));
        // Made from bytes, the mutable form still takes edits.
        CFMutableData filled(QByteArray("12"));
        filled.Append(&abc);
        QCOMPARE(filled.Value(), QByteArray("12abc"));
    }

    // The new length is the old one plus the count; a sum past the largest length is refused and the data
    // kept, where it used to overflow.
    void increaseLengthRefusesALengthThatDoesNotFit_data()
    {
        QTest::addColumn<qint64>("extra");
        QTest::addColumn<QByteArray>("after");
        // The data is 3 bytes long, so the largest count that would fit is kMax - 3. The last row
        // uses kMax - 2, whose sum is one too many.
        constexpr qint64 kMax = std::numeric_limits<std::intptr_t>::max();
        QTest::newRow("two more") << qint64(2) << QByteArray("abc\0\0", 5);
        QTest::newRow("nothing") << qint64(0) << QByteArray("abc");
        // A negative count does not shorten the data; it leaves the bytes as they were.
        QTest::newRow("negative") << qint64(-2) << QByteArray("abc");
        QTest::newRow("the largest count") << kMax << QByteArray("abc");
        QTest::newRow("just past the largest length") << kMax - 2 << QByteArray("abc");
    }
    void increaseLengthRefusesALengthThatDoesNotFit()
    {
        QFETCH(qint64, extra);
        CFMutableData data(QByteArray("abc"));
        data.IncreaseLength(std::intptr_t(extra));
        // QTEST compares with the "after" column of the current row, so that column needs no
        // QFETCH.
        QTEST(data.Value(), "after");
    }

    void mutableCopyIsSeparate()
    {
        const CFData source(QByteArray("src"));
        const std::shared_ptr<CFMutableData> copy = source.GetMutableCopy();
        const QByteArray more("+");
        // The edit goes to the copy only; if both wrappers shared one object, the source would
        // read "src+" too.
        copy->Append(&more);
        QCOMPARE(copy->Value(), QByteArray("src+"));
        QCOMPARE(source.Value(), QByteArray("src"));
    }

    void missingDataRaisesWithTheNames()
    {
        CFMutableData data;
        // Releases the reference early while the C++ object lives on, which is the state the two
        // blocks below need.
        data.Destructor();
        try {
            data.Delete(0, 1);
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            QCOMPARE(e.MethodName, QStringLiteral("Delete"));
            QCOMPARE(e.ClassName, QStringLiteral("CFMutableData"));
        }
        try {
            (void)data.Value();
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            // Value reaches the bytes through GetBytes, so the exception carries that name and the
            // class CFData, although the call was Value on a CFMutableData.
            QCOMPARE(e.MethodName, QStringLiteral("GetBytes"));
            QCOMPARE(e.ClassName, QStringLiteral("CFData"));
        }
    }

    void propertyListRead()
    {
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                               "<plist version=\"1.0\"><dict>\n"
                               "  <key>productVersion</key><string>2.1 é</string>\n"
                               "  <key>count</key><integer>42</integer>\n"
                               "  <key>ratio</key><real>0.5</real>\n"
                               "  <key>on</key><true/>\n"
                               "  <key>blob</key><data>AAEC</data>\n"
                               "  <key>when</key><date>2001-01-02T00:00:00Z</date>\n"
                               "  <key>list</key><array><string>a</string><integer>-3</integer></array>\n"
                               "</dict></plist>\n";
        // Starts with text in it, so that the check below proves a successful read clears the
        // message.
        QString error = QStringLiteral("stale");
        const std::shared_ptr<CFObject> list = CFData(xml).CreateObjectFromPropertyList(error);
        QCOMPARE(error, QString());
        const auto dictionary = std::dynamic_pointer_cast<CFDictionary>(list);
        // The cast gives null for another type; stopping here keeps the lines below from following
        // a null pointer.
        QVERIFY(dictionary);
        QCOMPARE(dictionary->Count(), 7);
        // A count of 1 means the returned wrapper is the only owner of the dictionary.
        QCOMPARE(dictionary->GetRetainCount(), 1);
        const CFString version(QStringLiteral("productVersion"));
        QCOMPARE(std::dynamic_pointer_cast<CFString>(dictionary->Value(&version))->Value(), QStringLiteral("2.1 é"));
        const CFString count(QStringLiteral("count"));
        QCOMPARE(std::dynamic_pointer_cast<CFNumber>(dictionary->Value(&count))->Value(), 42.0);
        const CFString items(QStringLiteral("list"));
        QCOMPARE(std::dynamic_pointer_cast<CFArray>(dictionary->Value(&items))->Count(), 2);
    }

    void malformedPropertyListsGiveNilAndAMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no XML") << QByteArray("not a property list");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unclosed") << QByteArray("<plist><dict><key>a</key><string>x</string>");
        QTest::newRow("key without value") << QByteArray("<plist><dict><key>a</key></dict></plist>");
        QTest::newRow("bad integer") << QByteArray("<plist><integer>12x</integer></plist>");
        QTest::newRow("unknown element") << QByteArray("<plist><set/></plist>");
        // The 300 opening and 300 closing tags balance, so nothing but the nesting depth can be
        // the reason for the refusal.
        QTest::newRow("too deep") << QByteArray("<plist>") + QByteArray("<array>").repeated(300)
                + QByteArray("</array>").repeated(300) + QByteArray("</plist>");
    }
    void malformedPropertyListsGiveNilAndAMessage()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!CFData(bytes).CreateObjectFromPropertyList(error));
        // Only the start of the message is fixed; what follows it may differ from row to row.
        QVERIFY(error.startsWith(QStringLiteral("Malformed property list")));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output is included after it,
// where the full class is known.
PW_TEST_MAIN(tst_CFData)
#include "tst_CFData.moc"
