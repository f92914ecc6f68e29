// Strings: text through UTF-16 and back, copies, comparisons and the mutable edits.
#include "platform/macos/CFMutableString.h"
#include "support/LeakCheckedCFTest.h"
#include "support/TestMain.h"

// Passes text through CFString and CFMutableString and reads it back as UTF-16, UTF-8, Latin-1 and
// ASCII. Lengths and positions are in UTF-16 units, not characters. The edits are table driven: a
// row holds the starting text, a small command text and the result, and mutableEdits splits the
// command and calls the matching method. The remaining slots cover comparison flags, independent
// copies and the exceptions raised for a null argument or a string already released.
class tst_CFString : public LeakCheckedCFTest {
    Q_OBJECT

private Q_SLOTS:
    // The second column counts UTF-16 units. The emoji row has 8: four for "map " with its space,
    // two for the surrogate pair, one for the variation selector after it and one for the
    // exclamation mark.
    void roundTripThroughUtf16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("units");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ASCII") << QStringLiteral("Hot spot 1") << 10;
        QTest::newRow("Latin-1") << QStringLiteral("Café déjà vu") << 12;
        QTest::newRow("CJK") << QStringLiteral("地図の編集") << 5;
        // Outside the BMP: one character, two UTF-16 units, and nothing of it is cut.
        QTest::newRow("emoji") << QStringLiteral("map 🗺️!") << 8;
    }
    void roundTripThroughUtf16()
    {
        QFETCH(QString, text);
        QFETCH(int, units);
        const CFString string(text);
        QCOMPARE(string.Length(), units);
        QCOMPARE(string.Value(), text);
        QCOMPARE(QString(string), text);
        // Untagged: exactly the 2 × n bytes of the units.
        const QByteArray raw = string.Value(std::nullopt);
        // Exactly two bytes per unit also means that no byte order mark and no terminator is
        // included.
        QCOMPARE(raw.size(), 2 * units);
        // Reading the bytes as QChar works only if they are in the byte order of the machine, so
        // this checks the order too.
        QCOMPARE(QString(reinterpret_cast<const QChar*>(raw.constData()), units), text);
        QCOMPARE(QString::fromUtf8(string.UTF8String()), text);
        const CFMutableString mutableString(text);
        QCOMPARE(mutableString.Value(), text);
    }

    void singleByteEncodingSurvives()
    {
        // The literal is split because a hex escape takes as many hex digits as follow it: joined
        // up, the "e" would become part of \xdf.
        const QByteArray latin1 = QByteArrayLiteral("Gr\xfc\xdf"
                                                    "e \xe0 la cr\xe8me");
        const CFString string(QString::fromLatin1(latin1));
        QCOMPARE(string.Value(QStringConverter::Latin1), latin1);
        // A character that ASCII lacks becomes one question mark, so the accented letter and the
        // tick give one each.
        QCOMPARE(CFString(QStringLiteral("café ✓")).ASCIIString(), QByteArrayLiteral("caf? ?"));
    }

    void charactersCountFromOneSubstringsFromZero()
    {
        const CFString six(QStringLiteral("abcdef"));
        QCOMPARE(six.Characters(1, 3), QStringLiteral("abc"));
        // Offset 1 skips the "a" here, while Characters(1, 3) above starts with it.
        QCOMPARE(CFString(&six, 1, 3).Value(), QStringLiteral("bcd"));
        // A range past the end is cut to the string, never read beyond it.
        QCOMPARE(CFString(&six, 4, 100).Value(), QStringLiteral("ef"));
        // A start past the end gives an empty string and does not raise.
        QCOMPARE(CFString(&six, 99, 3).Value(), QString());
        QCOMPARE(CFString(&six).Value(), QStringLiteral("abcdef"));
        // The cast selects the overload that takes a string pointer; a bare nullptr would not say
        // which one is meant.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFString(static_cast<const CFString*>(nullptr)));
    }

    void comparisons()
    {
        const CFString apple(QStringLiteral("apple"));
        const CFString pear(QStringLiteral("pear"));
        QCOMPARE(apple.Operator_Compare(QStringLiteral("apple")), 0);
        QCOMPARE(apple.Operator_Compare(&pear), -1);
        QCOMPARE(pear.Operator_Compare(&apple), 1);
        // Null is accepted here and answers -1, whereas Compare at the end of this test raises for
        // it.
        QCOMPARE(apple.Operator_Compare(static_cast<const CFString*>(nullptr)), -1);
        QCOMPARE(apple.Operator_Add(QStringLiteral("s")), QStringLiteral("apples"));
        // AddRight puts its argument in front of the string, and Add puts it behind.
        QCOMPARE(apple.Operator_AddRight(QStringLiteral("an ")), QStringLiteral("an apple"));
        const CFString upper(QStringLiteral("APPLE"));
        // Without flags the code values decide: "a" is 0x61 and "A" is 0x41, so the lowercase word
        // comes later.
        QCOMPARE(apple.Compare(&upper, 0), 1);
        QCOMPARE(apple.Compare(&upper, CFCore::kCompareCaseInsensitive), 0);
        const CFString nine(QStringLiteral("file9"));
        const CFString ten(QStringLiteral("file10"));
        // Unit by unit "9" is greater than "1", so file9 comes after file10. The numeric flag
        // reads 9 and 10 as whole numbers and turns the order round.
        QCOMPARE(nine.Compare(&ten, 0), 1);
        QCOMPARE(nine.Compare(&ten, CFCore::kCompareNumerically), -1);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, apple.Compare(nullptr, 0));
    }

    void copies()
    {
        const CFString source(QStringLiteral("source"));
        const std::shared_ptr<CFString> copy = source.Copy();
        QCOMPARE(copy->Value(), QStringLiteral("source"));
        // If the copy shared the object of the source, both wrappers would hold a count and this
        // would read at least 2.
        QCOMPARE(copy->GetRetainCount(), 1);
        const std::shared_ptr<CFMutableString> editable = source.GetMutableCopy();
        QVERIFY(editable);
        const CFString tail(QStringLiteral("!"));
        editable->Append(&tail);
        QCOMPARE(editable->Value(), QStringLiteral("source!"));
        QCOMPARE(source.Value(), QStringLiteral("source"));
    }

    // The edit column is a command and its arguments separated by colons, so an argument cannot
    // contain a colon itself.
    void mutableEdits_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("append to empty") << ""
                                         << "append:x"
                                         << "x";
        QTest::newRow("insert") << "map"
                                << "insert:1:ZZ"
                                << "mZZap";
        // A position past the end is moved back to the end, so the text is appended.
        QTest::newRow("insert past end appends") << "map"
                                                 << "insert:99:!"
                                                 << "map!";
        QTest::newRow("delete") << "abcdef"
                                << "delete:1:2"
                                << "adef";
        QTest::newRow("delete past end is cut") << "abcdef"
                                                << "delete:4:50"
                                                << "abcd";
        QTest::newRow("truncate") << "abcdef"
                                  << "truncate:2"
                                  << "ab";
        QTest::newRow("truncate to own length") << "abcdef"
                                                << "truncate:6"
                                                << "abcdef";
        // The map symbol takes two units, so "a" and the symbol are exactly 3 and the cut falls
        // after the pair, not inside it.
        QTest::newRow("truncate keeps a whole emoji") << "a🗺b"
                                                      << "truncate:3"
                                                      << "a🗺";
        // The last number is where the padding starts within "xyz": five units are needed, and
        // from index 1 they run y, z, x, y, z.
        QTest::newRow("pad longer") << "ab"
                                    << "pad:7:xyz:1"
                                    << "abyzxyz";
        // Pad sets the final length, so a smaller one cuts the text and the padding is not used.
        QTest::newRow("pad shorter cuts") << "abcdef"
                                          << "pad:3:xyz:0"
                                          << "abc";
        // The argument is removed as a whole string from both ends, as often as it fits: once in
        // front and twice behind. The single hyphen inside stays.
        QTest::newRow("trim set") << "--a-b----"
                                  << "trim:--"
                                  << "a-b";
        QTest::newRow("trim whitespace") << " \t a b \n"
                                         << "trim"
                                         << "a b";
        // Besides raising the first letter of each word, this lowers the rest: "hELLO" becomes
        // "Hello".
        QTest::newRow("capitalize") << "hELLO wide world"
                                    << "capitalize"
                                    << "Hello Wide World";
        QTest::newRow("lowercase") << "ÀB"
                                   << "lower"
                                   << "àb";
        // The result can be longer than the start: the sharp s becomes two letters, so six units
        // become seven.
        QTest::newRow("uppercase") << "straße"
                                   << "upper"
                                   << "STRASSE";
    }
    void mutableEdits()
    {
        QFETCH(QString, start);
        QFETCH(QString, edit);
        QFETCH(QString, expected);
        CFMutableString string(start);
        const QStringList parts = edit.split(QLatin1Char(':'));
        // Refers into parts, which lives until the end of the slot. A command that matches no
        // branch edits nothing, so a misspelt one fails the comparison if its row expects a
        // change.
        const QString& op = parts.at(0);
        if (op == QLatin1String("append")) {
            const CFString other(parts.at(1));
            string.Append(&other);
        } else if (op == QLatin1String("insert")) {
            const CFString other(parts.at(2));
            string.Insert(parts.at(1).toInt(), &other);
        } else if (op == QLatin1String("delete")) {
            string.Delete(parts.at(1).toInt(), parts.at(2).toInt());
        } else if (op == QLatin1String("truncate")) {
            string.Truncate(parts.at(1).toInt());
        } else if (op == QLatin1String("pad")) {
            const CFString pad(parts.at(2));
            string.Pad(parts.at(1).toInt(), &pad, parts.at(3).toInt());
        } else if (op == QLatin1String("trim") && parts.size() > 1) {
            // This branch must come before the plain trim and needs the size check: the whitespace
            // row has only one part, and asking for a second would be out of range.
            const CFString set(parts.at(1));
            string.Trim(&set);
        } else if (op == QLatin1String("trim")) {
            string.Trim();
        } else if (op == QLatin1String("capitalize")) {
            string.Capitalize();
        } else if (op == QLatin1String("lower")) {
            string.ToLowercase();
        } else if (op == QLatin1String("upper")) {
            string.ToUppercase();
        }
        QCOMPARE(string.Value(), expected);
    }

    void editsWithoutAStringRaise()
    {
        CFMutableString string;
        // The string still exists at this point, so it is the null argument that raises; the
        // blocks below need the string itself gone.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, string.Append(nullptr));
        string.Destructor();
        try {
            // The argument is null as well, yet the exception expected is the one for the missing
            // string. Its method name includes the parameter type, which tells this overload from
            // the Trim without arguments.
            string.Trim(nullptr);
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            QCOMPARE(e.MethodName, QStringLiteral("Trim(CFString)"));
            QCOMPARE(e.ClassName, QStringLiteral("CFMutableString"));
        }
        try {
            (void)string.Length();
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            // An inherited operation names the class that defines it.
            QCOMPARE(e.MethodName, QStringLiteral("Length"));
            QCOMPARE(e.ClassName, QStringLiteral("CFString"));
        }
    }
};

PW_TEST_MAIN(tst_CFString)
#include "tst_CFString.moc"
