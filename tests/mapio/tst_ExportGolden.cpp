// Both exported pages of generated maps full of awkward texts, names and boxes, byte for byte against
// pages kept in tests/data/mapio/generated and against the canvas's markup texts in the template: the
// export's text building may change how it works, never what it writes. Run with PW_WRITE_GOLDEN=1 to
// write the pages again (only after a deliberate change of output).
#include "canvas/DrawingCanvas.h"
#include "mapio/MapExport.h"
#include "mapio/MapPages.h"
#include "support/Files.h"
#include "support/ReferencePages.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <limits>

namespace {

// A small generator of our own, so that the maps are the same on every machine and Qt version.
class Draws {
public:
    explicit Draws(uint32_t seed)
        : mState(seed)
    {
    }
    uint32_t next(uint32_t bound)
    {
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) % bound;
    }
    template <typename T> const T& pick(const QList<T>& list) { return list.at(next(uint32_t(list.size()))); }

private:
    uint32_t mState;
};

// Names whose identifiers collide, take each other's suffixes, lower-case to other lengths or lose
// everything but the prefix.
const QList<QString> kNames { QStringLiteral("Home"), QStringLiteral("home!"), QStringLiteral("HOME"),
    QStringLiteral("home_2"), QStringLiteral("home_2_2"), QString(), QStringLiteral("  "),
    QStringLiteral("\u65e5\u672c"), QStringLiteral("\u0130stanbul"), QStringLiteral("Stra\u00dfe \u00c4rger"),
    QStringLiteral("emoji \U0001F600 and \U0001D49C"), QStringLiteral("lone \xD800 surrogate"),
    QStringLiteral("Shape 7"), QStringLiteral("shape-7"), QStringLiteral("A_B-c.d"), QString(300, u'x') };

// Texts with every character the encoders treat specially: quotes, brackets, references kept and not,
// the placeholder, Latin-1, C1 controls, characters beyond Latin-1, pairs and lone surrogates.
const QList<QString> kTexts { QString(), QStringLiteral("page.html"),
    QStringLiteral("a.html?x=\"1\"&y=2&amp;z=3&#65;&#x41;&#X4a;&#;&#x;&nbsp&copy;"),
    QStringLiteral("<image> <b>bold</b> > <"), QStringLiteral("caf\u00e9 \u00a0\u00ff \u0080\u009f \u0100"),
    QStringLiteral("\u65e5\u672c\u8a9e \U0001F600 \xDC00 end \xD83D"), QStringLiteral("tab\tand\nnew line"),
    QStringLiteral("&&&;;;&#1234567890123;&x;&a1;"), QString(120, u'"') };

const QList<QColor> kColours { QColor(200, 40, 40), QColor(0, 0, 0), QColor(0x0A, 0x0B, 0x0C), QColor(255, 255, 255) };

struct MapSetup {
    uint32_t seed = 1;
    int shapes = 0;
    double zoom = 1.0;
    bool picture = true;
    bool mapTexts = true; // the map's own name, default link and picture text
};

std::shared_ptr<sItem> generatedShape(Draws& draws, double zoom, const std::shared_ptr<Picture>& picture)
{
    // Mostly ordinary boxes; now and then one at the ends of the number range.
    const auto coordinate = [&draws]() -> int32_t {
        switch (draws.next(12)) {
        case 0:
            return std::numeric_limits<int32_t>::max() - int32_t(draws.next(3));
        case 1:
            return std::numeric_limits<int32_t>::min() + int32_t(draws.next(3));
        case 2:
            return -int32_t(draws.next(5000));
        default:
            return int32_t(draws.next(5000));
        }
    };
    std::shared_ptr<sItem> shape;
    switch (draws.next(6)) {
    case 0:
    case 1:
        shape = TestSupport::newBox(QStringLiteral("RECT"), coordinate(), coordinate(), int32_t(draws.next(900)),
            int32_t(draws.next(900)), zoom);
        break;
    case 2:
        shape = TestSupport::newBox(QStringLiteral("OVAL"), coordinate(), coordinate(), int32_t(draws.next(900)),
            int32_t(draws.next(900)), zoom);
        break;
    case 3: {
        const int32_t size = int32_t(draws.next(500));
        shape = TestSupport::newBox(QStringLiteral("CIRC"), coordinate(), coordinate(), size, size, zoom);
        break;
    }
    case 4: {
        // An odd count now and then leaves an unpaired value.
        std::vector<int32_t> points;
        const uint32_t count = 3 + draws.next(12);
        for (uint32_t i = 0; i < count; ++i)
            points.push_back(coordinate());
        shape = TestSupport::newPolygon(points, zoom);
        break;
    }
    default:
        shape = TestSupport::newShape(draws.next(2) ? QStringLiteral("LINE") : QStringLiteral("FRHD"));
    }
    shape->Name = draws.pick(kNames);
    shape->outMyURL = draws.pick(kTexts);
    shape->outAlt = draws.pick(kTexts);
    shape->outTitle = draws.pick(kTexts);
    shape->outOpenInNewWindow = draws.next(3) == 0;
    shape->outUseImages = draws.next(3) == 0;
    shape->SetPictures(
        draws.next(2) ? picture : nullptr, draws.next(2) ? picture : nullptr, draws.next(2) ? picture : nullptr);
    shape->useNormalHighlight = draws.next(2);
    shape->useOverHighlight = draws.next(2);
    shape->useDownHighlight = draws.next(2);
    shape->outHighlightColorNormal = draws.pick(kColours);
    shape->outHighlightColorOver = draws.pick(kColours);
    shape->outHighlightColorDown = draws.pick(kColours);
    return shape;
}

