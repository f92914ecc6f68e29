// Base64 written in lines of at most 76 characters and read whatever line ends it holds.
#include "framework/Base64Lines.h"
#include "support/TestMain.h"

namespace {
// Gives 112 bytes, 28 repeated 4 times, which make 152 characters of Base64: two full lines of 76,
// ending in "==".
QByteArray sampleBytes()
{
    // The array's size is used because the text holds zero bytes at which a string length would
    // stop; the 1 taken off is the closing zero the compiler adds.
    static const char raw[] = "\0\1\2 binary\0data with zeros\xff\xfe";
    return QByteArray(raw, sizeof raw - 1).repeated(4);
}
}

class tst_Base64Lines : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void writesLinesOfAtMost76Characters()
    {
        QByteArray bytes;
        for (int i = 0; i < 200; ++i)
            bytes.append(static_cast<char>(i % 7 == 0 ? 0 : i));
        const QString text = Base64Lines::encode(bytes);
        const QStringList lines = text.split(u'\n');
        // 268 is 3 * 76 + 40, so the last line holds 40. A line feed at the very end would split
        // off an empty fifth part and fail here.
        QCOMPARE(lines.size(), 4); // 268 characters of Base64
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 76 && !line.isEmpty(), qPrintable(line));
        QCOMPARE(lines.first().size(), 76);
        QCOMPARE(Base64Lines::decode(text), bytes);
    }

    void readsAnyLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        const QByteArray bytes = sampleBytes();
        const QString plain = QString::fromLatin1(bytes.toBase64());
        QString crlf;
        for (qsizetype i = 0; i < plain.size(); i += 76)
            crlf += plain.mid(i, 76) + QStringLiteral("\r\n");
        QTest::newRow("unbroken") << plain;
        QTest::newRow("CRLF") << crlf;
        // Taking the line feeds out of the CRLF text leaves a lone carriage return after each
        // line.
        QTest::newRow("CR") << QString(crlf).remove(u'\n');
        QTest::newRow("indented")
            << QStringLiteral("\n    ") + QString(crlf).replace(QStringLiteral("\r\n"), QStringLiteral("\n    "));
        QTest::newRow("written") << Base64Lines::encode(bytes);
        // The insertion at 8 comes first, so the tab put in at 2 cannot shift its place. The
        // reader must skip characters inside and outside Latin-1 alike.
        QTest::newRow("stray characters")
            << QString(plain).insert(8, QStringLiteral("\u20AC*\u00E9 ")).insert(2, u'\t');
    }
    void readsAnyLineEnds()
    {
        QFETCH(QString, text);
        const QByteArray bytes = sampleBytes();
        QCOMPARE(Base64Lines::decode(text), bytes);
    }

    void emptyBytesGiveEmptyText()
    {
        QCOMPARE(Base64Lines::encode(QByteArray()), QString());
        QCOMPARE(Base64Lines::decode(u""), QByteArray());
    }
};

PW_TEST_MAIN(tst_Base64Lines)
#include "tst_Base64Lines.moc"
