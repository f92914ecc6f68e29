// File > Open Recent: newest first, at most the maximum, listed files keep their place, vanished files
// leave at the next menu display, Clear Menu, and the list across a quit and a new start.
#include "DocFrameFixture.h"
#include "core/Preferences.h"
#include "core/Settings.h"
#include "core/TransportableArray.h"
#include "core/TransportableFolderItem.h"
#include "docframe/RecentFilesManager.h"
#include "docframe/RecentMenuItem.h"

// Drives the recent-files list through a test application and compares the names
// RecentFilesManager holds with the texts the FileOpenRecent submenu shows. Files are written
// under the paths of the current Session, and launch() has to run before the list or the menu is
// used. Entries come in through Add() or as a side effect of RestoreDocument(). An enabling pass
// of the MenuModel stands for the user opening the menu, and relaunch() carries the list through
// the preferences file into a second application.
class tst_OpenRecent : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<DocFrame::Session> mSession;

    // Writes a real file and returns its path. The file has to exist, because Add() ignores one
    // that does not.
    QString file(const QString& name) { return DocFrame::writeFile(mSession->path(name), "content"); }

    // Reads the manager's list and not the menu, so a test can see a vanished file that is still
    // listed before the next display.
    QStringList names() const
    {
        QStringList shown;
        for (const QFileInfo& f : RecentFilesManager::entries())
            shown << f.fileName();
        return shown;
    }
    // The texts the submenu shows, separator and Clear Menu included.
    static QStringList menuTexts()
    {
        QStringList texts;
        // Looked up on each call, because relaunch() brings a new menu bar and a kept pointer
        // would belong to the old one.
        MenuItem* menu = DocFrame::menuItem(QStringLiteral("FileOpenRecent"));
        for (int i = 0; i < menu->Count(); ++i)
            texts << menu->Item(i)->Text();
        return texts;
    }

    static TestApplication* launch()
    {
        auto app = std::make_unique<TestApplication>();
        // Taken before the move, since the unique_ptr gives the application away to the service.
        // The pointer returned to the tests is borrowed, and after relaunch() they must use the
        // new one.
        TestApplication* a = app.get();
        Service<MultipleDocumentApplication>::install(std::move(app));
        a->Start({});
        return a;
    }
    // Quit, then a new start with a new menu bar and the preferences read again from the file.
    TestApplication* relaunch(TestApplication* app)
    {
        // A refused quit ends here with a null pointer, which is why the callers check the result
        // with QVERIFY before they go on.
        if (!app->Quit())
            return nullptr;
        // Objects handed to deleteLater() would otherwise wait for an event loop. They are deleted
        // now, so that none of the old run lives on into the new start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocFrame::freshStart(true);
        return launch();
    }

protected:
    void initTest() override { mSession = std::make_unique<DocFrame::Session>(); }

    void cleanupTest() override { mSession.reset(); }

