// Prototype: clicking an image map in Qt WebEngine.
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QFile>

namespace {

// Before the application: WebEngine shares its GL contexts with the widgets.
const bool kShareContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

class RecordingPage : public QWebEnginePage {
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

}

class tst_ExportInBrowser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void prototype()
    {
        QVERIFY(kShareContexts);
        QTemporaryDir dir;
        QFile f(dir.filePath("p.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body style=\"margin:0\"><map name=\"m\"><area shape=\"rect\" href=\"a.html\" coords=\"10,10,60,60\" alt=\"\">"
                "<area shape=\"poly\" href=\"b.html\" coords=\"100,10,180,10,180,80,150,80,150,40,100,40\" alt=\"\"></map>"
                "<img src=\"x.png\" usemap=\"#m\" width=\"200\" height=\"100\"></body></html>");
        f.close();
        QWebEngineView view;
        auto* page = new RecordingPage(&view);
        view.setPage(page);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
        page->load(QUrl::fromLocalFile(f.fileName()));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 20000);
        QVERIFY(loaded.at(0).at(0).toBool());
        QTRY_VERIFY(view.focusProxy());
        QElapsedTimer t; t.start();
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(30, 30));
        QTRY_COMPARE_WITH_TIMEOUT(page->followed.size(), 1, 10000);
        qDebug() << page->followed << t.elapsed();
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(120, 70)); // in the notch: outside
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(165, 70));
        QTRY_COMPARE_WITH_TIMEOUT(page->followed.size(), 2, 10000);
        qDebug() << page->followed << t.elapsed();
    }
};

PW_TEST_MAIN(tst_ExportInBrowser)
#include "tst_ExportInBrowser.moc"
