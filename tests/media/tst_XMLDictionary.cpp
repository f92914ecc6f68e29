// The property-list reader: what it accepts, how values and duplicate keys come out, and that malformed
// or hostile input gives false with the target unchanged.
#include "media/XMLDictionary.h"

#include "support/TestMain.h"

#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// The body is joined on and not put in with arg(), so a percent sign in it stays as it is. The
// DOCTYPE is part of each text made here, so the accepted cases also show that the reader gets
// past it.
QString plist(const QString& body, const QString& version = QStringLiteral("1.0"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
                          "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"")
        + version + QStringLiteral("\">\n") + body + QStringLiteral("\n</plist>");
}

// The target as "key=kind:text" lines in order, nested containers shown by their counts.
QStringList describe(const PlistDictionary& d)
{
    QStringList lines;
    // Positions in a dictionary start at 0, unlike those in a list, which start at 1.
    for (int32_t i = 0; i < d.Count(); ++i) {
        const PlistValue v = d.ValueAt(i);
        QString text = v.toText();
        if (const auto nested = v.toDictionary())
            text = QStringLiteral("dict(%1)").arg(describe(*nested).join(QLatin1Char(',')));
        else if (const auto list = v.toList())
            text = QStringLiteral("list(%1)").arg(list->Count());
        lines << d.Key(i) + QLatin1Char('=') + QString::number(int(v.kind())) + QLatin1Char(':') + text;
    }
    return lines;
}

// The entry put in beforehand shows two things: a refused load leaves it alone, and a successful
// one adds to the target instead of clearing it.
std::shared_ptr<PlistDictionary> withMarker()
{
    auto target = std::make_shared<PlistDictionary>();
    target->setValue(QStringLiteral("Marker"), PlistValue::integer(7));
    return target;
}

}

