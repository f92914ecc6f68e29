// Showing an item in the file manager: over D-Bus when a FileManager1 service answers, else by opening
// the folder that holds it.
#include "platform/FileManager.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Stands in for the desktop's file manager on a private bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // URIs pile up over calls, so a second ShowItems for the same item would show as an extra
    // entry and fail the comparison.
    QStringList shown;
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
};

class tst_FileManager : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;
    // Run with --nofork, so this process is the bus itself and terminate() in cleanupTestCase ends
    // it.
    QProcess mDaemon;
    // Stays empty when dbus-daemon is not installed; the tests that need a bus skip on that.
    QString mAddress;

private Q_SLOTS:
    void initTestCase()
    {
        // A bus of our own with no activatable services, so no real file manager can start.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A missing daemon is no failure: mAddress stays empty, and noBusOpensTheFolder still
        // runs.
        if (daemon.isEmpty())
            return;
        QFile config(mDir.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // No service directory is listed, which leaves the bus nothing to activate. The own="*"
        // rule lets the fake claim the FileManager1 name, and unix:tmpdir leaves the socket's name
        // to the daemon, so the address has to be read from its output.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                     "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        // Closing flushes the buffered text, which must be on disk before the daemon reads it.
        config.close();
        mDaemon.start(daemon,
            { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                QStringLiteral("--nopidfile"), QStringLiteral("--print-address") });
        QVERIFY(mDaemon.waitForStarted());
        // Waits for a whole line; reading earlier could give an empty or cut-off address.
        QTRY_VERIFY(mDaemon.canReadLine());
        mAddress = QString::fromLocal8Bit(mDaemon.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        // Both connections are closed by the names given to connectToBus, before the daemon they
        // talk to is stopped.
        QDBusConnection::disconnectFromBus(QStringLiteral("fileManager"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        if (mDaemon.state() != QProcess::NotRunning) {
            mDaemon.terminate();
            mDaemon.waitForFinished();
        }
    }

    void noBusOpensTheFolder()
    {
        // Nothing listens at this path, so the connection object exists but is not connected.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/plotweave-test-bus"), QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        FileManager::showItem(mDir.filePath(QStringLiteral("sub/file.txt")), none);
        // Compared at once, without waiting: with no bus the folder has to be opened inside
        // showItem itself.
        QCOMPARE(TestSupport::desktop().openedUrls,
            QList<QUrl>({ QUrl::fromLocalFile(mDir.filePath(QStringLiteral("sub"))) }));
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }

    void noFileManagerOnTheBusOpensTheFolder()
    {
        if (mAddress.isEmpty())
            QSKIP("dbus-daemon is not installed");
        const QDBusConnection program = QDBusConnection::connectToBus(mAddress, QStringLiteral("program"));
        QVERIFY(program.isConnected());
        FileManager::showItem(mDir.filePath(QStringLiteral("file.txt")), program);
        // Polled, because the fallback may come only once the event loop has handled the bus's
        // error reply.
        QTRY_COMPARE(TestSupport::desktop().openedUrls, QList<QUrl>({ QUrl::fromLocalFile(mDir.path()) }));
    }

    void fileManagerShowsTheItem()
    {
        if (mAddress.isEmpty())
            QSKIP("dbus-daemon is not installed");
        QDBusConnection service = QDBusConnection::connectToBus(mAddress, QStringLiteral("fileManager"));
        FakeFileManager fake;
        // The object goes up before the name, so a caller that finds the name also finds ShowItems
        // behind it. The interface name comes from the class info of the fake.
        QVERIFY(service.registerObject(
            QStringLiteral("/org/freedesktop/FileManager1"), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        // A connection separate from the service's, so the call travels through the daemon as it
        // would between two programs.
        const QDBusConnection program = QDBusConnection::connectToBus(mAddress, QStringLiteral("program"));
        const QString path = mDir.filePath(QStringLiteral("Map with spaces.zplw"));
        FileManager::showItem(path, program);
        // The fake lives in this thread, so the waiting loop also delivers the incoming call to
        // its slot.
        QTRY_COMPARE(fake.shown, QStringList { QUrl::fromLocalFile(path).toString() });
        // A late fallback would come with the reply to ShowItems; a ping to the same peer is answered after
        // it, so once the ping is back that reply has been handled.
        QDBusPendingCall ping = program.asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        QTRY_VERIFY(ping.isFinished());
        QVERIFY(!ping.isError());
        // Runs whatever is still queued after the ping's reply, so a late fallback would already
        // be recorded below.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
        // The connection stays open until cleanupTestCase, so the name is given up here; otherwise
        // later calls on this bus would still find an owner for it.
        service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
};

PW_TEST_MAIN(tst_FileManager)
#include "tst_FileManager.moc"
