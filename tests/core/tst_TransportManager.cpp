// The node factory, the Transportable document Save writes, and what the decoder accepts.
#include "core/TransportManager.h"
#include "core/TransportableArray.h"
#include "core/TransportableBinary.h"
#include "core/TransportableBoolean.h"
#include "core/TransportableColor.h"
#include "core/TransportableDictionary.h"
#include "core/TransportableInteger.h"
#include "core/TransportableString.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "support/TestMain.h"

namespace {

// The tests build items or XML, pass them through TransportManager and look at the typed result
// through this cast. Save turns an item into text; Xml::load and DecodeTransportableItem lead back
// from text to an item, and several tests run the full circle. The cast gives null for an item of
// another type as well as for no item, so tests check the pointer before reading containers. It
// only borrows the item, so the shared pointer has to outlive it.
template <typename T> const T* as(const std::shared_ptr<TransportableItem>& item)
{
    return dynamic_cast<const T*>(item.get());
}

QString readFixture(const QString& name)
{
    // Opened without text mode, so the line ends arrive as they are stored. A file that cannot be
    // opened gives an empty string, which the caller's check for line ends turns into a failure.
    QFile file(QStringLiteral(PW_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

}

class tst_TransportManager : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void factoryNodesShareOneUnattachedDocument()
    {
        QDomElement element = TransportManager::NewXMLElement(QStringLiteral("string"));
        const QDomText text = TransportManager::NewXMLText(QStringLiteral("a"));
        QVERIFY(!element.isNull());
        QVERIFY(!text.isNull());
        // A new element belongs to a document but hangs nowhere in it, so the caller decides where
        // it goes.
        QVERIFY(element.parentNode().isNull());
        QCOMPARE(element.ownerDocument(), text.ownerDocument());
        QCOMPARE(TransportManager::NewXMLElement(QStringLiteral("x")).ownerDocument(), element.ownerDocument());
        // Creating nodes must leave the shared document empty; otherwise it would gather content
        // from unrelated callers.
        QVERIFY(!element.ownerDocument().hasChildNodes());
        element.appendChild(text);
        QCOMPARE(Xml::firstChildText(element), QStringLiteral("a"));
    }

    void invalidElementNameThrows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("leading digit") << "1st";
        QTest::newRow("blank inside") << "a b";
        QTest::newRow("markup") << "a<b";
    }
    void invalidElementNameThrows()
    {
        QFETCH(QString, name);
        // The exception is the contract: a bad name must not come back as a null element, which
        // could be appended without any visible effect.
        QVERIFY_THROWS_EXCEPTION(XmlDomException, TransportManager::NewXMLElement(name));
    }

    void saveWritesTheTransportableDocument()
    {
        // The leading blank has to survive and the two markup characters have to be escaped. The
        // exact text also fixes that no line breaks or indentation are added.
        const QString text = TransportManager::Save(TransportableString(QStringLiteral(" <&")));
        QCOMPARE(text,
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<TransportableItem><string> &lt;&amp;</string></TransportableItem>"));
        TransportableDictionary settings;
        settings.setValue(QStringLiteral("Export_Reveal_On_Disk"), std::make_shared<TransportableBoolean>(true));
        QCOMPARE(TransportManager::Save(settings),
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TransportableItem><dictionary><item>"
                "<key>Export_Reveal_On_Disk</key><boolean>1</boolean></item></dictionary></TransportableItem>"));
    }

    void decodesEveryAcceptedForm_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("path"); // "document", "root" or "child": the node handed to the decoder
        // The numbers are transport types, as the rows show: 2 for an integer, 6 for a dictionary,
        // 9 for a binary.
        QTest::addColumn<int>("type"); // 0: nothing
        const QString saved = QStringLiteral("<TransportableItem><integer>5</integer></TransportableItem>");
        QTest::newRow("document node") << saved << "document" << 2;
        QTest::newRow("root element") << saved << "root" << 2;
        QTest::newRow("value element") << saved << "child" << 2;
        QTest::newRow("capital names") << "<TRANSPORTABLEITEM><INTEGER>5</INTEGER></TRANSPORTABLEITEM>"
                                       << "document" << 2;
        QTest::newRow("mixed case value") << "<TransportableItem><DicTionary/></TransportableItem>"
                                          << "document" << 6;
        QTest::newRow("bare dictionary root") << "<dictionary/>"
                                              << "document" << 6;
        QTest::newRow("bare binary root") << "<Binary>AAE=</Binary>"
                                          << "document" << 9;
        // Only the known wrapper is opened. The integer inside any other root is not searched for.
        QTest::newRow("project file root") << "<root><integer>5</integer></root>"
                                           << "document" << 0;
        QTest::newRow("wrapper without element") << "<TransportableItem> </TransportableItem>"
                                                 << "document" << 0;
        // Blanks and comments before the value are skipped, and elements after the first are
        // ignored.
        QTest::newRow("first element counts")
            << "<TransportableItem>\n  <!-- a -->\n  <integer>5</integer><string>x</string></TransportableItem>"
            << "document" << 2;
        // The decoder does not move on to the integer; an unknown first element gives nothing.
        QTest::newRow("unknown first element") << "<TransportableItem><shape/><integer>5</integer></TransportableItem>"
                                               << "document" << 0;
    }
    void decodesEveryAcceptedForm()
    {
        QFETCH(QString, xml);
        QFETCH(QString, path);
        QFETCH(int, type);
        const QDomDocument document = Xml::load(xml);
        QDomNode node = document;
        // Moves down from the document to the node the row asks for: "root" stops at the document
        // element, "child" goes one element further.
        if (path != u"document")
            node = document.documentElement();
        if (path == u"child")
            node = node.firstChildElement();
        const auto item = TransportManager::DecodeTransportableItem(node);
        // A null item counts as type 0, so rows expecting nothing need no separate check.
        QCOMPARE(item ? item->transportType() : 0, type);
        // Every integer row holds 5, whichever spelling or starting node it uses.
        if (type == TransportableInteger::TypeCode)
            QCOMPARE(as<TransportableInteger>(item)->Value, 5);
    }

