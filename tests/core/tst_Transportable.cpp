// The Transportable values: every kind written, saved, parsed and decoded comes back equal; the readers'
// tolerance of odd text; the dictionary's keys and the array's bounds.
#include "core/TransportManager.h"
#include "core/TransportableArray.h"
#include "core/TransportableBinary.h"
#include "core/TransportableBoolean.h"
#include "core/TransportableColor.h"
#include "core/TransportableDictionary.h"
#include "core/TransportableDouble.h"
#include "core/TransportableFolderItem.h"
#include "core/TransportableInteger.h"
#include "core/TransportableString.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>

using ItemPtr = std::shared_ptr<TransportableItem>;
// Checks the Transportable values by content: typed objects leave through TransportManager::Save
// as text and return through Xml::load and DecodeTransportableItem. roundTrip joins those steps,
// decode starts from hand-written text, and sameValue judges the result. The round-trip and
// odd-text tests are driven by tables with ItemPtr columns, which is why that pointer type is
// declared to Qt's meta-type system here. The container tests work on arrays and dictionaries
// directly and go through text where writing or reading matters. Each test builds its own values,
// so the tests need no order among themselves.
Q_DECLARE_METATYPE(ItemPtr)

namespace {

// Gives null for an empty pointer as well as for an item of another kind. The result is borrowed,
// so the ItemPtr must outlive it; tests therefore keep a decoded item in a named variable before
// casting it.
template <typename T> const T* as(const ItemPtr& item)
{
    return dynamic_cast<const T*>(item.get());
}

// Value equality, members compared in depth. A double NaN equals NaN.
bool sameValue(const ItemPtr& a, const ItemPtr& b)
{
    // Two empty pointers count as equal, which lets containers holding nothing at the same place
    // compare equal.
    if (!a || !b)
        return !a && !b;
    // This check must come first: the branches below test only the cast of a and dereference the
    // cast of b, relying on one type code per kind.
    if (a->transportType() != b->transportType())
        return false;
    if (auto x = as<TransportableString>(a))
        return x->Value == as<TransportableString>(b)->Value;
    if (auto x = as<TransportableInteger>(a))
        return x->Value == as<TransportableInteger>(b)->Value;
    if (auto x = as<TransportableDouble>(a)) {
        const double y = as<TransportableDouble>(b)->Value;
        // NaN is unequal even to itself, so the plain comparison alone would fail the NaN row.
        // Other doubles must match exactly, with no tolerance.
        return x->Value == y || (std::isnan(x->Value) && std::isnan(y));
    }
    if (auto x = as<TransportableBoolean>(a))
        return x->Value == as<TransportableBoolean>(b)->Value;
    // rgb() leaves transparency out, so colours are equal when red, green and blue agree.
    if (auto x = as<TransportableColor>(a))
        return x->Value.rgb() == as<TransportableColor>(b)->Value.rgb();
    if (auto x = as<TransportableBinary>(a))
        return x->Value == as<TransportableBinary>(b)->Value;
    // Compares the path as text, so neither file has to exist; two items without a file both have
    // an empty path.
    if (auto x = as<TransportableFolderItem>(a))
        return x->Value.filePath() == as<TransportableFolderItem>(b)->Value.filePath();
    if (auto x = as<TransportableArray>(a)) {
        auto y = as<TransportableArray>(b);
        // With equal counts, the loop's indexes are valid for both arrays.
        if (x->Count() != y->Count())
            return false;
        for (int32_t i = 0; i < x->Count(); ++i) {
            if (!sameValue(x->Item(i), y->Item(i)))
                return false;
        }
        return true;
    }
    if (auto x = as<TransportableDictionary>(a)) {
        auto y = as<TransportableDictionary>(b);
        if (x->Count() != y->Count())
            return false;
        for (int32_t i = 0; i < x->Count(); ++i) {
            // Keys must agree in spelling and position, not just by lookup. The values are then
            // fetched by key, so one comparison exercises both the order and the lookup.
            if (x->Key(i) != y->Key(i) || !sameValue(x->Value(x->Key(i)), y->Value(x->Key(i))))
                return false;
        }
        return true;
    }
    // A kind without a branch above compares unequal, so a new kind fails its round trip until it
    // is added here.
    return false;
}

ItemPtr roundTrip(const TransportableItem& item)
{
    return TransportManager::DecodeTransportableItem(Xml::load(TransportManager::Save(item)));
}

// Decodes a bare value element written as text.
ItemPtr decode(const QString& xml)
{
    return TransportManager::DecodeTransportableItem(Xml::load(xml));
}

// T is named by the caller and V is deduced. Returning ItemPtr rather than a pointer to T gives
// the exact type that the table columns and container calls take.
template <typename T, typename V> ItemPtr item(V value)
{
    return std::make_shared<T>(value);
}

}

