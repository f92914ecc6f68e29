// The preview window over the real browser engine: a document's preview shows the written page (its title
// and a shape's area found by hit testing), hovering a shape shows its link in the status line, and Reload
// shows the page file as it now is.
#include "canvas/DrawingCanvas.h"
#include "controls/GradientCanvas.h"
#include "core/Preferences.h"
#include "framework/Services.h"
#include "inspector/CCHTMLPreview.h"
#include "inspector/HTMLPreviewWebEngine.h"
#include "inspector/WNDPreview.h"
#include "mapio/MapExport.h"
#include "mapio/PagePreview.h"
#include "mapio/PreviewFolder.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The engine's view, made by the web engine module the preview loads.
QWebEngineView* engineOf(const WNDPreview& window)
{
    auto* viewer = qobject_cast<HTMLPreviewWebEngine*>(window.CCHTMLPreview1->HTMLPreview1());
    return viewer ? qobject_cast<QWebEngineView*>(viewer->view()) : nullptr;
}

QVariant evaluate(QWebEngineView& view, const QString& script)
{
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, 10000) ? result : QVariant();
}

// The map's name once the page holding it has loaded with its picture.
QString loadedMapName(QWebEngineView& view)
{
    return evaluate(view,
        QStringLiteral(
            "(function () { const img = document.querySelector('img');"
            " const map = document.querySelector('map');"
            " return document.readyState === 'complete' && img && img.complete && map ? map.name : ''; })()"))
        .toString();
}

// A map with a 200 x 120 picture and one rectangle linked to "rect.html" at (20, 20, 60, 40).
void fillMap(DrawingCanvas& canvas, const QString& name)
{
    canvas.ensurePolished();
    canvas.setBackPicture(TestSupport::solidPicture(200, 120, QColor(230, 230, 230)));
    canvas.SetName(name);
    auto box = TestSupport::newBox(QStringLiteral("RECT"), 20, 20, 60, 40);
    box->Name = QStringLiteral("Box");
    box->outMyURL = QStringLiteral("rect.html");
    canvas.appendShape(box);
}

}

class tst_WNDPreviewInBrowser : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        Service<Preferences::Memory>::reset();
        WNDPreview::installAsPagePreview();
        mCanvas = new DrawingCanvas;
        fillMap(*mCanvas, QStringLiteral("FirstMap"));
    }
    void cleanupTest() override
    {
        delete WNDPreview::existing();
        delete mCanvas;
    }

private:
    DrawingCanvas* mCanvas = nullptr;

    // The preview of the map, shown and loaded; nullptr when it did not come.
    WNDPreview* preview(const QString& expectedName)
    {
        if (!MapExport::Preview(*mCanvas))
            return nullptr;
        WNDPreview* window = WNDPreview::existing();
        if (!window || !QTest::qWaitForWindowExposed(window) || !engineOf(*window))
            return nullptr;
        QWebEngineView& view = *engineOf(*window);
        if (!QTest::qWaitFor([&] { return loadedMapName(view) == expectedName && view.focusProxy(); }, 30000))
            return nullptr;
        return window;
    }

    // The point of the view at (x, y) of the page's picture.
    static QPoint onPicture(QWebEngineView& view, int x, int y)
    {
        const QJsonObject r = QJsonDocument::fromJson(
            evaluate(view, QStringLiteral("JSON.stringify(document.querySelector('img').getBoundingClientRect())"))
                .toString()
                .toUtf8())
                                  .object();
        return QPoint(r.value(QStringLiteral("left")).toInt() + x, r.value(QStringLiteral("top")).toInt() + y);
    }

private Q_SLOTS:
    void previewShowsTheWrittenPage()
    {
        WNDPreview* window = preview(QStringLiteral("FirstMap"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Preview"));
        QCOMPARE(window->content()->size(), QSize(614, 445));
        QWebEngineView& view = *engineOf(*window);
        QCOMPARE(view.url(), QUrl::fromLocalFile(PreviewFolder::pageFile().absoluteFilePath()));
        QCOMPARE(evaluate(view, QStringLiteral("document.title")).toString(), QStringLiteral("ZUNO Plotweave"));

        // The engine's hit test inside the shape finds its area and link; outside it, none.
        const QString hit = QStringLiteral(
            "(function (x, y) { const r = document.querySelector('img').getBoundingClientRect();"
            " const e = document.elementFromPoint(r.left + x, r.top + y);"
            " const a = e && e.closest('area'); return a ? a.getAttribute('href') : (e ? e.tagName : ''); })(%1, %2)");
        QCOMPARE(evaluate(view, hit.arg(40).arg(30)).toString(), QStringLiteral("rect.html"));
        QCOMPARE(evaluate(view, hit.arg(150).arg(100)).toString(), QStringLiteral("IMG"));
    }

    void hoveringALinkShowsItsTarget()
    {
        WNDPreview* window = preview(QStringLiteral("FirstMap"));
        QVERIFY(window);
        QWebEngineView& view = *engineOf(*window);
        const QUrl target = QUrl::fromLocalFile(PreviewFolder::pageFile().absoluteFilePath())
                                .resolved(QUrl(QStringLiteral("rect.html")));

        QTest::mouseMove(view.focusProxy(), onPicture(view, 40, 30));
        QTRY_COMPARE_WITH_TIMEOUT(window->txtStatus->text(), target.toString(), 15000);
        QTest::mouseMove(view.focusProxy(), onPicture(view, 150, 100));
        QTRY_COMPARE_WITH_TIMEOUT(window->txtStatus->text(), QString(), 15000);
    }

    void reloadShowsThePageFileAsItIs()
    {
        WNDPreview* window = preview(QStringLiteral("FirstMap"));
        QVERIFY(window);
        QWebEngineView& view = *engineOf(*window);

        // The document changed but nothing was written: Reload shows the same page.
        mCanvas->SetName(QStringLiteral("SecondMap"));
        {
            QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
            window->GradientCanvas1->Pressbutton(2);
            QVERIFY(loaded.wait(30000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(loadedMapName(view), QStringLiteral("FirstMap"), 15000);

        // The page file rewritten: Reload reads it again.
        QVERIFY(MapExport::ExportHTML(*mCanvas, PreviewFolder::pageFile(), MapExport::kPictureJPEG, 100));
        {
            QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
            window->GradientCanvas1->Pressbutton(2);
            QVERIFY(loaded.wait(30000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(loadedMapName(view), QStringLiteral("SecondMap"), 15000);
    }
};

PW_TEST_MAIN(tst_WNDPreviewInBrowser)
#include "tst_WNDPreviewInBrowser.moc"
