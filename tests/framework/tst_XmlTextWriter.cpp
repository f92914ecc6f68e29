// Elements written straight as text give the very bytes the DOM saves for the same elements.
#include "framework/Xml.h"
#include "framework/XmlTextWriter.h"
#include "support/TestMain.h"

namespace {

// An indent of -1 makes QDom add no line breaks or spaces, so its output can be compared character
// for character with text written without layout.
QString domText(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    stream.flush();
    return text;
}

QString everyCharacter()
{
    QString text;
    // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop. Counting up
    // puts 0xDBFF right before 0xDC00, which forms the single valid surrogate pair, U+10FC00; the
    // other surrogates stay unpaired.
    for (char32_t c = 1; c <= 0xFFFF; ++c)
        text += QChar(char16_t(c));
    return text;
}

}

class tst_XmlTextWriter : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void textIsEscapedAsTheDomEscapesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Ground floor";
        QTest::newRow("empty") << "";
        QTest::newRow("markup") << "<a href=\"x?a=1&b=2\">it's</a>";
        QTest::newRow("section end") << "]]> ]> ]]]>> >";
        // XML parsers turn a literal CR or CR LF into a line feed, so the read-back comparison
        // depends on how the carriage returns were written.
        QTest::newRow("line ends and tab") << "a\r\nb\rc\nd\te";
        QTest::newRow("characters XML cannot carry") << QString::fromUtf16(u"a\u0001b\u000Bc\uFFFEd\uFFFF");
        QTest::newRow("lone and paired surrogates") << QString::fromUtf16(u"x\xD800y\U0001F600z\xDC00");
        QTest::newRow("every character of the basic plane") << everyCharacter();
    }
    void textIsEscapedAsTheDomEscapesIt()
    {
        QFETCH(QString, text);
        QDomDocument document = Xml::newDocument();
        QDomElement outer = document.createElement("outer");
        QDomElement inner = document.createElement("inner");
        inner.appendChild(Xml::newText(document, text));
        outer.appendChild(inner);

        QString written;
        XmlTextWriter writer(written);
        writer.startElement("outer");
        writer.textElement("inner", text);
        writer.endElement();

        QCOMPARE(written, domText(outer));
        // Matching the DOM shows only that both outputs agree. Parsing the text again shows that
        // the content survives, less the characters XML forbids.
        QCOMPARE(
            Xml::firstChildText(Xml::load(written).documentElement().firstChild()), Xml::withoutInvalidChars(text));
    }

    void nestingAndElementsWithoutChildren()
    {
        QDomDocument document = Xml::newDocument();
        QDomElement map = document.createElement("shapes");
        QDomElement shape = document.createElement("shape");
        QDomElement type = document.createElement("Type");
        type.appendChild(Xml::newText(document, "RECT"));
        shape.appendChild(type);
        map.appendChild(shape);
        map.appendChild(document.createElement("empty"));
        QDomElement outer = document.createElement("outer");
        outer.appendChild(document.createElement("inner"));
        map.appendChild(outer);

        // The target starts non-empty to show that the writer appends and leaves earlier text
        // alone.
        QString written = "before";
        XmlTextWriter writer(written);
        writer.startElement("shapes");
        writer.startElement("shape");
        writer.textElement("Type", "RECT");
        writer.endElement();
        // A start followed at once by its end must come out in the form the DOM gives a childless
        // element, here directly under the root and below one level deeper.
        writer.startElement("empty");
        writer.endElement();
        writer.startElement("outer");
        writer.startElement("inner");
        writer.endElement();
        writer.endElement();
        writer.endElement();

        QCOMPARE(written, "before" + domText(map));
    }
};

PW_TEST_MAIN(tst_XmlTextWriter)
#include "tst_XmlTextWriter.moc"
