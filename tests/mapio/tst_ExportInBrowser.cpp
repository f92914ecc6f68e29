// Exported pages in a real browser engine (Qt WebEngine, the preview window's engine): the engine's parser
// reads the user's texts back unchanged, and a click inside each shape follows that shape's link while a
// click outside every shape follows none, for simple and effects maps.
#include "canvas/DrawingCanvas.h"
#include "core/Preferences.h"
#include "mapio/MapExport.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// WebEngine shares its GL contexts with the widgets; the attribute must be set before the application.
const bool kShareContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// A page that records the links the user follows instead of following them.
class RecordingPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QList<QUrl> followed;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked) {
            followed.append(url);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

class Browser {
public:
    Browser()
        : mPage(new RecordingPage(&mView))
    {
        mView.setPage(mPage);
        mView.resize(500, 400);
        mView.show();
    }

    bool load(const QString& path)
    {
        if (!QTest::qWaitForWindowExposed(&mView))
            return false;
        QSignalSpy loaded(mPage, &QWebEnginePage::loadFinished);
        mPage->load(QUrl::fromLocalFile(path));
        return loaded.wait(30000) && loaded.at(0).at(0).toBool()
            && QTest::qWaitFor([this] { return mView.focusProxy(); });
    }

    QVariant evaluate(const QString& script)
    {
        QVariant result;
        bool done = false;
        mPage->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, 10000) ? result : QVariant();
    }

    // The top-left corner of the element in the view.
    QPoint origin(const QString& selector)
    {
        const QJsonObject r = QJsonDocument::fromJson(
            evaluate(
                QStringLiteral("JSON.stringify(document.querySelector('%1').getBoundingClientRect())").arg(selector))
                .toString()
                .toUtf8())
                                  .object();
        return QPoint(r.value(QStringLiteral("left")).toInt(), r.value(QStringLiteral("top")).toInt());
    }

    // Clicks at the point and gives the file name of the link followed, "" when none. The engine handles
    // clicks in order, so a second click on the known link shows without a timeout that the first one
    // followed nothing: its link is then the first to arrive.
    QString clickAt(const QPoint& point, const QPoint& knownLink)
    {
        const qsizetype before = mPage->followed.size();
        QTest::mouseClick(mView.focusProxy(), Qt::LeftButton, {}, point);
        QTest::mouseClick(mView.focusProxy(), Qt::LeftButton, {}, knownLink);
        if (!QTest::qWaitFor([&] { return mPage->followed.size() > before; }, 15000))
            return QStringLiteral("(no answer)");
        const QString first = mPage->followed.at(before).fileName();
        if (first == u"known.html")
            return QString();
        // The known link's answer comes next; waiting for it keeps the next click's count apart.
        return QTest::qWaitFor([&] { return mPage->followed.size() > before + 1; }, 15000)
            ? first
            : QStringLiteral("(no answer)");
    }

private:
    QWebEngineView mView;
    RecordingPage* mPage; // owned by the view
};

std::shared_ptr<sItem> linked(
    std::shared_ptr<sItem> shape, const QString& name, const QString& link, const QString& alt = QString())
{
    shape->Name = name;
    shape->outMyURL = link;
    shape->outAlt = alt;
    return shape;
}

// A rectangle, a circle and a concave polygon (a "П" with its notch open at the bottom), and the known link
// "known.html" in the top-left corner.
void fillShapes(DrawingCanvas& canvas)
{
    canvas.setBackPicture(TestSupport::solidPicture(320, 200, QColor(230, 230, 230)));
    canvas.SetName(QStringLiteral("shapes"));
    canvas.appendShape(linked(TestSupport::newBox(QStringLiteral("RECT"), 0, 0, 8, 8), QStringLiteral("known"),
        QStringLiteral("known.html")));
    canvas.appendShape(linked(TestSupport::newBox(QStringLiteral("RECT"), 20, 20, 60, 40), QStringLiteral("Caf\u00e9"),
        QStringLiteral("rect.html")));
    canvas.appendShape(linked(TestSupport::newBox(QStringLiteral("CIRC"), 100, 20, 60, 60),
        QStringLiteral("\u65e5\u672c"), QStringLiteral("circle.html")));
    auto notch = std::make_shared<sPolygon>();
    notch->SetPointsFromHTML(QStringLiteral("180,20,300,20,300,140,270,140,270,60,210,60,210,140,180,140"));
    canvas.appendShape(linked(notch, QStringLiteral("Notch"), QStringLiteral("polygon.html")));
}

}

class tst_ExportInBrowser : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

