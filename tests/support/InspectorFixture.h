// Inspector tests: the inspector's floating windows installed, so the document windows reach the real
// inspector (the program adds the media browser, a floor up), and map windows holding named rectangles.
#pragma once

#include "canvas/DrawingCanvas.h"
#include "controls/tabs/Tabs.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Services.h"
#include "inspector/InspectorFloatingWindows.h"
#include "inspector/WNDInspector.h"
#include "support/CanvasTestWindow.h"
#include "support/DrawWindowFixture.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <vector>

namespace TestSupport {

class InspectorFixture {
public:
    DrawWindowLog log; // tips shown
    std::vector<QPointer<WNDDrawWindow>> windows;

    void start()
    {
        installDrawWindowTestServices(log);
        Service<FloatingWindows>::install(std::make_unique<InspectorFloatingWindows>());
    }

    void end()
    {
        delete WNDInspector::existing();
        for (QPointer<WNDDrawWindow>& window : windows)
            delete window;
        windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetDrawWindowServices();
    }

    // A click on the tab at that index of the inspector's strip.
    static void clickTab(WNDInspector* inspector, int index)
    {
        QTest::mouseClick(inspector->Tabs1, Qt::LeftButton, {}, QPoint(40 + 80 * index, 12));
    }

    // A shown map window with a background picture and the named rectangles, clean and with an empty undo stack.
    WNDDrawWindow* newMap(const QStringList& shapes = { "A", "B" }, const QString& name = QStringLiteral("Map 1"))
    {
        WNDDrawWindow* window = newShownWindow(name);
        windows.push_back(window);
        giveMapPicture(*window);
        for (int i = 0; i < shapes.size(); ++i) {
            auto shape = rectangle(shapes[i], QRect(10 + 60 * i, 10, 50, 40));
            window->canvas()->appendShape(shape);
            Q_EMIT window->canvas()->ShapeAdded(shape);
        }
        window->uMgr()->Reset();
        window->setModified(false);
        return window;
    }

    // Tools > Show Inspector Window, as the document window carries it out.
    static WNDInspector* showInspector(WNDDrawWindow* window)
    {
        WNDInspector* inspector = WNDInspector::instance();
        inspector->SetOwner(window);
        inspector->LoadShape(window->canvas()->GetSelectedShape());
        // In front, as after the user's click, so its fields take the focus.
        inspector->activateWindow();
        // A tool window counts as active at once (it shares the activation of the window it stands over): wait
        // for the application's own active window instead.
        if (!QTest::qWaitFor([inspector] { return QApplication::activeWindow() == inspector; }))
            qWarning("the inspector did not become active");
        return inspector;
    }

    // Types at the end of the field as a user does (each key a key press); the edit timer is left running.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(
            field, Qt::Key_End, qobject_cast<QPlainTextEdit*>(field) ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(field, text);
    }
    static void replaceText(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // A picture of that colour dropped onto a picture well, as from another program.
    static void dropPicture(QWidget* well, const QColor& color)
    {
        QImage image(6, 3, QImage::Format_RGB32);
        image.fill(color);
        QMimeData mime;
        mime.setImageData(image);
        QDragEnterEvent enter(QPoint(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &drop);
    }

    // The edit timer's period passing without a key: it fires if it runs.
    static void pause(WNDInspector*) { timers().advance(WNDInspector::kEditDelayMs); }
};

// The base of inspector test classes: the fixture started before each test function and ended after it.
class InspectorTest : public TestCase {
protected:
    InspectorFixture fixture;

    void initTest() override { fixture.start(); }
    void cleanupTest() override { fixture.end(); }
};

// An inspector test about one map window and the inspector bound to it, forgotten after each test function.
class InspectorMapTest : public InspectorTest {
protected:
    WNDDrawWindow* window = nullptr;
    WNDInspector* inspector = nullptr;

    void cleanupTest() override
    {
        InspectorTest::cleanupTest();
        window = nullptr;
        inspector = nullptr;
    }
};

}