// Qt Test runs the private slots; one ending in _data fills the table for the slot of the same
// name, which then runs once per row. Q_OBJECT in a .cpp file is why the generated .moc is
// included at the end.
class tst_Transportable : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyKindComesBackEqual_data()
    {
        QTest::addColumn<ItemPtr>("item");
        const int32_t mn = std::numeric_limits<int32_t>::min();
        const int32_t mx = std::numeric_limits<int32_t>::max();
        QTest::newRow("integer min") << item<TransportableInteger>(mn);
        QTest::newRow("integer 0") << item<TransportableInteger>(0);
        QTest::newRow("integer max") << item<TransportableInteger>(mx);
        QTest::newRow("string markup") << item<TransportableString>(QStringLiteral("<&"));
        // Text of nothing but blanks is easily lost as layout between elements; here it must
        // survive as the value.
        QTest::newRow("string single blank") << item<TransportableString>(QStringLiteral(" "));
        // An XML parser turns a literal carriage return, alone or before a line feed, into a line
        // feed. The row passes only if carriage returns are written in a form that survives
        // parsing.
        QTest::newRow("string line ends and tab") << item<TransportableString>(QStringLiteral("\r\n\ta\r"));
        QTest::newRow("string empty") << item<TransportableString>(QString());
        // QString holds the first character as two UTF-16 units, which must stay together through
        // writing and parsing.
        QTest::newRow("string beyond the BMP") << item<TransportableString>(QString::fromUtf8("\xF0\x9F\x98\x80 é"));
        QTest::newRow("true") << item<TransportableBoolean>(true);
        QTest::newRow("false") << item<TransportableBoolean>(false);
        QTest::newRow("colour") << item<TransportableColor>(QColor(12, 34, 56));
        // The explicit length 7 is needed: without it the constructor would stop at the leading
        // zero byte and give an empty array.
        QTest::newRow("binary with zeros") << item<TransportableBinary>(QByteArray("\0a\0\0b\xff\0", 7));
        QTest::newRow("binary empty") << item<TransportableBinary>(QByteArray());
        QTest::newRow("double") << item<TransportableDouble>(0.1);
        // The comparison is exact, so the writer must put out enough digits to recover the same
        // double; six significant digits would give 3.14159 and fail.
        QTest::newRow("double pi") << item<TransportableDouble>(3.141592653589793);
        QTest::newRow("double tiny negative") << item<TransportableDouble>(-2.5e-300);
        QTest::newRow("double infinity") << item<TransportableDouble>(-std::numeric_limits<double>::infinity());
        QTest::newRow("double nan") << item<TransportableDouble>(std::numeric_limits<double>::quiet_NaN());
        // The path mixes a non-ASCII letter with characters that are markup in XML. No such file
        // is needed, as only the path is compared.
        QTest::newRow("file")
            << item<TransportableFolderItem>(QFileInfo(QString::fromUtf8("/tmp/Kärtchen & <map>.zplw")));
        // The conversion to ItemPtr is required: a row checks the static type of what is streamed
        // into it against the column's type, and a pointer to the derived class would not match.
        QTest::newRow("empty array") << ItemPtr(std::make_shared<TransportableArray>());

        // Builds the nesting from the inside out: outer[0] is the dictionary, whose first key
        // holds the array with 7 and a single blank, and outer[1] is -1.5.
        auto inner = std::make_shared<TransportableArray>();
        inner->Append(item<TransportableInteger>(7));
        inner->Append(item<TransportableString>(QStringLiteral(" ")));
        auto dictionary = std::make_shared<TransportableDictionary>();
        dictionary->setValue(QStringLiteral("inner"), inner);
        dictionary->setValue(QStringLiteral("Shape_Color"), item<TransportableColor>(QColor(255, 128, 0)));
        // A blank is a key of its own and must not be trimmed to an empty one.
        dictionary->setValue(QStringLiteral(" "), item<TransportableBoolean>(true));
        auto outer = std::make_shared<TransportableArray>();
        outer->Append(dictionary);
        outer->Append(item<TransportableDouble>(-1.5));
        QTest::newRow("array in dictionary in array") << ItemPtr(outer);
    }
    void everyKindComesBackEqual()
    {
        // The fetched variable hides the item helper inside this function.
        QFETCH(ItemPtr, item);
        const ItemPtr back = roundTrip(*item);
        QVERIFY(back);
        // The decoded value must be a new object; otherwise the comparison below would compare the
        // item with itself and prove nothing.
        QVERIFY(back.get() != item.get());
        QVERIFY(sameValue(item, back));
    }

    void scalarReadersTolerateOddText_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<ItemPtr>("expected");
        // The word, a leading blank and an empty element all read as false rather than failing.
        // The text 1 reads as true, as dictionaryReaderTakesOddEntries shows.
        QTest::newRow("boolean true word") << "<boolean>true</boolean>" << item<TransportableBoolean>(false);
        QTest::newRow("boolean blank then 1") << "<boolean> 1</boolean>" << item<TransportableBoolean>(false);
        QTest::newRow("boolean empty") << "<boolean/>" << item<TransportableBoolean>(false);
        // Parts after the third are ignored.
        QTest::newRow("colour four parts") << "<color>255,0,0,9</color>" << item<TransportableColor>(QColor(255, 0, 0));
        // Each part is limited to 0 to 255 and loses its fraction: 300 becomes 255, -4 becomes 0
        // and 12.7 becomes 12.
        QTest::newRow("colour out of range")
            << "<color>300,-4,12.7</color>" << item<TransportableColor>(QColor(255, 0, 12));
        // Missing parts count as 0, so a lone 9 is red 9 with no green or blue.
        QTest::newRow("colour one part") << "<color>9</color>" << item<TransportableColor>(QColor(9, 0, 0));
        QTest::newRow("colour empty") << "<color/>" << item<TransportableColor>(QColor(0, 0, 0));
        // The number at the start of the text is used and the rest dropped, giving 12; text with
        // no leading number gives 0.
        QTest::newRow("integer garbage") << "<integer>12abc</integer>" << item<TransportableInteger>(12);
        QTest::newRow("integer words") << "<integer>abc</integer>" << item<TransportableInteger>(0);
        // The fraction is cut toward zero, so -7.9 gives -7 where rounding down would give -8.
        QTest::newRow("integer fraction") << "<integer>-7.9</integer>" << item<TransportableInteger>(-7);
        // The exponent is read, or the result would be 1, and the value is then held at the
        // largest int32_t instead of wrapping.
        QTest::newRow("integer too big") << "<integer>1e20</integer>" << item<TransportableInteger>(2147483647);
        QTest::newRow("integer empty") << "<integer></integer>" << item<TransportableInteger>(0);
        QTest::newRow("double exponent") << "<double>2.5E3</double>" << item<TransportableDouble>(2500.0);
        QTest::newRow("double garbage") << "<double>x</double>" << item<TransportableDouble>(0.0);
        QTest::newRow("string empty") << "<string/>" << item<TransportableString>(QString());
        // The empty element splits the text in two; only the piece before it is the value, so c is
        // dropped.
        QTest::newRow("string first child only")
            << "<string>a<b/>c</string>" << item<TransportableString>(QStringLiteral("a"));
        QTest::newRow("binary empty") << "<binary/>" << item<TransportableBinary>(QByteArray());
        QTest::newRow("file empty record") << "<file/>" << item<TransportableFolderItem>(QFileInfo());
        // The element's text is the path's bytes in Base64. A path that is not absolute decodes to
        // an item without a file, not to one resolved against the current folder.
        QTest::newRow("file relative path") << "<file>" + QString::fromLatin1(QByteArray("map.zplw").toBase64())
                + "</file>" << item<TransportableFolderItem>(QFileInfo());
        // The Base64 is valid here but the bytes in it are not UTF-8, and that too yields an item
        // without a file.
        QTest::newRow("file not UTF-8") << "<file>" + QString::fromLatin1(QByteArray("/tmp/\xff\xfe").toBase64())
                + "</file>" << item<TransportableFolderItem>(QFileInfo());
        QTest::newRow("file garbage") << "<file>!!!</file>" << item<TransportableFolderItem>(QFileInfo());
    }
    void scalarReadersTolerateOddText()
    {
        QFETCH(QString, xml);
        QFETCH(ItemPtr, expected);
        // sameValue also compares the kinds, so a reader that returned another type with a similar
        // value would fail.
        QVERIFY(sameValue(decode(xml), expected));
    }

    void folderItemResolvesToTheSameFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromUtf8("Plan ü.zplw"));
        QFile file(path);
        // The file has to be really created, because the last check asks whether the decoded
        // item's file exists. The temporary folder removes it afterwards.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const ItemPtr back = roundTrip(TransportableFolderItem(QFileInfo(path)));
        QCOMPARE(as<TransportableFolderItem>(back)->Value, QFileInfo(path));
        QVERIFY(as<TransportableFolderItem>(back)->Value.exists());
    }

    void folderItemWithoutFileIsPassedOverInContainers()
    {
        // A null element is how an item without a file tells that it has nothing to write.
        QVERIFY(TransportableFolderItem().AsXMLElement().isNull());
        TransportableArray list;
        list.Append(std::make_shared<TransportableFolderItem>());
        // An empty pointer in the list must be passed over just like the item without a file
        // before it.
        list.Append(nullptr);
        list.Append(item<TransportableFolderItem>(QFileInfo(QStringLiteral("/tmp/a.zplw"))));
        TransportableDictionary settings;
        settings.setValue(QStringLiteral("RecentItems"), std::make_shared<TransportableFolderItem>());
        settings.setValue(QStringLiteral("List"), std::make_shared<TransportableArray>(list));

        const ItemPtr back = roundTrip(settings);
        const auto* dictionary = as<TransportableDictionary>(back);
        QVERIFY(dictionary);
        // RecentItems is dropped together with its key, so List is the one entry left of two.
        QCOMPARE(dictionary->Count(), 1);
        QVERIFY(!dictionary->HasKey(QStringLiteral("RecentItems")));
        // Stored as List and asked for as list, so the lookup ignores case after decoding too.
        const auto* array = as<TransportableArray>(dictionary->Value(QStringLiteral("list")));
        QVERIFY(array);
        // Of the three members appended, two have nothing to write, so the path that was at index
        // 2 comes back at index 0.
        QCOMPARE(array->Count(), 1);
        QCOMPARE(as<TransportableFolderItem>(array->Item(0))->Value.filePath(), QStringLiteral("/tmp/a.zplw"));
    }

    void dictionaryKeysIgnoreCase()
    {
        TransportableDictionary settings;
        settings.setValue(QStringLiteral("Preview_Top"), item<TransportableInteger>(10));
        // The same key in other case replaces the value, 10 by 20, but the spelling first stored
        // stays, as Key(0) shows.
        settings.setValue(QStringLiteral("preview_top"), item<TransportableInteger>(20));
        QCOMPARE(settings.Count(), 1);
        QVERIFY(settings.HasKey(QStringLiteral("PREVIEW_TOP")));
        QCOMPARE(settings.Key(0), QStringLiteral("Preview_Top"));
        QCOMPARE(as<TransportableInteger>(settings.Value(QStringLiteral("Preview_top")))->Value, 20);
        QVERIFY(!settings.HasKey(QStringLiteral("Preview")));
        // Asking for a missing key gives an empty pointer, whereas a bad index to Key throws.
        QVERIFY(!settings.Value(QStringLiteral("Preview")));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, settings.Key(1));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, settings.Key(-1));
    }

    // Keys are the same key exactly when their case foldings are equal, ASCII or not.
    void dictionaryKeysMatchAsTheirFoldings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::newRow("ASCII") << "Shape_Color"
                               << "sHAPE_cOLOR";
        // These signs sit directly beside the letter ranges in ASCII, so a range test that is off
        // by one would alter them; only Z and z differ in case.
        QTest::newRow("ASCII beside letters") << "@[`{Z"
                                              << "@[`{z";
        // Here the characters differ by 32, like a capital and its small letter, yet they are not
        // letters and must remain separate keys.
        QTest::newRow("not letters of other case") << "@["
                                                   << "`{";
        QTest::newRow("accented") << "\u00C9t\u00E9"
                                  << "\u00E9T\u00C9";
        QTest::newRow("Kelvin sign") << "\u212A"
                                     << "k";
        // One character against two: a matcher must not reject keys on length alone unless folding
        // keeps lengths. The expected answer is left to toCaseFolded.
        QTest::newRow("sharp s") << "\u00DF"
                                 << "ss";
        // Both characters take two UTF-16 units, so folding unit by unit would miss that they are
        // a pair in case.
        QTest::newRow("beyond the BMP") << "\U00010400"
                                        << "\U00010428";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dictionaryKeysMatchAsTheirFoldings()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        TransportableDictionary settings;
        settings.setValue(stored, item<TransportableInteger>(1));
        // The expected answer is computed from Qt's folding rather than listed in the table, so a
        // new row needs only two keys.
        const bool same = stored.toCaseFolded() == asked.toCaseFolded();
        QCOMPARE(settings.HasKey(asked), same);
        QCOMPARE(settings.Value(asked) != nullptr, same);
        settings.setValue(asked, item<TransportableInteger>(2));
        // The second setValue overwrites when the keys match and adds an entry when they do not,
        // so the count shows whether storing follows the same rule as lookup.
        QCOMPARE(settings.Count(), same ? 1 : 2);
    }

    void dictionaryKeyWithNothingIsCountedButNotWritten()
    {
        TransportableDictionary settings;
        settings.setValue(QStringLiteral("Empty"), nullptr);
        settings.setValue(QStringLiteral("Kept"), item<TransportableBoolean>(true));
        QVERIFY(settings.HasKey(QStringLiteral("empty")));
        // Value gives an empty pointer both for a missing key and for a key holding nothing; only
        // HasKey tells them apart.
        QVERIFY(!settings.Value(QStringLiteral("empty")));
        QCOMPARE(settings.Count(), 2);
        const ItemPtr decoded = roundTrip(settings);
        const auto* back = as<TransportableDictionary>(decoded);
        QCOMPARE(back->Count(), 1);
        QVERIFY(!back->HasKey(QStringLiteral("Empty")));
    }

    void dictionaryKeepsInsertionOrderSoSavesAreIdentical()
    {
        TransportableDictionary settings;
        const QStringList keys { "Zeta", "alpha", "Mid", "beta", "Alpha", "omega" };
        for (int i = 0; i < keys.size(); ++i)
            settings.setValue(keys[i], item<TransportableInteger>(i));
        // Six keys give five entries: Alpha, the fifth, matches alpha, replaces its value 1 by 4
        // and keeps its place as second.
        QCOMPARE(settings.Count(), 5);
        QStringList order;
        for (int32_t i = 0; i < settings.Count(); ++i)
            order << settings.Key(i);
        QCOMPARE(order, (QStringList { "Zeta", "alpha", "Mid", "beta", "omega" }));

        const QString first = TransportManager::Save(settings);
        QCOMPARE(TransportManager::Save(settings), first);
        const ItemPtr back = TransportManager::DecodeTransportableItem(Xml::load(first));
        // Saving the decoded copy must give the same text, so reading has to preserve both the
        // order and the spelling of keys.
        QCOMPARE(TransportManager::Save(*back), first);
    }

    void dictionaryReaderTakesOddEntries()
    {
        // Trace of the entries: an unknown value element keeps its key with nothing in it, an
        // entry without a key is skipped, and the names entry and KEY are accepted. Of two keys in
        // one entry the last counts, and A later replaces the value stored under a.
        const ItemPtr back = decode(QStringLiteral("<dictionary>"
                                                   "<item><key>Unknown</key><rectangle>1</rectangle></item>"
                                                   "<item><string>no key</string></item>"
                                                   "<entry><KEY>a</KEY><integer>1</integer><integer>2</integer></entry>"
                                                   "<item><key>b</key><key>c</key><boolean>1</boolean></item>"
                                                   "<item><key>A</key><string>later</string></item>"
                                                   "<item><key> </key><string>blank key</string></item>"
                                                   "</dictionary>"));
        const auto* dictionary = as<TransportableDictionary>(back);
        QVERIFY(dictionary);
        // The four are Unknown, a, c and the single blank.
        QCOMPARE(dictionary->Count(), 4);
        QVERIFY(dictionary->HasKey(QStringLiteral("unknown")));
        QVERIFY(!dictionary->Value(QStringLiteral("unknown")));
        QCOMPARE(as<TransportableString>(dictionary->Value(QStringLiteral("a")))->Value, QStringLiteral("later"));
        QVERIFY(!dictionary->HasKey(QStringLiteral("b")));
        QVERIFY(as<TransportableBoolean>(dictionary->Value(QStringLiteral("c")))->Value);
        QCOMPARE(as<TransportableString>(dictionary->Value(QStringLiteral(" ")))->Value, QStringLiteral("blank key"));
    }

    void arrayBounds()
    {
        TransportableArray list;
        list.Append(item<TransportableInteger>(1));
        list.Append(item<TransportableInteger>(2));
        list.Append(item<TransportableInteger>(3));
        // Reading outside the array gives an empty pointer, while setItem and Remove throw for the
        // same indexes.
        QVERIFY(!list.Item(-1));
        QVERIFY(!list.Item(list.Count()));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.setItem(-1, item<TransportableInteger>(9)));
        // Index 3 equals the count: setItem replaces existing members and does not extend the
        // array.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.setItem(3, item<TransportableInteger>(9)));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.Remove(3));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.Remove(-1));
        // The refused calls must leave the array as it was.
        QCOMPARE(list.Count(), 3);

        const ItemPtr shared = item<TransportableString>(QStringLiteral("x"));
        list.setItem(2, shared);
        // Compares pointers, not contents: the array holds the very object it was given.
        QCOMPARE(list.Item(2), shared);
        list.Remove(0);
        QCOMPARE(list.Count(), 2);
        // Removing index 0 moves the others down, so 2 is now first and the shared string goes
        // from index 2 to 1.
        QCOMPARE(as<TransportableInteger>(list.Item(0))->Value, 2);
        QCOMPARE(list.Item(1).get(), shared.get());
    }

    void arrayKeepsUndecodableChildrenAsNothing()
    {
        const ItemPtr decoded
            = decode(QStringLiteral("<array> <string>a</string> <shape/> <integer>2</integer> </array>"));
        const auto* list = as<TransportableArray>(decoded);
        QVERIFY(list);
        // The blanks between the elements are no members, but the unknown shape element takes a
        // slot holding nothing, so the integer stays at index 2.
        QCOMPARE(list->Count(), 3);
        QVERIFY(!list->Item(1));
        QCOMPARE(as<TransportableInteger>(list->Item(2))->Value, 2);
    }

    void hasString()
    {
        TransportableArray list;
        QVERIFY(!list.HasString(QStringLiteral("abc")));
        list.Append(item<TransportableInteger>(5));
        list.Append(nullptr);
        QVERIFY(!list.HasString(QStringLiteral("abc")));
        // Numbers are not turned into text for the search, and the empty member before this call
        // is skipped.
        QVERIFY(!list.HasString(QStringLiteral("5")));
        list.Append(item<TransportableString>(QStringLiteral("ABC")));
        QVERIFY(list.HasString(QStringLiteral("abc")));
        // Case is ignored but the whole string must match, so a beginning is not enough.
        QVERIFY(!list.HasString(QStringLiteral("ab")));
    }

    void typeCodes()
    {
        // The codes are pinned as literal numbers and are all different, which sameValue depends
        // on when it casts the second item without a check.
        QCOMPARE(TransportableString().transportType(), 1);
        QCOMPARE(TransportableInteger().transportType(), 2);
        QCOMPARE(TransportableDouble().transportType(), 3);
        QCOMPARE(TransportableBoolean().transportType(), 4);
        QCOMPARE(TransportableArray().transportType(), 5);
        QCOMPARE(TransportableDictionary().transportType(), 6);
        QCOMPARE(TransportableColor().transportType(), 7);
        QCOMPARE(TransportableFolderItem().transportType(), 8);
        QCOMPARE(TransportableBinary().transportType(), 9);
    }
};

PW_TEST_MAIN(tst_Transportable)
#include "tst_Transportable.moc"