protected:
    void initTest() override { mDir = std::make_unique<QTemporaryDir>(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(kShareContexts); }

    void parserReadsTheTextsBack()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(100, 100, Qt::white));
        canvas.SetName(QStringLiteral("Men\u00fc \"1\" <&>"));
        canvas.setImageAlt(QStringLiteral("\u65e5\u672c & \u20ac <img>"));
        const QStringList links { QStringLiteral("a.html?x=\"1\"&y=<2>"), QStringLiteral("caf\u00e9.html#\u65e5") };
        const QStringList alts { QStringLiteral("Tom & \"Jerry\" <image>"),
            QStringLiteral("\u00e9l\u00e8ve \u2014 \u65e5\u672c") };
        for (int i = 0; i < 2; ++i) {
            auto shape = TestSupport::newBox(QStringLiteral("RECT"), i * 20, 0, 10, 10);
            shape->outMyURL = links.at(i);
            shape->outAlt = alts.at(i);
            shape->outTitle = alts.at(1 - i);
            canvas.appendShape(shape);
        }
        const QFileInfo page(mDir->filePath(QStringLiteral("index.html")));
        QVERIFY(MapExport::ExportHTML(canvas, page, MapExport::kPictureJPEG, 75));

        Browser browser;
        QVERIFY(browser.load(page.absoluteFilePath()));
        const QJsonObject read = QJsonDocument::fromJson(
            browser
                .evaluate(QStringLiteral(
                    "JSON.stringify({ name: document.querySelector('map').getAttribute('name'),"
                    " usemap: document.querySelector('img').getAttribute('usemap'),"
                    " alt: document.querySelector('img').getAttribute('alt'),"
                    " areas: Array.from(document.querySelectorAll('area')).map(a => [a.getAttribute('href'),"
                    " a.getAttribute('alt'), a.getAttribute('title')]) })"))
                .toString()
                .toUtf8())
                                     .object();
        QCOMPARE(read.value(QStringLiteral("name")).toString(), canvas.GetName());
        QCOMPARE(read.value(QStringLiteral("usemap")).toString(), QStringLiteral("#") + canvas.GetName());
        QCOMPARE(read.value(QStringLiteral("alt")).toString(), canvas.imageAlt());
        const QJsonArray areas = read.value(QStringLiteral("areas")).toArray();
        QCOMPARE(areas.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonArray area = areas.at(i).toArray();
            QCOMPARE(area.at(0).toString(), links.at(i));
            QCOMPARE(area.at(1).toString(), alts.at(i));
            QCOMPARE(area.at(2).toString(), alts.at(1 - i));
        }

        // The effects map's links and their hidden texts.
        QVERIFY(MapExport::ExportCSS(canvas, page, MapExport::kPictureJPEG, 75, false));
        QVERIFY(browser.load(page.absoluteFilePath()));
        const QJsonArray anchors = QJsonDocument::fromJson(
            browser
                .evaluate(QStringLiteral("JSON.stringify(Array.from(document.querySelectorAll('#shapes a'))"
                                         ".map(a => [a.getAttribute('href'), a.textContent]))"))
                .toString()
                .toUtf8())
                                       .array();
        QCOMPARE(anchors.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(anchors.at(i).toArray().at(0).toString(), links.at(i));
            QCOMPARE(anchors.at(i).toArray().at(1).toString(), alts.at(i));
        }
    }

    void clicksFollowTheShapesLinks_data()
    {
        QTest::addColumn<int>("mapKind");
        QTest::addColumn<QPoint>("point"); // in picture pixels
        QTest::addColumn<QString>("followed");
        for (int kind = 0; kind < 2; ++kind) {
            const char* prefix = kind == 0 ? "simple: " : "effects: ";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(prefix) + QLatin1String(name)));
            };
            row("rectangle") << kind << QPoint(50, 40) << "rect.html";
            row("rectangle's corner") << kind << QPoint(78, 58) << "rect.html";
            row("circle") << kind << QPoint(130, 50) << "circle.html";
            row("polygon's left leg") << kind << QPoint(195, 130) << "polygon.html";
            row("polygon's bar") << kind << QPoint(240, 30) << "polygon.html";
            row("outside every shape") << kind << QPoint(100, 170) << "";
        }
        // Only the simple map follows a shape's own outline; the effects map's links are boxes.
        QTest::newRow("simple: circle's box corner") << 0 << QPoint(103, 23) << "";
        QTest::newRow("simple: polygon's notch") << 0 << QPoint(240, 120) << "";
        QTest::newRow("effects: circle's box corner") << 1 << QPoint(103, 23) << "circle.html";
    }
    void clicksFollowTheShapesLinks()
    {
        QFETCH(int, mapKind);
        QFETCH(QPoint, point);
        QFETCH(QString, followed);
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        fillShapes(canvas);
        const QFileInfo page(mDir->filePath(QStringLiteral("index.html")));
        QVERIFY(mapKind == 0 ? MapExport::ExportHTML(canvas, page, MapExport::kPicturePNG, 75)
                             : MapExport::ExportCSS(canvas, page, MapExport::kPicturePNG, 75, false));
        Browser browser;
        QVERIFY(browser.load(page.absoluteFilePath()));
        const QPoint origin = browser.origin(mapKind == 0 ? QStringLiteral("img") : QStringLiteral("#zuno_css_map"));
        QCOMPARE(browser.clickAt(origin + point, origin + QPoint(4, 4)), followed);
    }

    void clickOutsideFollowsTheDefaultLink()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        fillShapes(canvas);
        canvas.SetDefaultLink(QStringLiteral("default.html"));
        const QFileInfo page(mDir->filePath(QStringLiteral("index.html")));
        QVERIFY(MapExport::ExportHTML(canvas, page, MapExport::kPicturePNG, 75));
        Browser browser;
        QVERIFY(browser.load(page.absoluteFilePath()));
        const QPoint origin = browser.origin(QStringLiteral("img"));
        QCOMPARE(browser.clickAt(origin + QPoint(100, 170), origin + QPoint(4, 4)), QStringLiteral("default.html"));
        QCOMPARE(browser.clickAt(origin + QPoint(240, 120), origin + QPoint(4, 4)), QStringLiteral("default.html"));
        QCOMPARE(browser.clickAt(origin + QPoint(130, 50), origin + QPoint(4, 4)), QStringLiteral("circle.html"));
    }
};

PW_TEST_MAIN(tst_ExportInBrowser)
#include "tst_ExportInBrowser.moc"