private Q_SLOTS:
    void elevenFilesKeepTheTenNewestNewestFirst()
    {
        TestApplication* app = launch();
        QStringList expected;
        // Prepending builds the expected order f11, f10, down to f1. With room for ten, the oldest
        // leaves, so removeLast() below takes f1 off and f2 ends the list.
        for (int i = 1; i <= 11; ++i) {
            const QString name = QStringLiteral("f%1.zplw").arg(i);
            app->RestoreDocument(QFileInfo(file(name)), false);
            expected.prepend(name);
        }
        expected.removeLast();
        QCOMPARE(names(), expected);
        // The ten files take the positions 0 to 9, so the separator and Clear Menu follow at 10
        // and 11.
        QCOMPARE(menuTexts().mid(10), QStringList({ QStringLiteral("-"), QStringLiteral("Clear Menu") }));
        QCOMPARE(Settings::MaxRecentFiles.value(), 10);

        // Opening a listed file (closed meanwhile) does not move it.
        for (const QPointer<TestDocWindow>& w : app->made)
            if (w && w->File().fileName() == QStringLiteral("f5.zplw"))
                w->close();
        // f5 stands at index 6, with f11 at index 0, so a move to the front would show up as a
        // different order.
        app->RestoreDocument(QFileInfo(mSession->path(QStringLiteral("f5.zplw"))), false);
        QCOMPARE(names(), expected);
    }

    void choosingAnEntryOpensItsFile()
    {
        TestApplication* app = launch();
        const QString a = file(QStringLiteral("a.zplw"));
        // Added directly, so that no window has been opened for this file before the menu choice.
        RecentFilesManager::Add(QFileInfo(a));
        // The count is compared with its earlier value, so the test does not depend on how many
        // windows the start itself made.
        const int before = app->made.size();
        Service<MenuModel>::get().dispatch(DocFrame::menuItem(QStringLiteral("FileOpenRecent"))->Item(0));
        QCOMPARE(app->made.size(), before + 1);
        QCOMPARE(app->last()->File().absoluteFilePath(), a);
        // Opening the file from the list must not list it a second time.
        QCOMPARE(names(), QStringList { QStringLiteral("a.zplw") });
    }

    void aVanishedFileLeavesAtTheNextDisplay()
    {
        launch();
        const QString a = file(QStringLiteral("a.zplw"));
        const QString b = file(QStringLiteral("b.zplw"));
        RecentFilesManager::Add(QFileInfo(a));
        RecentFilesManager::Add(QFileInfo(b));
        QFile::remove(a);
        // Deleting the file alone changes nothing: both names stay until the enabling pass below
        // drops a.zplw.
        QCOMPARE(names().size(), 2);
        Service<MenuModel>::get().runEnablingPass();
        QCOMPARE(names(), QStringList { QStringLiteral("b.zplw") });
        QVERIFY(DocFrame::menuItem(QStringLiteral("FileOpenRecent"))->Item(0)->Enabled());
        // A file that does not exist is never added.
        RecentFilesManager::Add(QFileInfo(a));
        QCOMPARE(names(), QStringList { QStringLiteral("b.zplw") });
    }

    void quitAndRelaunchRestoresTheListInOrderWithoutDeletedFiles()
    {
        TestApplication* app = launch();
        for (const char* name : { "a.zplw", "b.zplw", "c.zplw" })
            RecentFilesManager::Add(QFileInfo(file(QString::fromLatin1(name))));
        // The files were added as a, b, c, so the newest, c, comes first. The same order is
        // expected after the relaunch, where a restore that put each stored item in front of the
        // last would turn the list round.
        QCOMPARE(
            names(), QStringList({ QStringLiteral("c.zplw"), QStringLiteral("b.zplw"), QStringLiteral("a.zplw") }));
        app = relaunch(app);
        QVERIFY(app);
        QCOMPARE(
            names(), QStringList({ QStringLiteral("c.zplw"), QStringLiteral("b.zplw"), QStringLiteral("a.zplw") }));
        // The setting hands out a base pointer. The casts here and below check the kind of the
        // stored array and of its items, and the search in the preferences file shows that the
        // entries really were written as files.
        auto stored = std::dynamic_pointer_cast<TransportableArray>(Settings::RecentItems.value());
        QVERIFY(stored);
        QCOMPARE(stored->Count(), 3);
        QVERIFY(std::dynamic_pointer_cast<TransportableFolderItem>(stored->Item(0)));
        QVERIFY(DocFrame::readAll(DocFrame::preferencesPath()).contains("<file>"));

        // The file goes after the start that listed it, so its entry has to be dropped somewhere
        // between the quit and the end of the next start.
        QFile::remove(mSession->path(QStringLiteral("b.zplw")));
        app = relaunch(app);
        QVERIFY(app);
        QCOMPARE(names(), QStringList({ QStringLiteral("c.zplw"), QStringLiteral("a.zplw") }));
    }

    void clearMenuThenQuitStoresAnEmptyList()
    {
        TestApplication* app = launch();
        RecentFilesManager::Add(QFileInfo(file(QStringLiteral("a.zplw"))));
        RecentFilesManager::Add(QFileInfo(file(QStringLiteral("b.zplw"))));
        Service<MenuModel>::get().dispatch(DocFrame::menuItem(QStringLiteral("OpenRecentClearMenu")));
        QVERIFY(names().isEmpty());
        // Separator and Clear Menu stay when the list is empty, and the file entries are gone
        // without a further enabling pass.
        QCOMPARE(menuTexts(), QStringList({ QStringLiteral("-"), QStringLiteral("Clear Menu") }));
        // Only a second start can show that the empty list was stored too, and that the two old
        // entries do not come back from the file.
        app = relaunch(app);
        QVERIFY(app);
        QVERIFY(names().isEmpty());
    }

    void theMaximumFromThePreferences_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("used");
        // -999 is a marker for this test: the function below then leaves the setting untouched, so
        // the default counts. Zero and negative values fall back to 10 as well and are not raised
        // to 1.
        QTest::newRow("missing") << -999 << 10;
        QTest::newRow("zero") << 0 << 10;
        QTest::newRow("negative") << -3 << 10;
        QTest::newRow("three") << 3 << 3;
    }
    void theMaximumFromThePreferences()
    {
        QFETCH(int, stored);
        QFETCH(int, used);
        launch();
        if (stored != -999)
            Settings::MaxRecentFiles.set(stored);
        // Twelve files are more than the largest limit in the table, 10, so the length of the list
        // shows the limit and not the number of files.
        for (int i = 0; i < 12; ++i)
            RecentFilesManager::Add(QFileInfo(file(QStringLiteral("f%1.zplw").arg(i))));
        QCOMPARE(names().size(), used);
        QCOMPARE(RecentFilesManager::MaximumRecentFiles(), used);
    }

    void aLoweredMaximumTrimsOneEntryPerAddition()
    {
        launch();
        for (int i = 0; i < 5; ++i)
            RecentFilesManager::Add(QFileInfo(file(QStringLiteral("f%1.zplw").arg(i))));
        // Lowering the limit does not shorten the list by itself. The addition below makes six
        // entries of the five and takes one off, so five remain although the maximum is 2.
        Settings::MaxRecentFiles.set(2);
        RecentFilesManager::Add(QFileInfo(file(QStringLiteral("new.zplw"))));
        QCOMPARE(names().size(), 5);
    }

    void tenThousandStoredEntriesRestoreOnlyTheMaximum()
    {
        // A hand-made list: 10,000 entries of files that exist, under the default maximum of 10.
        QStringList made;
        // A hundred real files are enough, because the loop below reuses them in turn: the entries
        // 0, 100 and 200 are all f0.zplw. The first ten stored entries, f0 to f9, are all
        // different.
        for (int i = 0; i < 100; ++i)
            made << file(QStringLiteral("f%1.zplw").arg(i));
        auto stored = std::make_shared<TransportableArray>();
        for (int i = 0; i < 10000; ++i)
            stored->Append(std::make_shared<TransportableFolderItem>(QFileInfo(made.at(i % made.size()))));
        Settings::RecentItems.set(stored);
        // The list must be in the file before freshStart() reads the preferences again, and
        // launch() may come only after that, or the start would not see the long list.
        Preferences::Save();
        DocFrame::freshStart(true);

        TestApplication* app = launch();
        QStringList expected;
        // The stored order is kept, so f0 comes first here, unlike in the tests that add the files
        // one by one.
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("f%1.zplw").arg(i);
        QCOMPARE(names(), expected);
        // Ten files plus the separator and Clear Menu.
        QCOMPARE(menuTexts().size(), 12);
        app = relaunch(app);
        QVERIFY(app);
        auto written = std::dynamic_pointer_cast<TransportableArray>(Settings::RecentItems.value());
        QVERIFY(written);
        QCOMPARE(written->Count(), 10);
        // The quit writes the shortened list back, so the other 9,990 entries are gone from the
        // file as well.
        QVERIFY(DocFrame::readAll(DocFrame::preferencesPath()).count("<file>") == 10);
        QCOMPARE(names(), expected);
    }

    void aHandEditedMaximumIsBounded()
    {
        launch();
        Settings::MaxRecentFiles.set(1000000);
        // A value above the upper bound is cut to 100 and does not fall back to the default of 10.
        QCOMPARE(RecentFilesManager::MaximumRecentFiles(), 100);
    }

    void namesAreShownAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Harbour plan.zplw") << QStringLiteral("Harbour plan.zplw");
        // U+202E makes the text after it run from right to left, so "gpj.exe.zplw" would look like
        // "wlpz.exe.jpg". Such characters appear as their code in the menu.
        QTest::newRow("right-to-left override")
            << QStringLiteral("rtl\u202Egpj.exe.zplw") << QStringLiteral("rtl<U+202E>gpj.exe.zplw");
        QTest::newRow("isolate and mark")
            << QStringLiteral("a\u2067b\u200Fc.zplw") << QStringLiteral("a<U+2067>b<U+200F>c.zplw");
        QTest::newRow("line end and tab")
            << QStringLiteral("two\nlines\t.zplw") << QStringLiteral("two<U+000A>lines<U+0009>.zplw");
        QTest::newRow("C1 control") << QStringLiteral("x\u0085y.zplw") << QStringLiteral("x<U+0085>y.zplw");
        QTest::newRow("letters beyond ASCII stay")
            << QStringLiteral("Caf\u00e9 \u05e9\u05dc\u05d5\u05dd \U0001F600.zplw")
            << QStringLiteral("Caf\u00e9 \u05e9\u05dc\u05d5\u05dd \U0001F600.zplw");
        // A long text keeps its first 29 and last 29 characters with an ellipsis between them.
        // Here that is A and 28 b, then 23 b and the six characters of "Z.zplw", 59 in all.
        QTest::newRow("long: shortened in the middle")
            << QStringLiteral("A") + QString(100, u'b') + QStringLiteral("Z.zplw")
            << QStringLiteral("A") + QString(28, u'b') + QStringLiteral("\u2026") + QString(23, u'b')
                + QStringLiteral("Z.zplw");
        // The code <U+202E> would begin at index 27, so a cut after 29 characters would leave "<U"
        // behind. The whole code goes instead, and 27 + 1 + 29 = 57 characters remain.
        QTest::newRow("long: a shown code is never cut")
            << QString(27, u'a') + QStringLiteral("\u202E") + QString(60, u'c') + QStringLiteral(".zplw")
            << QString(27, u'a') + QStringLiteral("\u2026") + QString(24, u'c') + QStringLiteral(".zplw");
        // The emoji takes two UTF-16 units at the indexes 28 and 29. A cut after 29 would split
        // them, so both go and 58 characters remain.
        QTest::newRow("long: a pair of surrogates is never cut")
            << QString(28, u'a') + QStringLiteral("\U0001F600") + QString(60, u'c') + QStringLiteral(".zplw")
            << QString(28, u'a') + QStringLiteral("\u2026") + QString(24, u'c') + QStringLiteral(".zplw");
    }
    void namesAreShownAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        launch();
        const QString path = file(name);
        // Makes sure that the file system took the unusual name, since Add() would otherwise skip
        // the file and the menu check would fail for another reason.
        QVERIFY(QFileInfo::exists(path));
        RecentFilesManager::Add(QFileInfo(path));
        QCOMPARE(menuTexts().first(), shown);
        QVERIFY(menuTexts().first().size() <= 60);
        // The entry still opens the file of that very name.
        QCOMPARE(RecentFilesManager::entries().first().fileName(), name);
    }

    void aSecondNameForAListedFileIsTheListedFile()
    {
        launch();
        const QString a = file(QStringLiteral("a.zplw"));
        // The link gives the same file a second name. Adding it must neither make a new entry nor
        // change the name a.zplw that is already listed.
        QVERIFY(QFile::link(a, mSession->path(QStringLiteral("other.zplw"))));
        RecentFilesManager::Add(QFileInfo(a));
        RecentFilesManager::Add(QFileInfo(mSession->path(QStringLiteral("other.zplw"))));
        // Names differing by case are two files here.
        RecentFilesManager::Add(QFileInfo(file(QStringLiteral("A.zplw"))));
        // This needs a file system that tells a.zplw from A.zplw. On one that does not, the second
        // write would land in the first file.
        QCOMPARE(names(), QStringList({ QStringLiteral("A.zplw"), QStringLiteral("a.zplw") }));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
PW_TEST_MAIN(tst_OpenRecent)
#include "tst_OpenRecent.moc"
