// The page template: its exact text, first-occurrence replacement, and the ISO-8859-1 encoding with
// character references.
#include "mapio/PageTemplate.h"
#include "support/ReferencePages.h"
#include "support/TestMain.h"

// Pins down the page text and its encoding at three levels. The template is first compared line by
// line, then with pieces put in place of its two markers, where the helper's page must equal an
// encoding of the same text built by hand. The encoder is then checked alone, against a table of
// exact bytes and against a plain encoder that handles one character at a time. That second check
// sweeps many lengths and positions, since the result must not depend on where a block of
// characters ends.
class tst_PageTemplate : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void templateIsTheDeclaredSixteenLines()
    {
        const QString text = PageTemplate::text();
        // The total length guards the template lines that are not compared one by one below, such
        // as the third and fourth.
        QCOMPARE(text.size(), 316);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Sixteen parts mean fifteen line feeds and none after the closing html tag, since a final
        // one would add an empty part.
        QCOMPARE(lines.size(), 16);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QCOMPARE(lines.at(0), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""));
        QCOMPARE(lines.at(1), QStringLiteral("        \"http://www.w3.org/TR/html4/loose.dtd\">"));
        QCOMPARE(lines.at(4), QStringLiteral("\t<title>ZUNO Plotweave</title>"));
        QCOMPARE(lines.at(5),
            QStringLiteral("\t<meta http-equiv=\"content-Type\" content=\"text/html; charset=iso-8859-1\">"));
        // Each marker fills its line completely, so replacing it with nothing leaves an empty line
        // and the line count stays the same.
        QCOMPARE(lines.at(6), PageTemplate::kCssMarker);
        QCOMPARE(lines.at(12), PageTemplate::kHtmlMarker);
        QCOMPARE(lines.mid(7, 5),
            QStringList({ QStringLiteral("</head>"), QString(), QString(), QStringLiteral("<body>"), QString() }));
        QCOMPARE(lines.mid(13), QStringList({ QString(), QStringLiteral("</body>"), QStringLiteral("</html>") }));
    }

    void piecesTakeTheMarkersPlaces()
    {
        const QByteArray page = TestSupport::encodedPage({ u"<style>", u"a\u20ac" }, { u"<map>", u"\n", u"</map>" });
        QString expected = PageTemplate::text();
        expected.replace(PageTemplate::kCssMarker, QStringLiteral("<style>a\u20ac"));
        expected.replace(PageTemplate::kHtmlMarker, QStringLiteral("<map>\n</map>"));
        QCOMPARE(page, PageTemplate::encode(expected));
        // The pieces of a list are joined without a separator; the line feed before the closing
        // head tag is the template's own.
        QVERIFY(page.contains("<style>a&#8364;\n</head>"));
        // Without pieces the marker lines stay as empty lines.
        QCOMPARE(TestSupport::encodedPage({}, {}).split('\n').size(), 16);
        QVERIFY(!TestSupport::encodedPage({}, {}).contains("<!--"));
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii and line ends")
            << QStringLiteral("<a href=\"x\">\r\n\t") << QByteArray("<a href=\"x\">\r\n\t");
        // U+00A0 and U+00FF are the two ends of the upper range that is written as single bytes.
        QTest::newRow("latin-1 letters as bytes")
            << QStringLiteral("Caf\u00e9 \u00ff\u00a0") << QByteArray("Caf\xe9 \xff\xa0");
        QTest::newRow("euro") << QStringLiteral("\u20ac5") << QByteArray("&#8364;5");
        QTest::newRow("japanese") << QStringLiteral("\u65e5\u672c") << QByteArray("&#26085;&#26412;");
        // U+20000 takes two UTF-16 units but must give one reference, 131072, not one for each
        // half.
        QTest::newRow("beyond the BMP as one reference")
            << QString::fromUcs4(U"a\U00020000b") << QByteArray("a&#131072;b");
        // Half a pair names no character, so it is written as U+FFFD, which is 65533.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x") << QByteArray("&#65533;x");
        QTest::newRow("C1 control not a byte") << QString(QChar(0x85)) << QByteArray("&#133;");
        QTest::newRow("empty") << QString() << QByteArray();
        // Long ASCII runs are copied in blocks; what breaks a block must still come out right wherever it is.
        QTest::newRow("long runs broken by others")
            << QStringLiteral("0123456789abcdef\u00e9ghijklmnopqrstu\u20acvwxyz0123456789\u0085ABCDEFGHIJ\u00ff")
            << QByteArray("0123456789abcdef\xe9ghijklmnopqrstu&#8364;vwxyz0123456789&#133;ABCDEFGHIJ\xff");
        // Long texts are encoded a few thousand characters at a time; a pair is read as one wherever it lies.
        for (const int at : { 4094, 4095, 4096, 8191 }) {
            // At 4095 the pair's first half has index 4095 and its second 4096, so it straddles a
            // multiple of 4096, as it does at 8191; 4094 and 4096 put it just before and just
            // after.
            QTest::newRow(qPrintable(QStringLiteral("pair at %1").arg(at)))
                << QString(at, u'a') + QString::fromUcs4(U"\U00020000") + QStringLiteral("b")
                << QByteArray(at, 'a') + QByteArray("&#131072;b");
        }
        QTest::newRow("reference at a block's end")
            << QStringLiteral("abcdefg\u65e5hijklmno") << QByteArray("abcdefg&#26085;hijklmno");
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(PageTemplate::encode(text), bytes);
    }

    // ASCII is copied in blocks of eight and a last run of four to seven in two overlapping halves: a
    // character that is not a byte of its own at any place of any length, against one character at a time.
    void encodeMatchesCharacterByCharacter()
    {
        // Plain model of the encoding: ASCII and U+00A0 to U+00FF become bytes, a surrogate pair
        // becomes one reference and uses up two units, and the rest becomes a reference per unit.
        const auto byCharacter = [](const QString& text) {
            QByteArray bytes;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t c = text[i].unicode();
                if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                    bytes += char(c);
                } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                    bytes += "&#" + QByteArray::number(QChar::surrogateToUcs4(c, text[i + 1].unicode())) + ';';
                    ++i;
                } else {
                    bytes += "&#" + QByteArray::number(QChar::isSurrogate(c) ? 0xFFFD : c) + ';';
                }
            }
            return bytes;
        };
        // One sample for each way out of an ASCII run: a high byte, a reference, a C1 control, a
        // lone low surrogate and a pair.
        const QList<QString> others { QStringLiteral("\u00e9"), QStringLiteral("\u20ac"), QStringLiteral("\u0085"),
            QStringView(u"\xDC00").toString(), QString::fromUcs4(U"\U0001F600") };
        // Lengths up to 20 reach two blocks of eight plus a last run of four, and 12 to 15 give
        // one block with each last run from four to seven.
        for (int length = 0; length <= 20; ++length) {
            const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyz").left(length);
            QCOMPARE(PageTemplate::encode(ascii), ascii.toLatin1());
            for (int at = 0; at <= length; ++at) {
                for (const QString& other : others) {
                    const QString text = ascii.left(at) + other + ascii.mid(at);
                    QCOMPARE(PageTemplate::encode(text), byCharacter(text));
                }
            }
        }
    }
};

PW_TEST_MAIN(tst_PageTemplate)
#include "tst_PageTemplate.moc"