    void decodesNothingFromNothing()
    {
        QVERIFY(!TransportManager::DecodeTransportableItem(QDomNode()));
        QVERIFY(!TransportManager::DecodeTransportableItem(QDomDocument()));
        // A text node whose content happens to be a type name is still not an element.
        QVERIFY(!TransportManager::DecodeTransportableItem(TransportManager::NewXMLText(QStringLiteral("string"))));
    }

    void wrapperInsideArrayIsUnwrapped()
    {
        const auto item = TransportManager::DecodeTransportableItem(
            Xml::load(QStringLiteral("<array><TransportableItem><string>x</string></TransportableItem></array>")));
        const auto* list = as<TransportableArray>(item);
        QVERIFY(list);
        // The wrapper must not count as an entry of its own: the array holds the string directly.
        QCOMPARE(list->Count(), 1);
        QCOMPARE(as<TransportableString>(list->Item(0))->Value, QStringLiteral("x"));
    }

    void controlCharactersStillGiveADocumentThatParses()
    {
        TransportableDictionary settings;
        // XML 1.0 does not allow these characters even as references, so Save has to drop them
        // from names and values. The literal is split because the b is a hex digit and would
        // otherwise be read as part of the escape before it.
        settings.setValue(QStringLiteral("Title\x01"),
            std::make_shared<TransportableString>(QStringLiteral("a\x01"
                                                                 "b\x1F")));
        const QString text = TransportManager::Save(settings);
        const auto item = TransportManager::DecodeTransportableItem(Xml::load(text));
        const auto* back = as<TransportableDictionary>(item);
        QVERIFY(back);
        // The entry is found under the shortened name, so two names differing only in such
        // characters would look the same in the file.
        QCOMPARE(back->Key(0), QStringLiteral("Title"));
        QCOMPARE(as<TransportableString>(back->Value(QStringLiteral("Title")))->Value, QStringLiteral("ab"));
    }

    void handIndentedDocumentDecodes()
    {
        const QString text = readFixture(QStringLiteral("transportable_indented.xml"));
        // Guards the fixture: an editor or checkout that converts line ends would quietly take
        // away what is tested here.
        QVERIFY(text.contains(u"\r\n"));
        const auto item = TransportManager::DecodeTransportableItem(Xml::load(text));
        const auto* settings = as<TransportableDictionary>(item);
        QVERIFY(settings);
        QCOMPARE(settings->Count(), 5);
        // A value made only of white space is content and has to survive, unlike the indentation
        // between elements.
        QCOMPARE(as<TransportableString>(settings->Value(QStringLiteral("title")))->Value, QStringLiteral(" "));
        QCOMPARE(as<TransportableColor>(settings->Value(QStringLiteral("Shape_Color")))->Value, QColor(255, 0, 0));
        QCOMPARE(as<TransportableInteger>(settings->Value(QStringLiteral("Shape_Transparency")))->Value, 42);
        // The length is given because the first byte is zero, where a plain C string would end.
        QCOMPARE(as<TransportableBinary>(settings->Value(QStringLiteral("Data")))->Value, QByteArray("\0\1\2\3", 4));
        const auto* list = as<TransportableArray>(settings->Value(QStringLiteral("List")));
        QVERIFY(list);
        QCOMPARE(list->Count(), 3);
        QCOMPARE(as<TransportableString>(list->Item(0))->Value, QStringLiteral("a"));
        QVERIFY(as<TransportableBoolean>(list->Item(1))->Value);
        // The third entry decodes to nothing but still counts, so the positions of the others do
        // not shift.
        QVERIFY(!list->Item(2));
    }

    void binaryIsWrittenInShortLines()
    {
        QByteArray bytes(200, '\0');
        // 37 is odd, so the 200 values are all different modulo 256, and a lost or swapped byte
        // shows.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 37);
        const QString text = TransportManager::Save(TransportableBinary(bytes));
        const QDomElement binary = Xml::load(text).documentElement().firstChildElement();
        const QStringList lines = Xml::firstChildText(binary).split(u'\n');
        // 200 bytes make 268 base64 characters, too many for one line of 76, so a break has to
        // appear.
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines)
            QVERIFY(line.size() <= 76);
        const auto item = TransportManager::DecodeTransportableItem(binary);
        QCOMPARE(as<TransportableBinary>(item)->Value, bytes);

        QString crlf;
        const QString plain = QString::fromLatin1(bytes.toBase64());
        // Builds the same base64 with a carriage return and line feed after every 76 characters,
        // the last piece included.
        for (qsizetype i = 0; i < plain.size(); i += 76)
            crlf += plain.mid(i, 76) + QStringLiteral("\r\n");
        // An XML parser turns a raw carriage return and line feed into a line feed alone. Writing
        // the carriage return as a character reference makes it reach the decoder; the unbroken
        // body has none and passes unchanged.
        for (const QString& body : { plain, crlf }) {
            const auto fromText = TransportManager::DecodeTransportableItem(
                Xml::load(QStringLiteral("<binary>%1</binary>")
                              .arg(QString(body).replace(QStringLiteral("\r"), QStringLiteral("&#xd;")))));
            QCOMPARE(as<TransportableBinary>(fromText)->Value, bytes);
        }
    }
};

PW_TEST_MAIN(tst_TransportManager)
#include "tst_TransportManager.moc"