void fill(DrawingCanvas& canvas, const MapSetup& setup)
{
    canvas.resize(640, 480);
    if (setup.picture)
        canvas.setBackPicture(TestSupport::solidPicture(321, 123, Qt::white));
    if (setup.mapTexts) {
        canvas.SetName(QStringLiteral("Map \"<image>\" & caf\u00e9 \u65e5"));
        canvas.SetDefaultLink(QStringLiteral("index.html?a=1&b=\"2\""));
        canvas.setImageAlt(QStringLiteral("The <map> & \U0001F600"));
    } else {
        canvas.SetName(QString());
    }
    canvas.setZoom(setup.zoom);
    Draws draws(setup.seed);
    const std::shared_ptr<Picture> picture = TestSupport::solidPicture(2, 2, Qt::red);
    for (int i = 0; i < setup.shapes; ++i)
        canvas.appendShape(generatedShape(draws, setup.zoom, picture));
}

QString goldenPath(const QString& row, const char* kind)
{
    return QStringLiteral(PW_TEST_DATA_DIR "/mapio/generated/") + row + QLatin1Char('_') + QLatin1String(kind)
        + QStringLiteral(".html");
}

}

Q_DECLARE_METATYPE(MapSetup)

class tst_ExportGolden : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void pagesStayByteForByte_data()
    {
        QTest::addColumn<MapSetup>("setup");
        QTest::newRow("empty") << MapSetup { 1, 0, 1.0, true, true };
        QTest::newRow("unnamed") << MapSetup { 2, 40, 1.0, true, false };
        QTest::newRow("mixed") << MapSetup { 3, 400, 1.0, true, true };
        QTest::newRow("zoom 2") << MapSetup { 4, 200, 2.0, true, true };
        QTest::newRow("zoom 0.3") << MapSetup { 5, 200, 0.3, true, true };
        QTest::newRow("no picture at zoom 1.5") << MapSetup { 6, 100, 1.5, false, true };
    }
    void pagesStayByteForByte()
    {
        QFETCH(MapSetup, setup);
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        fill(canvas, setup);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
        const QFileInfo simple(dir.filePath(QStringLiteral("simple.html")));
        const QFileInfo effects(dir.filePath(QStringLiteral("effects.html")));
        QVERIFY(MapExport::GetHTMLToExport(canvas, simple, QStringLiteral("pic \"1\".jpg")));
        QVERIFY(MapExport::ExportCSS(canvas, effects, MapExport::kPicturePNG, 75, false));
        for (const auto& [page, kind] : { std::pair { simple, "simple" }, std::pair { effects, "effects" } }) {
            const QByteArray bytes = TestSupport::fileBytes(page.absoluteFilePath());
            if (qEnvironmentVariableIntValue("PW_WRITE_GOLDEN") == 1)
                QVERIFY(TestSupport::writeFile(goldenPath(row, kind), bytes));
            QCOMPARE(bytes, TestSupport::fileBytes(goldenPath(row, kind)));
        }
    }

    // The pages are written straight as their bytes; the canvas's markup texts put into the template must
    // give the same bytes, for many more maps than are kept as pages (the paths with characters the page
    // encodes).
    void pagesAreTheMarkupTextsInTheTemplate_data()
    {
        QTest::addColumn<MapSetup>("setup");
        const double zooms[] = { 1.0, 2.0, 0.3, 1.5 };
        for (uint32_t seed = 100; seed < 140; ++seed) {
            const MapSetup setup { seed, int(seed % 7) * 40, zooms[seed % 4], seed % 5 != 0, seed % 6 != 0 };
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << setup;
        }
    }
    void pagesAreTheMarkupTextsInTheTemplate()
    {
        QFETCH(MapSetup, setup);
        DrawingCanvas canvas;
        canvas.ensurePolished();
        fill(canvas, setup);
        const QString picturePath = QStringLiteral("images/pic \u00e9\u65e5\U0001F600 \"1\".jpg");
        QCOMPARE(simpleMapPage(canvas, picturePath), TestSupport::simplePage(canvas.outGetHTML(), picturePath));

        const auto pathOf = [](qsizetype k) { return QStringLiteral("images/p%1\u20ac.png").arg(k); };
        QList<std::shared_ptr<Picture>> written;
        const QByteArray page = effectsMapPage(canvas, written, pathOf);
        QList<std::shared_ptr<Picture>> listed;
        QStringList lines;
        const QString styleSheet = canvas.outGetCSS(listed, lines);
        QCOMPARE(written, listed);
        QStringList paths;
        for (qsizetype k = 0; k < listed.size(); ++k)
            paths.append(pathOf(k));
        QCOMPARE(page, TestSupport::effectsPage(styleSheet, paths, lines));
    }
};

PW_TEST_MAIN(tst_ExportGolden)
#include "tst_ExportGolden.moc"
