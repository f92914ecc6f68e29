// The XML loader keeps every text node, reports bad text as XmlException, and what we write parses again.
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "support/TestMain.h"

#include <functional>

// Checks one set of reading rules against three readers: Xml::load, which builds a whole tree,
// Xml::ChildTrees, which hands out the children of the root's first element one at a time, and
// Xml::StreamReader, which walks forward through the text. Tables are shared between the tests, so
// a row added for load also binds the stream reader, and a faulty text binds all three. The last
// tests cover writing, mostly by reading the result back or comparing the exact text.
class tst_Xml : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keepsText_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("text");
        // Blanks alone are content here. Dropping them would lose a value such as a name made of
        // one blank.
        QTest::newRow("single blank") << "<a> </a>"
                                      << " ";
        QTest::newRow("blanks, tab and line end") << "<a> \t\n </a>"
                                                  << " \t\n ";
        QTest::newRow("escaped markup") << "<a>&lt;&amp;&gt;</a>"
                                        << "<&>";
        // Three pieces, "x", " <y> " and "z", come back as one text, and the markup inside the
        // CDATA section stays plain characters.
        QTest::newRow("CDATA joins the text") << "<a>x<![CDATA[ <y> ]]>z</a>"
                                              << "x <y> z";
        QTest::newRow("CDATA of blanks") << "<a><![CDATA[  ]]></a>"
                                         << "  ";
        QTest::newRow("comment passed over") << "<a>x<!-- c -->y</a>"
                                             << "xy";
        // A carriage return written as a reference must survive, unlike the bare one in the next
        // row, which XML line end handling turns into a line feed.
        QTest::newRow("character reference") << "<a>&#xd;&#x9;</a>"
                                             << "\r\t";
        QTest::newRow("CRLF becomes LF") << "<a>x\r\ny</a>"
                                         << "x\ny";
        QTest::newRow("no text") << "<a/>"
                                 << "";
    }
    void keepsText()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        const QDomDocument document = Xml::load(xml);
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("a"));
        QCOMPARE(Xml::firstChildText(root), text);
        // Neighbouring pieces have to be merged into a single node, because firstChildText looks
        // at one child. The row without text has no child at all.
        QVERIFY(root.childNodes().size() <= 1);
    }

    void keepsStructure()
    {
        const QDomDocument document = Xml::load(QStringLiteral(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r a=\"1\" p:b=\"&quot;x&quot;\">\n  <s> </s>\n  <t/>\n</r>\n"));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.attribute(QStringLiteral("a")), QStringLiteral("1"));
        // The prefix p is never declared, so this attribute is readable only if names are taken as
        // written, without namespace checks.
        QCOMPARE(root.attribute(QStringLiteral("p:b")), QStringLiteral("\"x\""));
        QCOMPARE(root.childNodes().size(), 5); // indentation, s, indentation, t, line end
        QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("s"));
        QCOMPARE(Xml::firstChildText(root.firstChildElement()), QStringLiteral(" "));
        // The declaration, the DOCTYPE and the line ends around the root leave no nodes: the root
        // is the document's only child.
        QCOMPARE(document.childNodes().size(), 1);
    }

    void badTextRaisesXmlException_data()
    {
        QTest::addColumn<QString>("xml");
        // The innermost element open where the fault is met, or #document when it lies outside the
        // root element.
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << ""
                               << "#document"
                               << "1";
        QTest::newRow("only blanks") << "  \n"
                                     << "#document"
                                     << "2";
        QTest::newRow("declaration only") << "<?xml version=\"1.0\"?>"
                                          << "#document"
                                          << "1";
        QTest::newRow("not XML") << "hello"
                                 << "#document"
                                 << "1";
        QTest::newRow("unclosed") << "<a>\n<b>\n</a>"
                                  << "b"
                                  << "3";
        QTest::newRow("truncated") << "<a>\n<b>text"
                                   << "b"
                                   << "2";
        QTest::newRow("two roots") << "<a/><b/>"
                                   << "#document"
                                   << "1";
        // XML itself knows only five named entities, and nbsp from HTML is not among them.
        QTest::newRow("undeclared entity") << "<a>\n&nbsp;</a>"
                                           << "a"
                                           << "2";
        // XML 1.0 forbids this character even when written as a reference.
        QTest::newRow("control character") << "<a>&#x1;</a>"
                                           << "a"
                                           << "1";
        // The element m, whose children ChildTrees hands out, is complete before the fault. The
        // row makes sure that the rest of the text is still checked after the last child.
        QTest::newRow("fault after the children") << "<r><m><s/></m>\n<x></r>"
                                                  << "x"
                                                  << "2";
    }
    void badTextRaisesXmlException()
    {
        QFETCH(QString, xml);
        QFETCH(QString, node);
        QFETCH(QString, line);
        try {
            Xml::load(xml);
            QFAIL("no exception");
        } catch (const XmlException& e) {
            QVERIFY(!e.Message().isEmpty());
            QCOMPARE(e.Node(), node);
            QCOMPARE(e.Line(), line);
        }
        // The child-at-a-time reader refuses the same texts with the same report, and hands out no child
        // that a fault cut short.
        try {
            Xml::ChildTrees children(xml);
            // In the rows that contain an open <b> tag no child is ever complete, so entering the
            // loop there is already a failure.
            while (!children.next().isNull())
                QVERIFY(!xml.contains(QLatin1String("<b>")));
            // A null child means either the end or a fault, so the caller learns which only by
            // asking here once the loop is over.
            children.throwIfFailed();
            QFAIL("no exception");
        } catch (const XmlException& e) {
            QCOMPARE(e.Node(), node);
            QCOMPARE(e.Line(), line);
        }
    }

    void childTreesMatchLoad_data()
    {
        QTest::addColumn<QString>("xml");
        // The first element under the root, shapes, is the map whose children are compared. The
        // element later comes after it and must not appear among them, and the comments, blanks
        // and processing instruction between shapes must not either.
        QTest::newRow("map of shapes")
            << "<?xml version=\"1.0\"?>\n<!-- c --><root v=\"1\"> <shapes>\n <shape><Type>RECT</Type><Name> </Name>"
               "<p a=\"&amp;\">x<![CDATA[<y>]]>&lt;z</p></shape>\n<!-- c --><?pi x?><e/><shape><Type/></shape> "
               "</shapes><later>not read</later></root>";
        QTest::newRow("text split by a comment, text after a child")
            << "<r><m><a>one<!-- c -->two<b/>three</a><a><!-- only a comment --></a><a>&#x20;</a></m></r>";
        QTest::newRow("text ahead of the map") << "<r>text<m><a>1</a>tail<b><c> </c></b></m></r>";
        QTest::newRow("empty map") << "<r><m/></r>";
        QTest::newRow("map of blanks") << "<r><m> \n </m></r>";
        // The root holds text but no element, so found() is false, and both lists stay empty.
        QTest::newRow("no map") << "<r> text </r>";
    }
    // Each child read alone is what the same child of the tree load makes reads as.
    void childTreesMatchLoad()
    {
        QFETCH(QString, xml);
        // Writes an element and everything below it as one string, so two trees can be compared
        // with a single QCOMPARE. The shape holding an empty Type becomes "shape[|+Type[|-]]",
        // where the sign tells whether there are child nodes. It is a std::function because a
        // lambda held in an auto variable could not capture itself.
        const std::function<QString(const Xml::LightElement&)> textOf = [&textOf](const Xml::LightElement& e) {
            QString text = e.name + QLatin1Char('[') + e.text + QLatin1Char('|') + (e.childNodes ? "+" : "-");
            for (const Xml::LightElement& child : e.children)
                text += textOf(child);
            return text + QLatin1Char(']');
        };
        QStringList expected;
        const QDomElement map = Xml::load(xml).documentElement().firstChildElement();
        // With no map the element is null, and so is its first child, so the loop does not run and
        // nothing is expected.
        for (QDomElement child = map.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            expected.append(textOf(Xml::LightElement::fromTree(child)));
        Xml::ChildTrees children(xml);
        // Asked before the first next(): whether there is a map is known as soon as the reader is
        // built.
        QCOMPARE(children.found(), !map.isNull());
        QStringList read;
        for (Xml::LightElement child = children.next(); !child.isNull(); child = children.next())
            read.append(textOf(child));
        QCOMPARE(read, expected);
        // Asking again past the end must go on giving null rather than start over or fail.
        QVERIFY(children.next().isNull());
        children.throwIfFailed();
    }

    // The stream reader reads each element's text as firstChildText reads it from load's tree, and refuses
    // the texts load refuses with the same report.
    void streamReaderReadsTextAsLoad_data() { keepsText_data(); }
    void streamReaderReadsTextAsLoad()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        Xml::StreamReader reader(xml);
        // The reader starts above the root, so the first child it steps to is the root itself.
        QVERIFY(reader.nextChild());
        QCOMPARE(reader.name().toString(), QStringLiteral("a"));
        QCOMPARE(reader.elementText(), text);
        // elementText has used up the element with its end tag, and nothing may follow the root.
        QVERIFY(!reader.nextChild());
    }

    void streamReaderFailsAsLoad_data() { badTextRaisesXmlException_data(); }
    void streamReaderFailsAsLoad()
    {
        QFETCH(QString, xml);
        QFETCH(QString, node);
        QFETCH(QString, line);
        try {
            // Built inside the try block, so a fault found during construction is accepted as well
            // as one met while reading.
            Xml::StreamReader reader(xml);
            // No call to throwIfFailed is needed with this reader: the exception has to come out
            // of the walk itself, even for a fault inside a skipped element.
            while (reader.nextChild())
                reader.skipElement();
            QFAIL("no exception");
        } catch (const XmlException& e) {
            QVERIFY(!e.Message().isEmpty());
            QCOMPARE(e.Node(), node);
            QCOMPARE(e.Line(), line);
        }
    }

    void deepNestingIsRefused()
    {
        // nested(2) gives "<a><a></a></a>", so the depth counts the root as level 1.
        const auto nested
            = [](int depth) { return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth); };
        QDomElement deepest = Xml::load(nested(Xml::kMaxDepth)).documentElement();
        int depth = 1;
        while (!deepest.firstChildElement().isNull()) {
            deepest = deepest.firstChildElement();
            ++depth;
        }
        // Counting the levels shows that the deepest permitted text was read in full and not cut
        // off at some lower level.
        QCOMPARE(depth, Xml::kMaxDepth);
        QVERIFY_THROWS_EXCEPTION(XmlException, Xml::load(nested(Xml::kMaxDepth + 1)));
        // Far beyond the limit the answer must still be an exception; unchecked recursion to this
        // depth could use up the stack.
        QVERIFY_THROWS_EXCEPTION(XmlException, Xml::load(nested(100000)));
        const auto readAll = [](const QString& xml) {
            Xml::ChildTrees children(xml);
            while (!children.next().isNull()) { }
            children.throwIfFailed();
        };
        QVERIFY_THROWS_EXCEPTION(XmlException, readAll(nested(Xml::kMaxDepth + 1)));
        // The child reader must count the root and the map too: the same depth that load accepts
        // passes here, and one level more was refused above.
        readAll(nested(Xml::kMaxDepth));
    }

    void dropsCharactersXmlCannotCarry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // The two halves of one character outside the 16 bit range, here U+1F600. Each is invalid
        // alone, so the filter has to look at neighbours and not at single units.
        const QChar high(char16_t(0xD83D));
        const QChar low(char16_t(0xDE00));
        // Tab, line feed and carriage return are the only control characters below U+0020 that XML
        // 1.0 allows. Markup characters stay too, since escaping them is left to the writer.
        QTest::newRow("clean") << "abc\t\n\r<&>"
                               << "abc\t\n\r<&>";
        // Built from pieces because a plain literal would end at the zero character.
        QTest::newRow("U+0000") << QString("a") + QChar(0) + "b"
                                << "ab";
        QTest::newRow("U+0001 to U+0008") << "\x01\x02\x03\x04\x05\x06\x07\x08x"
                                          << "x";
        QTest::newRow("U+000B U+000C") << "a\x0B\x0C"
                                       << "a";
        QTest::newRow("U+000E to U+001F") << "\x0E\x1Fz\x10"
                                          << "z";
        QTest::newRow("U+FFFE U+FFFF") << QString(QChar(0xFFFE)) + "y" + QChar(0xFFFF) << "y";
        QTest::newRow("pair kept") << QString(high) + low << QString(high) + low;
        QTest::newRow("lone high") << QString("a") + high + "b"
                                   << "ab";
        QTest::newRow("high at end") << QString("a") + high << "a";
        QTest::newRow("lone low") << QString(low) + "b"
                                  << "b";
        // Both halves are present but in the wrong order, so neither has a partner and both go.
        QTest::newRow("reversed pair") << QString(low) + high << "";
        // The highest valid character below U+FFFE, which guards the edge of the range dropped
        // above.
        QTest::newRow("U+FFFD kept") << QString(QChar(0xFFFD)) << QString(QChar(0xFFFD));
    }
    void dropsCharactersXmlCannotCarry()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(Xml::withoutInvalidChars(text), kept);

        // What is written with the filter parses again and reads the kept text.
        QDomDocument document = Xml::newDocument();
        QDomElement root = document.createElement(QStringLiteral("r"));
        // newText is given the raw text and must filter it itself, while for the attribute below
        // the caller has to apply withoutInvalidChars.
        root.appendChild(Xml::newText(document, text));
        root.setAttribute(QStringLiteral("v"), Xml::withoutInvalidChars(text));
        document.appendChild(root);
        const QDomElement back = Xml::load(Xml::toText(document)).documentElement();
        QCOMPARE(Xml::firstChildText(back), kept);
        // The first row carries a tab, a line feed and a carriage return through an attribute. A
        // parser turns bare ones into blanks, so they survive only if they were written as
        // character references.
        QCOMPARE(back.attribute(QStringLiteral("v")), kept);
    }

    void invalidElementNameGivesNullElement()
    {
        QDomDocument document = Xml::newDocument();
        // A name cannot start with a digit, contain a blank or be empty. QDom accepts invalid
        // characters in names by default, so this result also depends on its policy for invalid
        // data being set to return null nodes.
        QVERIFY(document.createElement(QStringLiteral("1abc")).isNull());
        QVERIFY(document.createElement(QStringLiteral("a b")).isNull());
        QVERIFY(document.createElement(QString()).isNull());
        QVERIFY(!document.createElement(QStringLiteral("TransportableItem")).isNull());
    }

    void writesWithoutIndentation()
    {
        QDomDocument document = Xml::newDocument();
        QDomElement root = document.createElement(QStringLiteral("r"));
        QDomElement child = document.createElement(QStringLiteral("c"));
        child.appendChild(Xml::newText(document, QStringLiteral(" ")));
        root.appendChild(child);
        root.appendChild(document.createElement(QStringLiteral("e")));
        document.appendChild(root);
        // Since the loader keeps blanks, any indentation added on writing would come back as extra
        // text nodes. The blank inside c is content and has to stay.
        QCOMPARE(
            Xml::toText(document), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><c> </c><e/></r>"));
    }

    void hasNameIgnoresCase()
    {
        const QDomElement root = Xml::load(QStringLiteral("<DicTionary/>")).documentElement();
        QVERIFY(Xml::hasName(root, u"dictionary"));
        // The whole name has to match: a name one letter short is no match, and a null node
        // matches nothing and must not crash.
        QVERIFY(!Xml::hasName(root, u"dictionar"));
        QVERIFY(!Xml::hasName(QDomNode(), u"dictionary"));
    }
};

PW_TEST_MAIN(tst_Xml)
#include "tst_Xml.moc"
