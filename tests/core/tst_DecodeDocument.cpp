// The Transportable document read straight from the text gives, for every text, what the element readers give
// from Xml::load's tree: the same values, or the same XmlException.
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

#include <QRandomGenerator>
#include <cstring>

namespace {

// Gives null when the item is of another kind. The pointer is borrowed and stays valid only as
// long as the item does.
template <typename T> const T* as(const std::shared_ptr<TransportableItem>& item)
{
    return dynamic_cast<const T*>(item.get());
}

QString describeText(const QString& text)
{
    // QString's == treats null and empty text as equal, so null needs a spelling of its own. It
    // stands without quotes, which keeps it apart from a text that really reads (null).
    return text.isNull() ? QStringLiteral("(null)") : QLatin1Char('"') + text + QLatin1Char('"');
}

// The whole value as text, every difference the two readers could make showing: null against empty text, the
// bits of a double, the order and letter case of keys, members that are nothing.
QString describe(const std::shared_ptr<TransportableItem>& item)
{
    // A null pointer is a legitimate result, both for a whole document and for a member of a
    // container, so it gets a description and not a failure.
    if (!item)
        return QStringLiteral("nothing");
    if (auto x = as<TransportableString>(item))
        return QStringLiteral("string ") + describeText(x->Value);
    if (auto x = as<TransportableInteger>(item))
        return QStringLiteral("integer %1").arg(x->Value);
    if (auto x = as<TransportableDouble>(item)) {
        quint64 bits = 0;
        // Copying the bytes is the well-defined way to read a double's bits. They matter because
        // the decimal form shows six significant digits, so close values look alike; 1.0 gives
        // "double 1 (3ff0000000000000)".
        std::memcpy(&bits, &x->Value, sizeof bits);
        return QStringLiteral("double %1 (%2)").arg(x->Value).arg(bits, 16, 16, QLatin1Char('0'));
    }
    if (auto x = as<TransportableBoolean>(item))
        return QStringLiteral("boolean %1").arg(x->Value);
    // The hex digits run alpha, red, green, blue: QColor(1, 2, 3) is described as "color
    // ff010203", its alpha being 255 by default.
    if (auto x = as<TransportableColor>(item))
        // Equal to its own 8-bit RGB value only when it is a plain RGB colour.
        return QStringLiteral("color %1%2")
            .arg(x->Value.rgba(), 8, 16)
            .arg(QColor::fromRgba(x->Value.rgba()) == x->Value ? QString() : QStringLiteral(" (other model)"));
    // Null and empty arrays both turn into empty hex text, so the null one is marked.
    if (auto x = as<TransportableBinary>(item))
        return QStringLiteral("binary %1%2")
            .arg(QString::fromLatin1(x->Value.toHex()), x->Value.isNull() ? QLatin1String("(null)") : QLatin1String());
    if (auto x = as<TransportableFolderItem>(item))
        return QStringLiteral("file ") + describeText(x->Value.filePath());
    if (auto x = as<TransportableArray>(item)) {
        QStringList members;
        // The recursion goes as deep as the value does, which the nesting limit of the readers
        // keeps bounded.
        for (int32_t i = 0; i < x->Count(); ++i)
            members.append(describe(x->Item(i)));
        return QStringLiteral("array [") + members.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (auto x = as<TransportableDictionary>(item)) {
        QStringList entries;
        // The index gives the key and the key gives the value, so the description shows the stored
        // order and also exercises the lookup by key.
        for (int32_t i = 0; i < x->Count(); ++i)
            entries.append(describeText(x->Key(i)) + QStringLiteral(": ") + describe(x->Value(x->Key(i))));
        return QStringLiteral("dictionary {") + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // Only the kind is shown here, so two different values of such a kind would look the same. A
    // new transportable kind needs its own branch above for its values to be compared.
    return QStringLiteral("unknown kind %1").arg(item->transportType());
}

QString describeFault(const XmlException& e)
{
    // Message, node and line all enter the text, so the stream reader has to fail at the same
    // place and in the same words, not merely fail.
    return QStringLiteral("XmlException \"%1\" at %2 line %3").arg(e.Message(), e.Node(), e.Line());
}

QString viaTree(const QString& text)
{
    try {
        // This result is the reference that the tests hold viaStream against. Only XmlException is
        // turned into text; an exception of another type leaves the function and fails the test.
        return describe(TransportManager::DecodeTransportableItem(Xml::load(text)));
    } catch (const XmlException& e) {
        return describeFault(e);
    }
}

QString viaStream(const QString& text)
{
    try {
        return describe(TransportManager::decodeDocument(text));
    } catch (const XmlException& e) {
        return describeFault(e);
    }
}

QString nested(const QString& name, int depth)
{
    // All opening tags come first, then as many closing ones: nested("a", 2) is <a><a></a></a>, so
    // the innermost element lies at exactly the given depth.
    return (QLatin1Char('<') + name + QLatin1Char('>')).repeated(depth)
        + (QStringLiteral("</") + name + QLatin1Char('>')).repeated(depth);
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Random documents of every form the readers meet, odd ones included; about one in five is damaged.
class DocumentGenerator {
public:
    // A fixed seed makes the sequence of draws repeatable. Adding or removing one draw anywhere in
    // the generator changes the documents that follow it.
    explicit DocumentGenerator(quint32 seed)
        : mRandom(seed)
    {
    }

    QString document()
    {
        QString text;
        if (chance(3))
            text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        text += pick({ "", "\n", "<!-- prolog -->", "<!DOCTYPE TransportableItem>\n", "<?pi x?>" });
        text += chance(2) ? element(QStringLiteral("TransportableItem"), wrapperContent(0)) : value(0);
        text += pick({ "", "\n", " <!-- after -->\r\n" });
        // Damage does not guarantee a fault: a cut at the very end changes nothing, and a
        // reference inserted into a comment is plain text there.
        if (chance(5))
            text = damaged(text);
        return text;
    }

private:
    // bounded(n) draws from 0 to n - 1, so chance(5) is true one time in five. The argument must
    // be positive.
    bool chance(int oneIn) { return mRandom.bounded(oneIn) == 0; }

    QString pick(std::initializer_list<const char*> choices)
    {
        // Each entry is equally likely, so repeating one raises its weight. The choices are read
        // as UTF-8 because some are written as UTF-8 byte escapes.
        return QString::fromUtf8(*(choices.begin() + mRandom.bounded(static_cast<int>(choices.size()))));
    }

    // Names in any letter case now and then.
    QString named(const QString& name)
    {
        if (!chance(6))
            return name;
        QString mixed = name;
        for (QChar& c : mixed)
            c = chance(2) ? c.toUpper() : c.toLower();
        return mixed;
    }

    QString element(const QString& name, const QString& content)
    {
        // The name is drawn once and used for both tags. XML names are case-sensitive, so two
        // separate draws could give tags that do not match and make an undamaged document faulty.
        const QString open = named(name);
        if (content.isEmpty() && chance(2))
            return QLatin1Char('<') + open + QStringLiteral("/>");
        const QString attribute = chance(8) ? QStringLiteral(" a=\"&amp;1\"") : QString();
        return QLatin1Char('<') + open + attribute + QLatin1Char('>') + content + QStringLiteral("</") + open
            + QLatin1Char('>');
    }

    // Nothing here is a value, only blanks, comments and processing instructions; three of the
    // eight entries are empty, so parts often stand side by side.
    QString between() { return pick({ "", "", "", " ", "\n  ", "<!-- c -->", "\r\n\t", "<?p?>" }); }

    QString textPiece()
    {
        // Among the pieces are 2147483648, one more than a 32-bit signed integer holds, and a
        // number beyond the range of a double. A raw "\r\n" is normalised to "\n" by an XML
        // parser, while "&#xd;" keeps its carriage return. Neighbouring pieces join, so "1" and
        // "42" can become 142.
        return pick({ "", " ", "1", "0", "42", "-7.5e2", "inf", "-INF", "nan", "12abc", "3,4,5", " 300, -1 ,9,9",
            "true", "AAEC", "L3RtcC9h", "/w==", "\n", "a", "\xC3\xA9", "\xF0\x9F\x98\x80", "&amp;", "&lt;x&gt;",
            "&#x41;", "&#xd;", "&#x9;", "<![CDATA[<b> & ]]>", "<![CDATA[]]>", "<!-- split -->", "<?pi?>", "\r\n",
            "2147483648", "1.7976931348623157e309" });
    }

    QString text()
    {
        QString content;
        // The number of pieces, 0 to 3, is drawn once when the loop starts.
        for (int pieces = mRandom.bounded(4); pieces > 0; --pieces)
            content += textPiece();
        return content;
    }

    // Text, and now and then an element among it that the scalar readers pass over.
    QString scalarContent(int depth)
    {
        QString content = text();
        // Without the depth check, scalars could hold values that hold scalars without a fixed
        // end.
        if (depth < kDepth && chance(8))
            content += value(depth + 1) + text();
        return content;
    }

    QString wrapperContent(int depth)
    {
        QString content = between();
        // The count is 0, 1 or 2: none gives a wrapper without a value, and two give it a later
        // element that should be passed over.
        const int count = mRandom.bounded(3);
        for (int i = 0; i < count; ++i)
            content += value(depth + 1) + between();
        if (chance(10))
            content += text();
        return content;
    }

    QString entry(int depth)
    {
        QString content = between();
        // Up to three parts come in any order and mix, so an entry may lack its key, repeat it,
        // have it after the value, or hold several values.
        for (int parts = mRandom.bounded(4); parts > 0; --parts) {
            if (chance(2))
                content += element(QStringLiteral("key"),
                    pick({ "k", "K", "Key", " ", "", "a<!-- -->b", "<![CDATA[k]]>", "\xC3\x89t\xC3\xA9", "&#x41;" }));
            else
                content += value(depth + 1);
            content += between();
        }
        return element(chance(6) ? QStringLiteral("entry") : QStringLiteral("item"), content);
    }

    QString value(int depth)
    {
        // The last two names are no kind of value; they make both readers meet elements they do
        // not know.
        static const char* const kScalars[]
            = { "string", "binary", "integer", "double", "boolean", "color", "file", "unknown", "p:string" };
        // Draws 0 to 8 pick a scalar, 9 an array, 10 a dictionary and 11 a wrapper. At kDepth and
        // beyond only the scalars remain, which ends the recursion. The 9 and the 12 follow the
        // length of kScalars and must change with it.
        const int which = mRandom.bounded(depth < kDepth ? 12 : 9);
        if (which < 9)
            return element(QString::fromLatin1(kScalars[which]), scalarContent(depth));
        if (which == 9) {
            QString members = between();
            for (int count = mRandom.bounded(4); count > 0; --count)
                members += value(depth + 1) + between();
            return element(QStringLiteral("array"), members);
        }
        if (which == 10) {
            QString entries = between();
            // A dictionary uses two levels, one for the entry and one for the value in it, so
            // depth can step past kDepth without being equal to it. This is why the checks use <
            // and not !=.
            for (int count = mRandom.bounded(4); count > 0; --count)
                entries += entry(depth + 1) + between();
            return element(QStringLiteral("dictionary"), entries);
        }
        return element(QStringLiteral("TransportableItem"), wrapperContent(depth));
    }

    QString damaged(QString text)
    {
        // The position runs from 0 to the full length, so the end of the text is included. It
        // counts UTF-16 units and may fall between the two halves of a surrogate pair.
        const int at = mRandom.bounded(static_cast<int>(text.size()) + 1);
        switch (mRandom.bounded(5)) {
        case 0:
            return text.left(at);
        case 1:
            return text.insert(at, QLatin1Char('<'));
        case 2:
            return text.insert(at, QStringLiteral("&#x1;"));
        case 3:
            return text.insert(at, QStringLiteral("&undeclared;"));
        default:
            return text.insert(at, QChar(0x0B));
        }
    }

    static constexpr int kDepth = 4;
    QRandomGenerator mRandom;
};

}

class tst_DecodeDocument : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void streamGivesTheTreesValue_data()
    {
        QTest::addColumn<QString>("xml");
        const QString wrap = QStringLiteral("<TransportableItem>%1</TransportableItem>");
        // Text from Save itself, with what is awkward to carry: control characters that XML 1.0
        // forbids, markup characters, a member that is nothing, and a key outside the Basic
        // Multilingual Plane. The lambda only builds the dictionary in place.
        QTest::newRow("saved dictionary") << TransportManager::Save([] {
            TransportableDictionary settings;
            settings.setValue(QStringLiteral("Title\x01"), std::make_shared<TransportableString>(" \x02<&>"));
            settings.setValue(QStringLiteral("title"), std::make_shared<TransportableInteger>(-5));
            settings.setValue(QStringLiteral("Colour"), std::make_shared<TransportableColor>(QColor(1, 2, 3)));
            settings.setValue(QStringLiteral("Nothing"), nullptr);
            settings.setValue(QString::fromUtf8("\xF0\x9F\x98\x80"), std::make_shared<TransportableBoolean>(true));
            return settings;
        }());
        QTest::newRow("bare value root") << "<integer>5</integer>";
        QTest::newRow("names in capitals") << "<TRANSPORTABLEITEM><DicTionary><ITEM><KEY>a</KEY><STRING>x</STRING>"
                                              "</ITEM></DicTionary></TRANSPORTABLEITEM>";
        QTest::newRow("unknown root") << "<root><integer>5</integer></root>";
        QTest::newRow("prefixed name is no kind") << "<p:string>x</p:string>";
        QTest::newRow("wrapper of blanks") << wrap.arg(" \n ");
        QTest::newRow("wrapper's first element counts")
            << wrap.arg("\n <!-- a --> <shape><x/></shape><integer>5</integer>");
        QTest::newRow("wrapper's later elements passed over") << wrap.arg("<integer>5</integer><string>x</string>");
        QTest::newRow("wrapper in a wrapper") << wrap.arg(wrap.arg("<integer>5</integer>"));
        QTest::newRow("wrappers as members")
            << "<array><TransportableItem/><transportableitem> <string>x</string></transportableitem>"
               "<dictionary><item><key>k</key><TransportableItem><integer>3</integer></TransportableItem></item>"
               "</dictionary></array>";
        QTest::newRow("nested containers") << wrap.arg("<array><array><dictionary><item><key>a</key><array>"
                                                       "<integer>1</integer></array></item></dictionary></array>"
                                                       "<unknown><string>inside</string></unknown><string/></array>");
        // Keys are missing, empty, repeated, split by a comment or placed after the value. Which
        // part wins is not spelled out here; the tree's answer decides, and the stream must give
        // the same.
        QTest::newRow("entries without key, or with several parts")
            << "<dictionary><item><string>no key</string></item><item/><entry><integer>1</integer><key>a</key>"
               "<string>last value</string></entry><item><key>first key</key><key>b</key></item>"
               "<item><key/><integer>2</integer></item><item><key> </key><KEY>A</KEY><boolean>1</boolean></item>"
               "<item>text<key>c<!-- split -->d</key>more<unknown/></item></dictionary>";
        QTest::newRow("text of each kind")
            << "<array><string> </string><string><![CDATA[  ]]></string><string>a<!-- c -->b<?pi?>c</string>"
               "<string>before<x/>after</string><string><x/>after</string><string>&#xd;&#x9;&lt;\r\n</string>"
               "<string><![CDATA[]]></string><string><!-- only --></string><boolean> 1</boolean>"
               "<boolean>1</boolean><boolean>1<x/></boolean><integer>12abc</integer><integer>2147483648</integer>"
               "<integer> -3 </integer><double>inf</double><double> -INF </double><double>nan</double>"
               "<double>1.5e3xyz</double><double/><color>1,2</color><color>300, -5 ,7,9</color><color/>"
               "<binary>AAEC\r\nAw==</binary><binary>A&#xd;&#xa;AEC*</binary><binary/></array>";
        QTest::newRow("file kind")
            << QStringLiteral("<array><file>%1</file><file>%2</file><file>%3</file><file/><file>%4</file></array>")
                   .arg(base64("/tmp/a b"), base64("relative/path"), base64("/bad\xff"),
                       base64(QString::fromUtf8("/t\xC3\xA9st").toUtf8()));
        QTest::newRow("prolog, attributes and comments around the root")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE x>\n<!-- c --><?pi?>\n<TransportableItem a=\"1\">"
               "<string b=\"&amp;\">x</string></TransportableItem>\n<!-- c -->\n";
        // One entity brings plain text, the other a whole element. The element appears once
        // directly in the array, where members stand, and once inside a string, among its text.
        QTest::newRow("entities of the document type")
            << "<!DOCTYPE array [<!ENTITY e \"x y\"><!ENTITY m \"<string>in</string>\">]>"
               "<array><string>a&e;b</string><string>&e;</string>&m;<string>&m;</string></array>";
        // The deepest nesting that must still be accepted; the row "too deep in arrays" goes one
        // level further and has to fail.
        QTest::newRow("nesting at the limit") << nested(QStringLiteral("array"), Xml::kMaxDepth);
        // Each repetition opens two levels, dictionary and item. For an even limit N that makes N
        // - 2 levels, and the key or string inside reaches N - 1.
        QTest::newRow("dictionaries at the limit")
            << QStringLiteral("<dictionary><item><key>k</key>").repeated(Xml::kMaxDepth / 2 - 1)
                + QStringLiteral("<string>deepest</string>")
                + QStringLiteral("</item></dictionary>").repeated(Xml::kMaxDepth / 2 - 1);
    }
    void streamGivesTheTreesValue()
    {
        QFETCH(QString, xml);
        const QString expected = viaTree(xml);
        // Without this check, a row that failed alike in both readers would pass and no longer
        // test a value.
        QVERIFY2(!expected.startsWith(u"XmlException"), qPrintable(expected));
        QCOMPARE(viaStream(xml), expected);
    }

    void streamFailsAsTheTree_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("empty") << "";
        QTest::newRow("only blanks") << "  \n";
        QTest::newRow("declaration only") << "<?xml version=\"1.0\"?>";
        QTest::newRow("not XML") << "hello";
        // Here and in other rows, line breaks stand before the fault, so a reader that lost count
        // of the lines would be noticed through the line in the description.
        QTest::newRow("unclosed") << "<TransportableItem>\n<array>\n</TransportableItem>";
        QTest::newRow("truncated") << "<dictionary>\n<item><key>a</key><string>text";
        QTest::newRow("two roots") << "<string>a</string><string>b</string>";
        QTest::newRow("undeclared entity") << "<string>\n&nbsp;</string>";
        QTest::newRow("character XML cannot carry") << "<array><string>&#x1;</string></array>";
        QTest::newRow("name XML cannot carry") << QStringLiteral("<array>\n<\u00D7/></array>");
        // The reference &#38; is resolved when the entity is declared, so its stored text is x&y.
        // The bare ampersand becomes a fault only when &e; is expanded.
        QTest::newRow("entity giving a bare ampersand")
            << "<!DOCTYPE array [<!ENTITY e \"x&#38;y\">]><array>\n<string>&e;</string></array>";
        QTest::newRow("raw control character") << QStringLiteral("<string>a\x0B</string>");
        // The value is complete before the fault appears, so the stream reader may not stop at the
        // end of the root; it has to read on to the end of the text.
        QTest::newRow("fault after the root") << "<TransportableItem><integer>1</integer></TransportableItem>\n<x>";
        // An element that yields no value still has to be parsed, since its contents can make the
        // document faulty.
        QTest::newRow("fault in a passed-over element") << "<unknown><a>\n<b></a></unknown>";
        QTest::newRow("fault after the wrapper's first element")
            << "<TransportableItem><integer>1</integer>\n\n<x>&bad;</x></TransportableItem>";
        QTest::newRow("fault in a scalar's element") << "<string>x<y>\n</z></y></string>";
        QTest::newRow("fault in a key") << "<dictionary><item><key>a<b></key></item></dictionary>";
        QTest::newRow("too deep in arrays") << nested(QStringLiteral("array"), Xml::kMaxDepth + 1);
        // The string itself is one level and the inner elements are kMaxDepth more, so the limit
        // is passed by one. Elements a scalar passes over therefore count towards the depth too.
        QTest::newRow("too deep inside a string")
            << QStringLiteral("<string>x") + nested(QStringLiteral("a"), Xml::kMaxDepth) + QStringLiteral("</string>");
        // About 1.5 million characters of tags. Recursion that followed this nesting without a
        // limit could exhaust the stack, so the readers have to give up at the limit.
        QTest::newRow("far too deep") << nested(QStringLiteral("array"), 100000);
    }
    void streamFailsAsTheTree()
    {
        QFETCH(QString, xml);
        const QString expected = viaTree(xml);
        // The counterpart of the check in streamGivesTheTreesValue: a row that the tree reader
        // accepts does not belong here.
        QVERIFY2(expected.startsWith(u"XmlException"), qPrintable(expected));
        QCOMPARE(viaStream(xml), expected);
    }

    void randomDocumentsDecodeAlike()
    {
        DocumentGenerator generator(20261217);
        int faults = 0;
        for (int i = 0; i < 400; ++i) {
            const QString xml = generator.document();
            const QString expected = viaTree(xml);
            // Faults are counted from the tree's answer, so the tally describes the generated
            // documents and does not depend on the stream reader.
            faults += expected.startsWith(u"XmlException") ? 1 : 0;
            const QString read = viaStream(xml);
            // The failure message needs the document beside both answers. Its number is filled in
            // first and the three texts in one call, so a percent sign with a digit inside a
            // document is not taken for a placeholder.
            if (read != expected)
                QFAIL(qPrintable(
                    QStringLiteral("document %1: %2\nstream: %3\ntree:   %4").arg(i).arg(xml, read, expected)));
        }
        // Both kinds of document were met in numbers.
        QVERIFY(faults > 40);
        // One document in five is damaged, about 80 of 400, and some of that damage is harmless.
        // The bounds of 40 and 200 leave room around this; a change to the rate of damage or the
        // number of documents has to move them.
        QVERIFY(faults < 200);
    }
};

PW_TEST_MAIN(tst_DecodeDocument)
#include "tst_DecodeDocument.moc"
