// Every reveal of the program goes one way: a missing file answers False and asks nothing of the file
// manager; an existing one is shown once, by its path.
#include "core/FileCommands.h"
#include "framework/Services.h"
#include "mapio/PageRevealer.h"
#include "platform/FileManager.h"
#include "platform/macos/AppleEventMaster.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

// Stands in for the desktop's file manager and notes the paths it is asked to show, so no window
// opens.
class RecordingFileManager final : public FileManagerService {
public:
    // Borrowed from the test and not owned; the list has to outlive the installed service.
    QStringList* shown;
    explicit RecordingFileManager(QStringList* list)
        : shown(list)
    {
    }
    void showItem(const QString& path) override { *shown << path; }
};

}

// Calls the three ways to reveal a file and reads from one shared list what reached the file
// manager. initTest empties that list and installs a new recorder, so each test counts from zero.
class tst_Reveals : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;
    QStringList mShown;

protected:
    void initTest() override
    {
        mShown.clear();
        Service<FileManagerService>::install(std::make_unique<RecordingFileManager>(&mShown));
    }

private Q_SLOTS:
    void aMissingFileSendsNothing()
    {
        // An item without any path has to be refused just like a path whose file is gone.
        QVERIFY(!AppleEventMaster::AE_DoRevealFile(QFileInfo()));
        QVERIFY(!AppleEventMaster::AE_DoRevealFile(QFileInfo(mDir.filePath(QStringLiteral("deleted.html")))));
        QVERIFY(!Service<PageRevealer>::get().reveal(QFileInfo(mDir.filePath(QStringLiteral("deleted.html")))));
        // No answer is checked for this call, so the empty list below is the proof that nothing
        // was sent.
        FileCommands::RevealInFinder(QFileInfo(mDir.filePath(QStringLiteral("deleted.html"))));
        QVERIFY(mShown.isEmpty());
        // Rules out a detour in which the desktop is asked to open the missing file instead.
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
    }

    void anExistingFileIsShownOnceByPath()
    {
        const QString path = mDir.filePath(QStringLiteral("index.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(AppleEventMaster::AE_DoRevealFile(QFileInfo(path)));
        QCOMPARE(mShown, QStringList { path });
        QVERIFY(Service<PageRevealer>::get().reveal(QFileInfo(path)));
        FileCommands::RevealInFinder(QFileInfo(path));
        // One entry was there already; the two further calls add one each, so a fourth entry would
        // mean a file shown twice.
        QCOMPARE(mShown, QStringList({ path, path, path }));
    }
};

PW_TEST_MAIN(tst_Reveals)
#include "tst_Reveals.moc"
