// The area element of a simple map and the coordinate texts: the worked examples character for character,
// the zoom conversion, the polygon's unpaired value, encoded texts, and reading coordinates back.
#include "shapes/CoordinateText.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>

// Registers the pointer type with Qt's meta-type system, through which the data tables carry a
// shape from its row to the test function.
Q_DECLARE_METATYPE(std::shared_ptr<sItem>)

class tst_ShapeMarkup : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a shape with the whole element expected for it, so the order of the
    // attributes, the blanks between them and the quoting are fixed along with the values.
    void areaElement_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<QString>("html");

        // A rectangle's coords are its edges, not its size: left 10 and width 100 give right 110,
        // and top 20 and height 50 give bottom 70.
        auto home = TestSupport::newBox("RECT", 10, 20, 100, 50, 1.0);
        home->outMyURL = "page.html";
        home->outAlt = "Home";
        QTest::newRow("rectangle") << std::shared_ptr<sItem>(home)
                                   << R"(<area shape="rect" href="page.html" coords="10,20,110,70" alt="Home">)";

        // At zoom 2 the canvas values are halved before the edges are added up: 22 becomes 11, 200
        // becomes 100, so right is 111; 40 becomes 20, 102 becomes 51, so bottom is 71. Without a
        // link the element carries nohref, while an empty alt is still written.
        QTest::newRow("rectangle at zoom 2 without link or alt")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 22, 40, 200, 102, 2.0))
            << R"(<area shape="rect" nohref="nohref" coords="11,20,111,71" alt="">)";

        // An oval has an empty shape attribute, and its coords are left, top, width and height
        // instead of edges. The title and target attributes follow alt when they are set.
        auto oval = TestSupport::newBox("OVAL", 10, 20, 80, 40, 1.0);
        oval->outMyURL = "a.html";
        oval->outAlt = "A";
        oval->outTitle = "T";
        oval->outOpenInNewWindow = true;
        QTest::newRow("oval") << std::shared_ptr<sItem>(
            oval) << R"(<area shape="" href="a.html" coords="10,20,80,40" alt="A" title="T" target="_blank">)";

        // The circle's radius is half of 61 with the fraction dropped, so 30, and its centre is 10
        // + 30 = 40 and 20 + 30 = 50.
        auto ring = TestSupport::newBox("CIRC", 10, 20, 61, 61, 1.0);
        ring->outMyURL = "ring.html";
        ring->outAlt = "Dot";
        QTest::newRow("circle")
            << std::shared_ptr<sItem>(ring) << R"(<area shape="circle" href="ring.html" coords="40,50,30" alt="Dot">)";

        auto poly = TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40 }, 1.0);
        poly->outMyURL = "p.html";
        poly->outAlt = "P";
        QTest::newRow("polygon") << std::shared_ptr<sItem>(poly)
                                 << R"(<area shape="poly" href="p.html" coords="10,10,50,10,30,40" alt="P">)";

        // A title of one blank counts as set and is written unchanged; the empty title of the rows
        // above leaves the attribute out.
        auto blankTitle = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        blankTitle->outTitle = " ";
        QTest::newRow("title of one blank") << std::shared_ptr<sItem>(
            blankTitle) << R"(<area shape="rect" nohref="nohref" coords="0,0,1,1" alt="" title=" ">)";

        // The fixed texts at their longest with the shortest user texts: the element must still be whole.
        auto minimal = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        minimal->outTitle = "T";
        minimal->outOpenInNewWindow = true;
        QTest::newRow("no link, empty alt, short title, new window") << std::shared_ptr<sItem>(
            minimal) << R"(<area shape="rect" nohref="nohref" coords="0,0,1,1" alt="" title="T" target="_blank">)";
        // One quote grows from one character to the six of &quot;, so the encoded text is much
        // longer than the text the shape holds.
        auto quotes = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        quotes->outMyURL = "\"";
        quotes->outTitle = "\"";
        quotes->outOpenInNewWindow = true;
        QTest::newRow("link and title of one quote") << std::shared_ptr<sItem>(
            quotes) << R"(<area shape="rect" href="&quot;" coords="0,0,1,1" alt="" title="&quot;" target="_blank">)";
        auto quotesSameWindow = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        quotesSameWindow->outMyURL = "\"";
        quotesSameWindow->outTitle = "\"";
        QTest::newRow("link and title of one quote, same window") << std::shared_ptr<sItem>(
            quotesSameWindow) << R"(<area shape="rect" href="&quot;" coords="0,0,1,1" alt="" title="&quot;">)";

        // Lines and freehand strokes have no area form, yet they still give a complete element
        // with empty shape and coords.
        QTest::newRow("line") << std::shared_ptr<sItem>(std::make_shared<sLine>())
                              << R"(<area shape="" nohref="nohref" coords="" alt="">)";
        QTest::newRow("freehand") << std::shared_ptr<sItem>(std::make_shared<sFreehand>())
                                  << R"(<area shape="" nohref="nohref" coords="" alt="">)";

        // A bare & becomes &amp;, but an & that already begins a reference stays as it is: in the
        // link the one before y=2 is encoded and the &amp; before z=3 is not encoded a second
        // time.
        auto encoded = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        encoded->outMyURL = "a.html?x=1&y=2&amp;z=3";
        encoded->outAlt = "caf&eacute; <b>";
        encoded->outTitle = "say \"hi\"";
        QTest::newRow("texts encoded, references kept")
            << std::shared_ptr<sItem>(encoded)
            << R"(<area shape="rect" href="a.html?x=1&amp;y=2&amp;z=3" coords="0,0,1,1" alt="caf&eacute; &lt;b&gt;" title="say &quot;hi&quot;">)";
    }
    void areaElement()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(QString, html);
        QCOMPARE(shape->GetShapeHTML(), html);
    }

    // A map builds all its areas in one string: appending must give the same element after any text, also
    // for texts that grow the most when encoded.
    void appendedElementIsTheElement()
    {
        // The 200 quotes alone become 1200 characters and the 300 < signs another 1200, so space
        // reckoned from the plain lengths would be far too small.
        auto shape = TestSupport::newBox("RECT", 1, 2, 3, 4, 1.0);
        shape->outMyURL = QString(200, u'"') + "&x";
        shape->outAlt = QString(300, u'<');
        shape->outTitle = "&amp;" + QString(100, u'>');
        shape->outOpenInNewWindow = true;
        // Starting from text that is not empty shows that appending keeps what is already in the
        // string.
        QString html = "before\n";
        for (int i = 0; i < 3; ++i)
            shape->appendShapeHTML(html);
        // The element built on its own is the reference for the three appended ones, so both ways
        // of building it must agree to the last character.
        const QString element = shape->GetShapeHTML();
        QCOMPARE(html, "before\n" + element + element + element);
        // The comparison above would also hold if both ways made the same mistake, so the start
        // and the end are checked against fixed texts too.
        QVERIFY(element.startsWith(R"(<area shape="rect" href="&quot;&quot;)"));
        QVERIFY(element.endsWith(R"(&gt;&gt;" target="_blank">)"));
    }

    // Qt's HTML reader stands in for a browser; the area becomes a link so that its title and href survive.
    void titleWithQuotesReadsBack()
    {
        auto shape = TestSupport::newBox("RECT", 0, 0, 10, 10, 1.0);
        shape->outMyURL = "x.html?a=\"1\"";
        shape->outTitle = "He said \"stop\" & <left>";
        // The quote inside this alt text must not end the attribute early, or the rest of the text
        // would be read as an attribute of its own.
        shape->outAlt = "alt\" onclick=\"evil()";
        QString html = shape->GetShapeHTML();
        html.replace("<area ", "<a ");
        QTextDocument document;
        document.setHtml("<p>" + html + "x</a></p>");
        // The first fragment of the first block is the x inside the link; its character format is
        // where Qt keeps the link's title and address.
        const QTextCharFormat format = document.begin().begin().fragment().charFormat();
        QCOMPARE(format.toolTip(), shape->outTitle);
        QCOMPARE(format.anchorHref(), shape->outMyURL);
        // Encoded, the quote after onclick= reads &quot;, so a plain quote in that place would
        // mean the alt text had been written raw.
        QVERIFY(!html.contains("onclick=\""));
    }

    // These rows check the coords text alone; the comments on them work through the rounding, the
    // zoom and the limits of the number types.
    void coordinates_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<QString>("coords");
        // Left 4 / 3 rounds to 1 and width 4 / 3 rounds to 1, so right is 2. Rounding the sum
        // instead, 8 / 3, would give 3.
        QTest::newRow("rectangle edges are sums of rounded values")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 4, 0, 4, 0, 3.0)) << "1,0,2,0";
        // 1.5 becomes 2 and -1.5 becomes -2; the size 2.5 becomes 3, so right is 2 + 3 = 5 and
        // bottom is -2 + 3 = 1.
        QTest::newRow("half rounds away from zero")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 3, -3, 5, 5, 2.0)) << "2,-2,5,1";
        // The edges are not put in order: 50 - 30 = 20 is written as the right edge although it
        // lies left of 50.
        QTest::newRow("negative width kept")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 50, 50, -30, -20, 1.0)) << "50,50,20,30";
        QTest::newRow("oval writes its size")
            << std::shared_ptr<sItem>(TestSupport::newBox("OVAL", 22, 40, 200, 102, 2.0)) << "11,20,100,51";
        // The centre is half the width and half the height from the corner, 10 + 30 and 20 + 20,
        // but the radius comes from the width 61 alone.
        QTest::newRow("circle radius from the width, centre from both")
            << std::shared_ptr<sItem>(TestSupport::newBox("CIRC", 10, 20, 61, 41, 1.0)) << "40,40,30";
        QTest::newRow("polygon at zoom 2")
            << std::shared_ptr<sItem>(TestSupport::newPolygon({ 20, 20, 100, 20, 60, 81 }, 2.0)) << "10,10,50,10,30,41";
        // At zoom 1 the numbers are written as they stand, so the 7 without a partner survives.
        QTest::newRow("unpaired value kept at zoom 1")
            << std::shared_ptr<sItem>(TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40, 7 }, 1.0))
            << "10,10,50,10,30,40,7";
        // At another zoom the values are handled in pairs, and the 7 that has no partner is lost.
        QTest::newRow("unpaired value dropped at zoom 2")
            << std::shared_ptr<sItem>(TestSupport::newPolygon({ 20, 20, 100, 20, 60, 80, 7 }, 2.0))
            << "10,10,50,10,30,40";
        // A single pair is written unscaled, so 20,30 does not become 10,15 at zoom 2.
        QTest::newRow("one point at zoom 2 is not scaled")
            << std::shared_ptr<sItem>(TestSupport::newPolygon({ 20, 30 }, 2.0)) << "20,30";
        QTest::newRow("polygon without points") << std::shared_ptr<sItem>(TestSupport::newPolygon({}, 2.0)) << "";
        // The right edge is 2147483647 + 2147483647 = 4294967294, which does not fit in 32 bits,
        // so the sum has to be made in 64.
        QTest::newRow("extreme rectangle does not overflow")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 2147483647, 0, 2147483647, 0, 1.0))
            << "2147483647,0,4294967294,0";
        QTest::newRow("most negative rectangle")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", INT32_MIN, -1, INT32_MIN, 0, 1.0))
            << "-2147483648,-1,-4294967296,-1";
        QTest::newRow("polygon of extremes")
            << std::shared_ptr<sItem>(TestSupport::newPolygon({ INT32_MIN, INT32_MAX, 0, -9, 10, 0 }, 1.0))
            << "-2147483648,2147483647,0,-9,10,0";
    }
    void coordinates()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(QString, coords);
        QCOMPARE(shape->GetPointsForHTML(), coords);
    }

    // The digits are written two at a time from the last one back: every length and both signs against
    // Qt's own number text.
    void coordinateNumbersAsQtWritesThem()
    {
        // INT64_MIN has no positive counterpart in 64 bits, so a writer that simply negates a
        // negative number would fail on it; its neighbour INT64_MIN + 1 can be negated.
        std::vector<int64_t> numbers { 0, INT64_MAX, INT64_MIN, INT64_MIN + 1, INT32_MAX, INT32_MIN };
        // Stopping at INT64_MAX / 10 keeps 10 * power - 1 within range. The powers run up to 10^17
        // and so cover lengths of 1 to 18 digits; the 64-bit limits in the starting list add the
        // 19-digit ones.
        for (int64_t power = 1; power <= INT64_MAX / 10; power *= 10) {
            // Around each power of ten the number of digits changes: for 100 these are 99, 100,
            // 101 and 999, which covers odd and even lengths.
            for (const int64_t near : { power - 1, power, power + 1, 10 * power - 1 }) {
                numbers.push_back(near);
                numbers.push_back(-near);
            }
        }
        QStringList expected;
        for (const int64_t number : numbers) {
            expected.append(QString::number(number));
            QCOMPARE(CoordinateText::join({ number }), expected.last());
            // The buffer has exactly the room promised for one number, and the end pointer that
            // write returns gives the length, so no terminating zero is needed.
            char bytes[CoordinateText::room(1)];
            QCOMPARE(QByteArray(bytes, CoordinateText::write(bytes, { number }) - bytes), expected.last().toLatin1());
        }
        // Several numbers are joined by single commas with none at the end.
        QCOMPARE(
            CoordinateText::join({ numbers[0], numbers[1], numbers[2] }), expected.mid(0, 3).join(QLatin1Char(',')));
    }

    void rectangleFromCoordinates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("coords");
        QTest::addColumn<QList<int>>("box"); // left, top, width, height
        // Right and bottom are turned back into a size by subtraction, 5 - 10 = -5 and 5 - 20 =
        // -15, and the negative size is kept.
        QTest::newRow("right left of left") << "rect"
                                            << "10,20,5,5" << QList<int> { 10, 20, -5, -15 };
        QTest::newRow("rectangle") << "rect"
                                   << "10,20,110,70" << QList<int> { 10, 20, 100, 50 };
        // With right and bottom taken as 0, the size is 0 - 10 = -10 and 0 - 20 = -20 rather than
        // 0.
        QTest::newRow("missing fields are 0") << "rect"
                                              << "10,20" << QList<int> { 10, 20, -10, -20 };
        // Each field loses its fraction before the subtraction: 30 - 10 = 20.
        QTest::newRow("fraction dropped") << "rect"
                                          << "10.7,20,30.9,40" << QList<int> { 10, 20, 20, 20 };
        QTest::newRow("not numbers") << "rect"
                                     << "a,b,c,d" << QList<int> { 0, 0, 0, 0 };
        // The box is centre minus radius, 40 - 30 = 10 and 50 - 30 = 20, with sides of twice the
        // radius.
        QTest::newRow("circle") << "circle"
                                << "40,50,30" << QList<int> { 10, 20, 60, 60 };
        // The radius keeps its fraction until the end: 40 - 30.5 = 9.5 becomes 9, 50 - 30.5 = 19.5
        // becomes 19, and the side is 61.
        QTest::newRow("circle half radius") << "circle"
                                            << "40,50,30.5" << QList<int> { 9, 19, 61, 61 };
        QTest::newRow("oval ignores the text") << "oval"
                                               << "1,2,3,4" << QList<int> { 7, 7, 7, 7 };
    }
    void rectangleFromCoordinates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, coords);
        QFETCH(QList<int>, box);
        // The oval starts with 7 in all four fields, so a box left alone can be told from one that
        // was set to 0.
        std::shared_ptr<sCommonRect> shape;
        if (kind == "rect")
            shape = std::make_shared<sRectangle>();
        else if (kind == "circle")
            shape = std::make_shared<sCircle>();
        else
            shape = ::TestSupport::newBox("OVAL", 7, 7, 7, 7, 1.0);
        shape->pZoom = 2.0; // not applied when reading
        shape->SetPointsFromHTML(coords);
        QCOMPARE((QList<int> { shape->left, shape->top, shape->width, shape->height }), box);
        QCOMPARE(shape->pZoom, 2.0);
    }

    void polygonFromCoordinates_data()
    {
        QTest::addColumn<QString>("coords");
        QTest::addColumn<QList<int>>("points");
        // The stored list has an unused 0 in front, so the x and y pairs begin at index 1.
        QTest::newRow("three points") << "10,10,50,10,30,40" << QList<int> { 0, 10, 10, 50, 10, 30, 40 };
        // Two numbers are too few for a polygon, so 100, 150, 200 and 250 are added behind them;
        // three numbers, as in the next row, are left alone.
        QTest::newRow("one point is padded") << "5,6" << QList<int> { 0, 5, 6, 100, 150, 200, 250 };
        QTest::newRow("three numbers are not padded") << "1,2,3" << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("empty text is padded") << "" << QList<int> { 0, 100, 150, 200, 250 };
        QTest::newRow("parser default") << "50,50,50,50" << QList<int> { 0, 50, 50, 50, 50 };
    }
    void polygonFromCoordinates()
    {
        QFETCH(QString, coords);
        QFETCH(QList<int>, points);
        auto shape = std::make_shared<sPolygon>();
        shape->pZoom = 2.0;
        shape->SetPointsFromHTML(coords);
        QCOMPARE(QList<int>(shape->Points.begin(), shape->Points.end()), points);
        QVERIFY(!shape->Closed);
    }

    // Lines and the base class accept the call without taking anything from the text, so callers
    // need not check the kind first.
    void otherKindsIgnoreCoordinates()
    {
        sLine line;
        line.SetPointsFromHTML("1,2,3,4");
        QCOMPARE(line.GetPointsForHTML(), QString());
        sItem item;
        item.SetPointsFromHTML("1,2,3,4");
        QCOMPARE(item.GetShapeTypeForHTML(), QString());
    }
};

PW_TEST_MAIN(tst_ShapeMarkup)
#include "tst_ShapeMarkup.moc"
