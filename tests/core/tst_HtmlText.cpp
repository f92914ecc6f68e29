// The HTML encoder: which characters are replaced, which ampersands count as references, and that a browser
// reads an encoded attribute back as the original text.
#include "core/HtmlText.h"
#include "core/MarkupWriter.h"
#include "support/TestMain.h"

#include <QTextBlock>
#include <QTextDocument>

// Checks the encoder in three ways: against tables of expected texts, against a plain encoder
// working one character at a time, and by letting an HTML reader decode the result. The tables fix
// the rule that an ampersand starting a complete character reference is kept and one that does not
// is encoded. characterReferenceLength makes that decision and has a table of its own, which
// matters because the plain encoder relies on it too. The same rule must hold for encode, for
// appendEncoded, which adds to an existing string, and for writeEncoded, which writes bytes
// straight into a buffer.
class tst_HtmlText : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "page.html"
                               << "page.html";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank kept") << " "
                                    << " ";
        QTest::newRow("quote") << "say \"hi\""
                               << "say &quot;hi&quot;";
        QTest::newRow("angle brackets") << "<script>"
                                        << "&lt;script&gt;";
        // Apostrophes stay as they are, so the result suits attributes in double quotes, not in
        // single ones.
        QTest::newRow("apostrophe and non-ASCII kept") << "l'été ✓"
                                                       << "l'été ✓";
        QTest::newRow("bare ampersand") << "a & b"
                                        << "a &amp; b";
        QTest::newRow("ampersand at end") << "a&"
                                          << "a&amp;";
        QTest::newRow("query with bare ampersand") << "a.html?x=1&y=2"
                                                   << "a.html?x=1&amp;y=2";
        // Text that is already encoded comes back unchanged, so encoding twice gives the same as
        // encoding once.
        QTest::newRow("query already encoded") << "a.html?x=1&amp;y=2"
                                               << "a.html?x=1&amp;y=2";
        QTest::newRow("named reference") << "caf&eacute;"
                                         << "caf&eacute;";
        // Digits are allowed in a name after its first letter; the row "&1abc;" below shows that
        // they can't begin one.
        QTest::newRow("name with digits") << "&frac12;"
                                          << "&frac12;";
        // Only the form decides: a letter, further letters or digits, then a semicolon. No list of
        // known names is consulted.
        QTest::newRow("unknown name is still a reference") << "&foo;"
                                                           << "&foo;";
        QTest::newRow("decimal reference") << "&#123;"
                                           << "&#123;";
        QTest::newRow("hex reference") << "&#x1F;"
                                       << "&#x1F;";
        QTest::newRow("hex reference upper X") << "&#X1f;"
                                               << "&#X1f;";
        QTest::newRow("name without semicolon") << "&copy 2024"
                                                << "&amp;copy 2024";
        // A query parameter that happens to be called "copy" must not be taken for a reference.
        QTest::newRow("name before equals") << "?a=1&copy=2"
                                            << "?a=1&amp;copy=2";
        QTest::newRow("name starting with digit") << "&1abc;"
                                                  << "&amp;1abc;";
        QTest::newRow("blank after ampersand") << "& amp;"
                                               << "&amp; amp;";
        QTest::newRow("hash without digits") << "&#;"
                                             << "&amp;#;";
        QTest::newRow("hex without digits") << "&#x;"
                                            << "&amp;#x;";
        // The "a" is no decimal digit, so the digits are not followed directly by a semicolon and
        // the reference is incomplete.
        QTest::newRow("decimal with letter") << "&#12a;"
                                             << "&amp;#12a;";
        QTest::newRow("hex with non-hex digit") << "&#xG;"
                                                << "&amp;#xG;";
        QTest::newRow("decimal without semicolon") << "&#65"
                                                   << "&amp;#65";
        // The first ampersand is followed by another one and is encoded; the second starts "&amp;"
        // and is kept. Each is judged by itself.
        QTest::newRow("double ampersand") << "&&amp;"
                                          << "&amp;&amp;";
        QTest::newRow("reference then quote") << "&lt;\""
                                              << "&lt;&quot;";
        // With its quotes replaced, the text can't end the attribute and start another one.
        QTest::newRow("attribute injection") << "x\" onmouseover=\"alert(1)"
                                             << "x&quot; onmouseover=&quot;alert(1)";
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(HtmlText::encode(text), expected);
    }

    void characterReferenceLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("length");
        // The length counts both the ampersand and the semicolon: "&amp;" starts at index 1 and
        // takes 5 characters.
        QTest::newRow("named") << "x&amp;y" << 1 << 5;
        QTest::newRow("decimal") << "&#65;" << 0 << 5;
        QTest::newRow("hex") << "&#x41;" << 0 << 6;
        // There is a reference at index 1, but only the given index is looked at, with no search
        // ahead. Zero means no reference.
        QTest::newRow("not at an ampersand") << "a&amp;" << 0 << 0;
        // The text has the indexes 0 to 4, so 5 is the first one outside. Such an index gives 0
        // and must not be read.
        QTest::newRow("index past the end") << "&amp;" << 5 << 0;
        QTest::newRow("negative index") << "&amp;" << -1 << 0;
        QTest::newRow("lone ampersand") << "&" << 0 << 0;
    }
    void characterReferenceLength()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(int, length);
        // QCOMPARE wants the same type on both sides, hence the conversion of the int from the
        // table.
        QCOMPARE(HtmlText::characterReferenceLength(text, at), qsizetype(length));
    }

    void appendEncodedKeepsWhatIsThere()
    {
        QString out = QStringLiteral("x=");
        // Three quotes, a finished reference and a bare ampersand in a row: the reference is
        // copied, the last character becomes "&amp;".
        HtmlText::appendEncoded(out, QStringLiteral("\"\"\"&amp;&"));
        // A null string adds nothing and leaves the earlier content alone.
        HtmlText::appendEncoded(out, QString());
        HtmlText::appendEncoded(out, QStringLiteral("<>"));
        QCOMPARE(out, QStringLiteral("x=&quot;&quot;&quot;&amp;&amp;&lt;&gt;"));
    }

    // The encoder takes blocks of characters at a time; a special character or reference at any place in
    // and across blocks, against a character-by-character encoding.
    void blocksEncodeAsSingleCharacters_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::newRow("quote") << "\"";
        QTest::newRow("brackets") << "<>";
        QTest::newRow("bare ampersand") << "&";
        QTest::newRow("reference") << "&amp;";
        QTest::newRow("numeric reference") << "&#x41;";
        // Followed by "z" or by a second piece, this never gets its semicolon, so its ampersand is
        // encoded at every position.
        QTest::newRow("unfinished reference") << "&#12";
        // The second character lies above U+FFFF and takes two UTF-16 units, so a block can end in
        // the middle of it.
        QTest::newRow("beyond Latin-1") << "\u65e5\U0001F600";
        QTest::newRow("Latin-1 and a C1 control") << "\u00e9\u0085";
        // A pair, then a lone low and a lone high surrogate.
        QTest::newRow("surrogates") << QStringView(u"\xD800\xDC00\xDC00\xD800").toString();
    }
    void blocksEncodeAsSingleCharacters()
    {
        QFETCH(QString, piece);
        // The yardstick for the comparison: simple enough to check by reading, and without blocks.
        const auto byCharacter = [](const QString& text) {
            QString out;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                if (c == u'"')
                    out += QStringLiteral("&quot;");
                else if (c == u'<')
                    out += QStringLiteral("&lt;");
                else if (c == u'>')
                    out += QStringLiteral("&gt;");
                else if (c != u'&')
                    out += c;
                else if (const qsizetype length = HtmlText::characterReferenceLength(text, i); length > 0) {
                    out += text.mid(i, length);
                    // Moves to the last character of the reference, and the loop's ++i then steps
                    // past it. For "&amp;" at 0, i becomes 4 and then 5.
                    i += length - 1;
                } else
                    out += QStringLiteral("&amp;");
            }
            return out;
        };
        // The page's bytes of the same text: the encoded text in the page's encoding.
        const auto pageBytes = [](QStringView text, auto write) {
            // The buffer is left unfilled. The writer returns the position after its last byte,
            // and the distance from the start is the length that truncate keeps.
            QByteArray bytes(MarkupWriter::viewRoom<char>(text.size()) + 16, Qt::Uninitialized);
            bytes.truncate(write(bytes.data(), text) - bytes.data());
            return bytes;
        };
        // Wrapping both writers in lambdas lets pageBytes take either of them through one
        // parameter.
        const auto put = [](char* out, QStringView text) { return MarkupWriter::put(out, text); };
        const auto encoded = [](char* out, QStringView text) { return HtmlText::writeEncoded(out, text); };
        // Moves the first piece through 18 starting places, while the inner loop varies the gap to
        // the second through 11 sizes, making 198 texts for each piece. With 7 before and 8
        // between, "&amp;" covers 7 to 11 and the second copy starts at 20.
        for (int before = 0; before <= 17; ++before) {
            for (int after : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16 }) {
                const QString text = QString(before, u'a') + piece + QString(after, u'z') + piece;
                QCOMPARE(HtmlText::encode(text), byCharacter(text));
                // Encoding straight into the buffer must give the same bytes as encoding into a
                // string first and writing that out.
                QCOMPARE(pageBytes(text, encoded), pageBytes(byCharacter(text), put));
            }
        }
    }

    // Qt's HTML reader stands in for a browser: it decodes the attribute as a browser does.
    void attributeReadsBackAsTheText_data()
    {
        // No row holds a finished reference such as "&eacute;": the encoder would keep it and the
        // reader would turn it into a letter, so the text would not come back the same.
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "He said \"stop\"";
        QTest::newRow("markup") << "<b>bold</b> & <i>";
        QTest::newRow("bare ampersands") << "Tom & Jerry &c";
        QTest::newRow("injection") << "x\" onmouseover=\"alert(1)";
    }
    void attributeReadsBackAsTheText()
    {
        QFETCH(QString, text);
        QTextDocument document;
        document.setHtml(QStringLiteral("<p><a href=\"p.html\" title=\"%1\">x</a></p>").arg(HtmlText::encode(text)));
        const QTextBlock block = document.begin();
        // Without a valid block there would be no fragment to take the format from.
        QVERIFY(block.isValid());
        // The reader stores the title attribute as the tool tip and the link target as the anchor
        // address of the text inside the link.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        QCOMPARE(format.toolTip(), text);
        // The neighbouring attribute must be intact too, which shows that the text stayed within
        // its own quotes.
        QCOMPARE(format.anchorHref(), QStringLiteral("p.html"));
    }
};

PW_TEST_MAIN(tst_HtmlText)
#include "tst_HtmlText.moc"