class tst_XMLDictionary : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void acceptance_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("entries"); // after the "Marker=1:7" the target starts with

        const QString oneEntry = QStringLiteral("<dict><key>A</key><string>x</string></dict>");
        const QStringList a { QStringLiteral("Marker=1:7"), QStringLiteral("A=4:x") };
        const QStringList untouched { QStringLiteral("Marker=1:7") };
        // Which versions pass depends on the root element: a plist root takes 1.0 and refuses 1.1,
        // a dict root takes 1.1 and refuses 1.2. A plist root without a version is accepted.
        QTest::newRow("plist 1.0") << plist(oneEntry) << true << a;
        QTest::newRow("plist 1.1 refused") << plist(oneEntry, QStringLiteral("1.1")) << false << untouched;
        QTest::newRow("plist without version") << QStringLiteral("<plist>%1</plist>").arg(oneEntry) << true << a;
        QTest::newRow("dict root 1.1")
            << QStringLiteral("<dict version=\"1.1\"><key>A</key><string>x</string></dict>") << true << a;
        QTest::newRow("dict root 1.2 refused")
            << QStringLiteral("<dict version=\"1.2\"><key>A</key><string>x</string></dict>") << false << untouched;
        // Only the first element inside the plist counts. An array there refuses the text even
        // though a usable dict follows, while a comment before the dict is passed over.
        QTest::newRow("first element array") << plist(QStringLiteral("<array/>") + oneEntry) << false << untouched;
        QTest::newRow("no element") << plist(QStringLiteral("<!-- none -->")) << false << untouched;
        QTest::newRow("comments before the dict") << plist(QStringLiteral("<!-- c -->\n  ") + oneEntry) << true << a;
        QTest::newRow("two dicts: only the first")
            << plist(oneEntry + QStringLiteral("<dict><key>B</key><string>y</string></dict>")) << true << a;
        QTest::newRow("malformed") << QStringLiteral("<plist><dict><key>A</key></plist>") << false << untouched;
        QTest::newRow("empty text") << QString() << false << untouched;
        // plist, dict and then nested arrays: the innermost element is 512, then 513 levels deep.
        const auto nested = [](int arrays) {
            return QStringLiteral("<plist><dict><key>k</key>%1%2</dict></plist>")
                .arg(QStringLiteral("<array>").repeated(arrays), QStringLiteral("</array>").repeated(arrays));
        };
        // 510 arrays inside plist and dict put the innermost at level 2 + 510 = 512, the last one
        // allowed.
        QTest::newRow("depth 512 accepted")
            << nested(510) << true << QStringList { QStringLiteral("Marker=1:7"), QStringLiteral("k=6:list") };
        QTest::newRow("depth 513 refused") << nested(511) << false << untouched;
        // Every tag here is closed in order, so the depth alone is the reason for the refusal.
        QTest::newRow("10,000 nested dicts")
            << plist(QStringLiteral("<dict><key>k</key>").repeated(10000) + QStringLiteral("</dict>").repeated(10000))
            << false << untouched;
    }
    void acceptance()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QStringList, entries);
        const auto target = withMarker();
        QCOMPARE(XMLDictionary::LoadXML(target, text), accepted);
        QStringList got = describe(*target);
        // Deep trees are compared by their top entry only.
        for (QString& line : got)
            line = line.section(QLatin1Char('('), 0, 0).replace(QStringLiteral("dict"), QString());
        QCOMPARE(got, entries);
    }

    void values_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");

        using K = PlistValue::Kind;
        // A number element always gives an Integer here: the fraction is cut off, a word counts as
        // 0, and a value beyond 32 bits stops at the largest one, 2147483647.
        QTest::newRow("integer 12.7") << "<integer>12.7</integer>" << int(K::Integer) << "12";
        QTest::newRow("integer word") << "<integer>twelve</integer>" << int(K::Integer) << "0";
        QTest::newRow("integer out of range") << "<integer>99999999999</integer>" << int(K::Integer) << "2147483647";
        QTest::newRow("real") << "<real>2.5</real>" << int(K::Real) << "2.5";
        // Blanks at both ends are kept and the entity is decoded. Markup inside a string is not
        // read as elements but comes back as text, tags included.
        QTest::newRow("string entity and blanks") << "<string>  a &amp; b </string>" << int(K::Text) << "  a & b ";
        QTest::newRow("string holding markup") << "<string>a<b>c</b></string>" << int(K::Text) << "a<b>c</b>";
        // Element names match whatever their case, and the text form of a boolean is "True" or
        // "False".
        QTest::newRow("TRUE in capitals") << "<TRUE/>" << int(K::Boolean) << "True";
        QTest::newRow("false") << "<false/>" << int(K::Boolean) << "False";
        QTest::newRow("null") << "<null/>" << int(K::Empty) << "";
        // A date that cannot be read gives an empty value, but the load as a whole still succeeds.
        QTest::newRow("unreadable date") << "<date>someday</date>" << int(K::Empty) << "";
        // A date has no text form, so only its kind is told apart from the row above.
        QTest::newRow("date") << "<date>2005-03-07T09:05:02Z</date>" << int(K::Date) << "";
    }
    void values()
    {
        QFETCH(QString, element);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const auto target = std::make_shared<PlistDictionary>();
        QVERIFY(XMLDictionary::LoadXML(target, plist(QStringLiteral("<dict><key>v</key>%1</dict>").arg(element))));
        const PlistValue v = target->Value(QStringLiteral("v"));
        QCOMPARE(int(v.kind()), kind);
        QCOMPARE(v.toText(), text);
    }

    void bytesColourAndFile()
    {
        QTemporaryDir dir;
        // Only a name: the file is never created, so a file value has to keep its path without the
        // file being there.
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        const auto target = std::make_shared<PlistDictionary>();
        QVERIFY(XMLDictionary::LoadXML(target,
            plist(QStringLiteral("<dict><key>d</key><data>AP8=</data><key>c</key><color>FF8000</color>"
                                 "<key>f</key><file>%1</file><key>nf</key><file></file></dict>")
                      .arg(QString::fromLatin1(path.toUtf8().toBase64())))));
        // The length is given because the first byte is 0 and would otherwise end the literal at
        // once.
        QCOMPARE(target->Value(QStringLiteral("d")).toBytes(), QByteArray("\x00\xff", 2));
        QCOMPARE(target->Value(QStringLiteral("c")).toColor(), QColor(255, 128, 0));
        // A file element holds the path as Base64 of its UTF-8 bytes. An empty element gives an
        // empty value and not a file with an empty path.
        QCOMPARE(target->Value(QStringLiteral("f")).toFile().filePath(), path);
        QVERIFY(target->Value(QStringLiteral("nf")).isEmpty());
    }

    void duplicateKeysAndMerging()
    {
        auto target = std::make_shared<PlistDictionary>();
        // Two entries are there before the load, one that the text does not mention and one that
        // it names in another case.
        target->setValue(QStringLiteral("First"), PlistValue::integer(1));
        target->setValue(QStringLiteral("CASE"), PlistValue::integer(1));
        QVERIFY(XMLDictionary::LoadXML(target,
            plist(QStringLiteral(
                "<dict><key>s</key><string>1</string><key>s</key><string>2</string>"
                "<key>a</key><array><true/></array><key>a</key><array><true/><false/></array>"
                "<key>m</key><dict><key>x</key><integer>1</integer><key>y</key><integer>1</integer></dict>"
                "<key>m</key><dict><key>y</key><integer>2</integer><key>z</key><integer>3</integer></dict>"
                "<key>case</key><integer>2</integer></dict>"))));
        // A later string or array replaces the earlier one: "a" ends with the 2 items of the
        // second array, not 3. Dictionaries under the same key are merged: x stays, y becomes 2
        // and z is added. "case" changes the value of "CASE" but keeps its spelling and place, and
        // new keys go to the end.
        QCOMPARE(describe(*target),
            QStringList({ "First=1:1", "CASE=1:2", "s=4:2", "a=6:list(2)", "m=5:dict(x=1:1,y=1:2,z=1:3)" }));
    }

    void keysThatStoreNothing_data()
    {
        QTest::addColumn<QString>("body");
        // The second key stands where the value of "a" is due. It uses up "a" without becoming a
        // pending key itself, so the string after it has no key and is dropped.
        QTest::newRow("two keys in a row") << "<key>a</key><key>b</key><string>x</string>";
        // An unknown element also uses up the pending key, so the string does not fall to "a".
        QTest::newRow("unknown element between") << "<key>a</key><unknown/><string>x</string>";
        QTest::newRow("value without key") << "<string>x</string>";
        QTest::newRow("key left pending") << "<key>a</key>";
    }
    void keysThatStoreNothing()
    {
        QFETCH(QString, body);
        const auto target = std::make_shared<PlistDictionary>();
        // Badly paired keys and values do not make the text malformed: the load reports success
        // and only the entries are missing.
        QVERIFY(XMLDictionary::LoadXML(target, plist(QStringLiteral("<dict>%1</dict>").arg(body))));
        QCOMPARE(target->Count(), 0);
    }

    void arraysOfDictionariesAreNewAndOneBased()
    {
        const auto target = std::make_shared<PlistDictionary>();
        QVERIFY(XMLDictionary::LoadXML(target,
            plist(QStringLiteral(
                "<dict><key>l</key><array><key>ignored</key>"
                "<dict><key>n</key><integer>1</integer></dict><dict><key>n</key><integer>2</integer></dict>"
                "<dict><key>n</key><integer>3</integer></dict></array></dict>"))));
        // Looked up as "L" although stored as "l", since keys match whatever their case.
        const auto list = target->Value(QStringLiteral("L")).toList();
        QVERIFY(list);
        // The key element inside the array is passed over and takes no place in the list.
        QCOMPARE(list->Count(), 3);
        QCOMPARE(list->Item(1).toDictionary()->Value(QStringLiteral("n")).toInteger(), 1);
        QCOMPARE(list->Item(3).toDictionary()->Value(QStringLiteral("n")).toInteger(), 3);
        // List positions run from 1 to Count. The positions on either side, 0 and 4, give an empty
        // value.
        QVERIFY(list->Item(0).isEmpty());
        QVERIFY(list->Item(4).isEmpty());
        // Each dictionary in an array is an object of its own. Merging, as for repeated keys in a
        // dictionary, would lose the first two values of n.
        QVERIFY(list->Item(1).toDictionary() != list->Item(2).toDictionary());
    }

    void filesThatAreNotRead()
    {
        QTemporaryDir dir;
        const auto target = withMarker();
        // A QFileInfo argument means a file to read, a QString the XML text itself. The paths are
        // therefore wrapped, or they would be parsed as text.
        QVERIFY(!XMLDictionary::LoadXML(target, QFileInfo()));
        QVERIFY(!XMLDictionary::LoadXML(target, QFileInfo(dir.filePath(QStringLiteral("missing.xml")))));
        QVERIFY(!XMLDictionary::LoadXML(target, QFileInfo(dir.path())));
        // A FIFO would block the open until someone writes to it.
        const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
        // mkfifo returns 0 on success. Without this check a pipe that was not made would be
        // refused merely as a missing file.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Has to be decided from the kind of file before it is opened, because nobody writes to
        // this pipe and an open would not return.
        QVERIFY(!XMLDictionary::LoadXML(target, QFileInfo(fifo)));
        QCOMPARE(describe(*target), QStringList { QStringLiteral("Marker=1:7") });

        QFile good(dir.filePath(QStringLiteral("good.xml")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        // Written as UTF-8, where the last letter of the name takes two bytes, so the text
        // compared below also shows that the bytes are decoded by that encoding.
        good.write(plist(QStringLiteral("<dict><key>Name</key><string>Zo\u00eb</string></dict>")).toUtf8());
        // The close writes out what is still buffered. Before it, the reader could find the file
        // empty or cut short.
        good.close();
        QVERIFY(XMLDictionary::LoadXML(target, QFileInfo(good.fileName())));
        QCOMPARE(target->Value(QStringLiteral("name")).toText(), QStringLiteral("Zo\u00eb"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
// Without it the class's meta-object code would not be compiled in and the program would not link.
PW_TEST_MAIN(tst_XMLDictionary)
#include "tst_XMLDictionary.moc"
