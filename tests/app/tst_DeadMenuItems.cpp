// No menu item that does nothing: in each context the program meets (a map in front, with or without a
// selected shape; About or Preferences in front), every item left enabled after the enabling pass is carried
// out by its own class or by a handler of its name, and the commands this platform has no use for (Find,
// Spelling, Special Characters) are disabled with their submenus, so neither a click nor a shortcut is lost.
#include "AppFixture.h"

#include "canvas/DrawingCanvas.h"
#include "docwindow/WNDDrawWindow.h"
#include "feedback/AboutWindow.h"
#include "framework/MenuModel.h"
#include "framework/MenuWindow.h"
#include "support/MenuTesting.h"
#include "support/Shapes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

MenuModel& menus()
{
    return Service<MenuModel>::get();
}

void collect(MenuItem& item, QList<MenuItem*>& into)
{
    for (int i = 0; i < item.Count(); ++i) {
        into << item.Item(i);
        collect(*item.Item(i), into);
    }
}

bool handled(const QString& name)
{
    auto* front = dynamic_cast<MenuWindow*>(menus().frontWindow());
    return menus().applicationHandlers().hasHandler(name) || (front && front->menuHandlers().hasHandler(name));
}

}

class tst_DeadMenuItems : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { f.setUp(); }
    void cleanupTest() override
    {
        delete AboutWindow::instance();
        f.tearDown();
    }

private:
    AppFixture f;
    QPointer<WNDDrawWindow> map;

    // Puts the context's window in front; the map stays open behind the others.
    void enter(const QString& context)
    {
        f.app->Start({});
        map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().value(0));
        QVERIFY(map);
        QVERIFY(showActive(map));
        if (context == QLatin1String("map, shape selected")) {
            map->canvas()->appendShape(TestSupport::rectangle(QStringLiteral("A"), QRect(10, 10, 50, 40)));
            map->canvas()->SelectShape(0);
        } else if (context == QLatin1String("about")) {
            AboutWindow::instance()->Show(false);
            QVERIFY(showActive(AboutWindow::instance()));
        } else if (context == QLatin1String("preferences")) {
            QVERIFY(showActive(WNDPreferences::instance()));
        }
    }

private Q_SLOTS:
    void everyEnabledItemIsCarriedOut_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("enabled"); // a few that must stay
        QTest::addColumn<QStringList>("disabled"); // a few that must go
        const QStringList dead { "FindFind", "FindFindAgain", "FindFindPrevious", "EditFind", "SpellingSpelling",
            "SpellingCheckSpelling", "SpellingCheckSpellingAsYouType", "EditSpelling", "EditSpecialCharacters" };
        QTest::newRow("map") << "map"
                             << QStringList { "FileNew", "FileClose", "EditPaste", "ViewZoomIn", "ViewZoom",
                                    "ToolsShowInspectorWindow", "HelpAbout", "FileQuit" }
                             << dead + QStringList { "EditCopy", "EditCut" };
        QTest::newRow("map, shape selected")
            << "map, shape selected" << QStringList { "EditCopy", "EditCut", "EditClear", "ShowNormal" } << dead;
        // Cut, Copy and Paste have no handler outside a map: a click on them would be lost.
        QTest::newRow("about") << "about" << QStringList { "FileNew", "FileClose", "EditPreferences" }
                               << dead + QStringList { "EditCut", "EditCopy", "EditPaste", "ViewZoomIn", "FileExport" };
        QTest::newRow("preferences") << "preferences" << QStringList { "FileOPen", "FileClose", "HelpAbout" }
                                     << dead + QStringList { "EditPaste", "ToolsShowInspectorWindow" };
    }
    void everyEnabledItemIsCarriedOut()
    {
        QFETCH(QString, context);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        enter(context);
        // The pass the Edit menu runs when it opens.
        QMenu* edit = menus().Child(QStringLiteral("EditMenu"))->menu();
        QMetaObject::invokeMethod(edit, "aboutToShow");

        QList<MenuItem*> items;
        collect(menus().bar(), items);
        QStringList lost;
        for (MenuItem* item : std::as_const(items)) {
            if (item->isSeparator() || item->Count() > 0 || item->Parent() == &menus().bar() || !item->Enabled())
                continue;
            if (!item->hasOwnAction() && !handled(item->Name()))
                lost << item->Name();
        }
        QCOMPARE(lost, QStringList());
        for (const QString& name : enabled)
            QVERIFY2(menus().Child(name)->Enabled(), qPrintable(name));
        for (const QString& name : disabled) {
            QVERIFY2(!menus().Child(name)->Enabled(), qPrintable(name));
            QVERIFY2(!menus().Child(name)->action()->isEnabled(), qPrintable(name));
        }
    }

    void ctrlFIsNoLongerSwallowed()
    {
        enter(QStringLiteral("map"));
        QAction* find = menus().Child(QStringLiteral("FindFind"))->action();
        QSignalSpy triggered(find, &QAction::triggered);
        map->canvas()->setFocus();
        QTest::keyClick(map->canvas(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 0);
        QVERIFY(!find->isEnabled());
        QVERIFY(!menus().Child(QStringLiteral("EditFind"))->action()->isEnabled());
    }
};

PW_TEST_MAIN(tst_DeadMenuItems)
#include "tst_DeadMenuItems.moc"
