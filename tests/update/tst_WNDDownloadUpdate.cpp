// The download window against a local https server: a verified zip is unpacked beside the download and the
// archive goes to the (sandboxed) trash; every failure shows a message and leaves nothing unpacked, no
// partly received file and no child process.
#include "platform/Trash.h"
#include "support/Fakes.h"
#include "support/PrivateHome.h"
#include "support/TestMain.h"
#include "update/UpdateTestSupport.h"
#include "update/WNDDownloadUpdate.h"
#include "update/ZipUnpacker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using UpdateTest::Response;
using UpdateTest::TinyZip;

namespace {

// The archive most tests of a successful download serve: a folder entry, a plain file with the
// default mode and an executable one. The modes are full Unix modes with the type bits in front,
// so 040755 is a folder and 0100755 a regular file. Callers keep the returned bytes, so that the
// digest they pass belongs to the very body the server sends.
QByteArray goodZip()
{
    TinyZip zip;
    zip.add("Plotweave/", "", 040755);
    zip.add("Plotweave/readme.txt", "new readme");
    zip.add("Plotweave/bin/tool", "#!/bin/sh\n", 0100755);
    return zip.bytes();
}

// Gives lower-case hex, as toHex() does. A test that wants the other case has to convert it.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A file that can't be opened gives "<missing>" rather than an empty text, so a failed comparison
// tells an absent file from an empty one.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// The processes whose parent is this test.
QList<qint64> childProcesses()
{
    QList<qint64> children;
    const QString self = QString::number(::getpid());
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Only the entries of /proc with a number for a name are processes.
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        // A process may end between the listing and this open, so a stat file that is gone is
        // skipped and not treated as an error.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The second field is the program name in parentheses, which may itself hold spaces and
        // parentheses, so the split starts after the last one. "42 (my sh) S 17 ..." leaves "S 17
        // ...", where field 0 is the state and field 1 the parent's id. A child that has ended but
        // was not waited for is still listed, so an empty result also means that every child was
        // reaped.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1) == self.toLatin1())
            children.append(pid);
    }
    return children;
}

// The texts from here to kInsecure are main messages, compared with messageTexts(). They are
// compared whole, so a change of wording in the window has to be made here too.
const QString kNotVerified = QStringLiteral("The downloaded file could not be verified, so it was not opened.");
const QString kUnpackFailed = QStringLiteral("The update could not be unpacked. The downloaded archive has been kept.");
const QString kFailed = QStringLiteral("The update could not be downloaded. Please try again later.");
// The two carriage returns are part of the expected text and separate the heading from the
// explanation within one message.
const QString kTimedOut = QStringLiteral(
    "The operation has timed out\r\rThe file could not be downloaded because the operation timed out. The file may "
    "have been moved or temporarily unavailable. Please try again later.");
const QString kCancelled = QStringLiteral("The update was cancelled.");
const QString kInsecure
    = QStringLiteral("The update was not downloaded because its address is not a secure (https) address.");
// From here on the texts are explanations, compared with the explanation field of the first
// message.
const QString kMismatch
    = QStringLiteral("Its SHA-256 digest is not the one the update's description gives, so it has been deleted.");
const QString kNoDigest
    = QStringLiteral("The update's description gives no SHA-256 digest to check it against, so it has been deleted.");
const QString kUnsafe = QStringLiteral("The archive holds entries that would be written outside its folder, or links.");
const QString kNotAnArchive = QStringLiteral("The file is not a readable zip archive.");
const QString kIncomplete = QStringLiteral("The file arrived incomplete.");

// The mode bits of the item itself (a link is not followed).
mode_t modeOf(const QString& path)
{
    struct stat info { };
    // The mask keeps the setuid, setgid and sticky bits as well as the permissions, so a setuid
    // bit that survived unpacking would show. The value for a failed lstat has bits outside 07777
    // and so can't equal a real mode.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : mode_t(-1);
}

}

// The transfer tests share one pattern: queue replies on a local server, point the settings at
// mDownloads, call GetFile with an address and a digest, and wait until existing() returns null.
// The window closing itself is the sign that the run is over, whether it succeeded or failed, so
// messages, folders, trash and child processes are looked at only after that. The last tests call
// single functions of the window and of ZipUnpacker without a server.
class TestWNDDownloadUpdate : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // The download folder is made inside the private home, so the home has to exist first.
        mHost = &UpdateTest::startTest();
        mHome = std::make_unique<PrivateHome>();
        mDownloads = std::make_unique<QTemporaryDir>(mHome->filePath("Downloads-XXXXXX"));
    }
    void cleanupTest() override
    {
        // finishTest runs while the folders are still there. They then go in the reverse order of
        // their making, because mDownloads lies within mHome.
        QVERIFY(UpdateTest::finishTest());
        mDownloads.reset();
        mHome.reset();
    }

private Q_SLOTS:
    void verifiedZipIsUnpackedBesideTheDownload()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray zip = goodZip();
        server.enqueue(200, zip);
        UpdateTest::installSettings(mDownloads->path());
        const QDir downloads(mDownloads->path());
        // Older files of an earlier update are replaced without a question.
        QVERIFY(downloads.mkpath("Plotweave Download/Plotweave"));
        QFile old(downloads.filePath("Plotweave Download/Plotweave/readme.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old readme") > 0);
        old.close();
        // The trash already holds an archive of that name from an earlier update.
        QFile earlier(downloads.filePath("Plotweave Download.zip"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") > 0);
        earlier.close();
        QVERIFY(Trash::moveToTrash(earlier.fileName()));

        // sha256() gives lower case, so the upper-case digest here shows that the comparison must
        // ignore case.
        WNDDownloadUpdate::instance()->GetFile(server.url("/files/update.zip").toString(), sha256(zip).toUpper());
        QTRY_VERIFY(!WNDDownloadUpdate::existing());

        // On a failure this prints the first message and its explanation, which tell why the
        // update stopped. value(0) gives an empty entry when there is none.
        QVERIFY2(TestSupport::dialogs().messages.isEmpty(),
            qPrintable(TestSupport::dialogs().messageTexts().value(0) + " / "
                + TestSupport::dialogs().messages.value(0).explanation));
        QCOMPARE(readAll(downloads.filePath("Plotweave Download/Plotweave/readme.txt")), QStringLiteral("new readme"));
        QCOMPARE(readAll(downloads.filePath("Plotweave Download/Plotweave/bin/tool")), QStringLiteral("#!/bin/sh\n"));
        // Hidden entries are listed too, so a partial file under a dotted name would be noticed.
        // The archive itself must have left the folder.
        QCOMPARE(downloads.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { "Plotweave Download" });
        const QStringList trashed = QDir(Trash::homeTrashFolder() + "/files").entryList(QDir::Files);
        // One is the earlier archive and one the new one. Both had the same name, so the second
        // must have been given another name instead of replacing the first.
        QCOMPARE(trashed.size(), 2);
        QVERIFY(trashed.contains("Plotweave Download.zip"));
        QCOMPARE(mHost->revealed, QStringList { downloads.filePath("Plotweave Download") });
        QVERIFY(childProcesses().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<Response>("reply");
        QTest::addColumn<QString>("digest"); // "ok": the served body's
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why"); // the explanation
        QTest::addColumn<QStringList>("left"); // what stays in the download folder

        const QStringList nothing;
        const QStringList archive { "Plotweave Download.zip" };
        // Sends the body with the given trouble on the way; the status stays 200, so only the
        // transfer itself is at fault.
        auto troubled = [](const QByteArray& body, Response::Trouble trouble) {
            Response response { 200, body };
            response.trouble = trouble;
            return response;
        };
        // The harmless entry comes first, so an unpacker that checks names only as it goes would
        // already have written fine.txt when it meets the bad one. Mode 0120777 marks a symbolic
        // link, whose content is the path it points to.
        auto zipOf = [](const QByteArray& name, quint32 mode = 0100644) {
            TinyZip zip;
            zip.add("fine.txt", "fine");
            zip.add(name, mode == 0120777 ? "/etc/passwd" : "evil", mode);
            return zip.bytes();
        };
        // A file that fails its digest is deleted, never shown.
        QTest::newRow("digest mismatch")
            << Response { 200, goodZip() } << "00" << false << kNotVerified << kMismatch << nothing;
        QTest::newRow("no digest")
            << Response { 200, goodZip() } << "" << false << kNotVerified << kNoDigest << nothing;
        QTest::newRow("../ entry")
            << Response { 200, zipOf("../evil.txt") } << "ok" << false << kUnpackFailed << kUnsafe << archive;
        QTest::newRow("nested .. entry")
            << Response { 200, zipOf("a/../../evil.txt") } << "ok" << false << kUnpackFailed << kUnsafe << archive;
        QTest::newRow("absolute entry")
            << Response { 200, zipOf("/tmp/evil.txt") } << "ok" << false << kUnpackFailed << kUnsafe << archive;
        QTest::newRow("symlink entry")
            << Response { 200, zipOf("link", 0120777) } << "ok" << false << kUnpackFailed << kUnsafe << archive;
        // The body starts with the signature of a zip entry, so looking at the first bytes alone
        // would take it for an archive. Its digest is right, which lets it get as far as
        // unpacking.
        QTest::newRow("corrupt zip") << Response { 200, "PK\x03\x04 this is no archive" } << "ok" << false
                                     << kUnpackFailed << kNotAnArchive << archive;
        QTest::newRow("404") << Response { 404, "not found" } << "ok" << false << kFailed
                             << "The server answered with status 404." << nothing;
        // The body is a good zip with a matching digest, so the status alone must make this fail.
        QTest::newRow("500") << Response { 500, goodZip() } << "ok" << false << kFailed
                             << "The server answered with status 500." << nothing;
        // Told in its own words, not as a socket error number.
        QTest::newRow("body shorter than announced")
            << troubled(goodZip(), Response::ShortBody) << "ok" << false << kFailed << kIncomplete << nothing;
        // The last value sets neverAnswer, which makes failures() move the clock on.
        QTest::newRow("silent server") << Response { 200, "", {}, true } << "ok" << false << kTimedOut << "" << nothing;
        // Half of the body arrives and then nothing more, so the transfer is under way and can't
        // finish before Cancel is clicked.
        QTest::newRow("cancel mid-transfer") << troubled(QByteArray(200000, 'x'), Response::HalfBodyThenSilent) << "ok"
                                             << true << kCancelled << "" << nothing;
    }
    void failures()
    {
        QFETCH(Response, reply);
        QFETCH(QString, digest);
        QFETCH(bool, cancel);
        TestHttpsServer server;
        server.installAsMakerSite();
        // Qt asks once more when a fresh connection closes without a reply.
        server.enqueue(reply);
        server.enqueue(reply);
        UpdateTest::installSettings(mDownloads->path()).inactivityLimitMs = 2000;
        // "ok" stands for the digest of the served body, so these rows get past the digest check
        // and fail for their own reason.
        if (digest == "ok")
            digest = sha256(reply.body);

        // The window may go away while the event loop runs. The QPointer then turns null instead
        // of pointing at a deleted window.
        QPointer<WNDDownloadUpdate> window = WNDDownloadUpdate::instance();
        // The spy has to be in place before GetFile, or it could miss the connection being made.
        QSignalSpy connected(window->findChild<TimeOutSocket*>(), &TimeOutSocket::Connected);
        window->GetFile(server.url("/files/update.zip").toString(), digest);
        if (reply.neverAnswer) {
            // The silent server is left to the inactivity limit.
            QTRY_COMPARE(connected.size(), 1);
            // The clock moves on only once the connection stands, so the inactivity limit is what
            // runs out and not the limit for connecting. The step equals the limit set above.
            TestSupport::timers().advance(2000);
        }
        if (cancel) {
            QPointer<QLabel> progress = window->findChild<QLabel*>("txtTransfer");
            // The label keeps its pattern text until the first progress report, so a changed text
            // means that data has arrived. The wait also ends when the label is gone, and the next
            // check then shows the messages that explain why.
            QTRY_VERIFY(!progress || progress->text() != "^0 of ^1");
            QVERIFY2(window, qPrintable(TestSupport::dialogs().messageTexts().join('|')));
            QTest::mouseClick(window->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
        }
        QTRY_VERIFY(!WNDDownloadUpdate::existing());

        QFETCH(QString, message);
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { message });
        QTEST(TestSupport::dialogs().messages.value(0).explanation, "why");
        QFETCH(QStringList, left);
        QCOMPARE(QDir(mDownloads->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), left);
        // From the unpack folder "../evil.txt" leads into the download folder, which the listing
        // above covers. From the download folder it would lead here, into the private home.
        // "a/../../evil.txt" climbs just as far.
        QVERIFY(!QFile::exists(mHome->filePath("evil.txt")));
        QVERIFY(!QFile::exists("/tmp/evil.txt"));
        // An archive that could not be unpacked stays in the download folder, so neither the trash
        // nor the file manager may see it.
        QVERIFY(QDir(Trash::homeTrashFolder() + "/files").isEmpty());
        QVERIFY(mHost->revealed.isEmpty());
        QVERIFY(childProcesses().isEmpty());
    }

    void sizeLimits_data()
    {
        QTest::addColumn<Response>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QStringList>("left");
        TinyZip bomb;
        bomb.add("Plotweave/big.txt", QByteArray(5000, 'z'));
        Response unannounced { 200, QByteArray(5000, 'x') };
        // With no length announced, the limit can be noticed only by counting the bytes as they
        // arrive.
        unannounced.trouble = Response::NoLength;
        const QString tooLarge = QStringLiteral("The file is larger than the 2 K an update may be.");
        QTest::newRow("announced beyond the limit")
            << Response { 200, QByteArray(5000, 'x') } << kFailed << tooLarge << QStringList();
        QTest::newRow("unannounced beyond the limit") << unannounced << kFailed << tooLarge << QStringList();
        QTest::newRow("unpacks beyond the limit") << Response { 200, bomb.bytes() } << kUnpackFailed
                                                  << QStringLiteral("The archive would unpack to more than 2 K.")
                                                  << QStringList { QStringLiteral("Plotweave Download.zip") };
    }
    void sizeLimits()
    {
        QFETCH(Response, reply);
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(reply);
        UpdateSettings& settings = UpdateTest::installSettings(mDownloads->path());
        settings.maxDownloadBytes = 2048;
        settings.maxUnpackedBytes = 2048;
        // Only the row with an archive starts with "PK". Its download limit becomes exactly the
        // size of the archive, which must still be let through, so that the 5000 bytes inside meet
        // the unpack limit of 2048 instead.
        if (reply.body.startsWith("PK"))
            settings.maxDownloadBytes = reply.body.size();
        // The digest is right in each row, so a size limit is the only reason left to refuse.
        WNDDownloadUpdate::instance()->GetFile(server.url("/u.zip").toString(), sha256(reply.body));
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QFETCH(QString, message);
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { message });
        QTEST(TestSupport::dialogs().messages.value(0).explanation, "why");
        QTEST(QDir(mDownloads->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), "left");
        QVERIFY(childProcesses().isEmpty());
    }

    void downloadIsNeverWrittenThroughALink_data()
    {
        QTest::addColumn<bool>("verified");
        QTest::newRow("digest mismatch") << false;
        QTest::newRow("verified") << true;
    }
    void downloadIsNeverWrittenThroughALink()
    {
        QFETCH(bool, verified);
        const QString precious = mHome->filePath("precious");
        QFile file(precious);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("precious") == 8);
        file.close();
        const QString target = QDir(mDownloads->path()).filePath("Plotweave Download.zip");
        // The link sits under the very name the download will get. Opening that name for writing
        // would follow it and overwrite the precious file.
        QVERIFY(QFile::link(precious, target));
        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray zip = goodZip();
        server.enqueue(200, zip);
        UpdateTest::installSettings(mDownloads->path());
        WNDDownloadUpdate::instance()->GetFile(server.url("/u.zip").toString(), verified ? sha256(zip) : "00");
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(readAll(precious), QStringLiteral("precious"));
        if (verified) {
            // The link was replaced by the download, which was unpacked and went to the trash.
            QVERIFY(TestSupport::dialogs().messages.isEmpty());
            QVERIFY(!QFileInfo(target).isSymLink());
            QCOMPARE(readAll(QDir(mDownloads->path()).filePath("Plotweave Download/Plotweave/readme.txt")),
                QStringLiteral("new readme"));
        } else {
            QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kNotVerified });
            // A download that fails its digest must not even take over the name, so the link is
            // still there.
            QVERIFY(QFileInfo(target).isSymLink());
        }
    }

    void unpackedFilesGetTheUsersPermissions()
    {
        TinyZip zip;
        zip.add("Plotweave/", "", 040777);
        zip.add("Plotweave/open.txt", "anyone may write", 0100666);
        // The leading 4 in 04777 is the setuid bit, which must not survive unpacking.
        zip.add("Plotweave/tool", "#!/bin/sh\n", 0104777);
        zip.add("Plotweave/private.txt", "mine", 0100600);
        const QByteArray bytes = zip.bytes();
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, bytes);
        UpdateTest::installSettings(mDownloads->path());
        // The mask is set before GetFile, so that it holds for whatever the download writes and is
        // inherited by child processes, and it is put back once the window is gone because it
        // belongs to the whole process. With 027, 0777 becomes 0750 and 0666 becomes 0640, while
        // 0600 loses nothing.
        const mode_t oldMask = ::umask(027);
        WNDDownloadUpdate::instance()->GetFile(server.url("/u.zip").toString(), sha256(bytes));
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        ::umask(oldMask);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        const QDir unpacked(QDir(mDownloads->path()).filePath("Plotweave Download/Plotweave"));
        QCOMPARE(modeOf(unpacked.path()), mode_t(0750));
        QCOMPARE(modeOf(unpacked.filePath("open.txt")), mode_t(0640));
        QCOMPARE(modeOf(unpacked.filePath("tool")), mode_t(0750));
        QCOMPARE(modeOf(unpacked.filePath("private.txt")), mode_t(0600));
    }

    void missingUnzipSaysSo()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray zip = goodZip();
        server.enqueue(200, zip);
        // Nothing was created at this path, and the digest below is right, so the run gets as far
        // as starting the program and fails there.
        UpdateTest::installSettings(mDownloads->path()).unzipProgram = mHome->filePath("no-such-unzip");
        WNDDownloadUpdate::instance()->GetFile(server.url("/u.zip").toString(), sha256(zip));
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kUnpackFailed });
        QCOMPARE(TestSupport::dialogs().messages.value(0).explanation,
            QStringLiteral("The unzip program, which unpacks the update, could not be found."));
    }

    void connectTimeOutShowsTheMessage()
    {
        UpdateTest::StallingServer server;
        UpdateTest::installSettings(mDownloads->path()).downloadConnectLimitMs = 300;
        WNDDownloadUpdate::instance()->GetFile(server.url("/files/update.zip"), "00");
        // The clock moves by exactly the connect limit set above. The user sees the same message
        // as for a server that connects and then stays silent.
        TestSupport::timers().advance(300);
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kTimedOut });
        QVERIFY(QDir(mDownloads->path()).isEmpty());
    }

    void cancelWhileUnzipRunsKillsIt()
    {
        // An unzip that never ends, so Cancel finds it running.
        const QString slowUnzip = mHome->filePath("slow-unzip");
        QFile script(slowUnzip);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // exec makes the shell become the sleep, so the process id the window knows is the one
        // that sleeps. Without it, killing the shell could leave the sleep running on its own.
        script.write("#!/bin/sh\nexec sleep 30\n");
        // Closing writes out the buffered text before the script is started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray zip = goodZip();
        server.enqueue(200, zip);
        UpdateTest::installSettings(mDownloads->path()).unzipProgram = slowUnzip;
        WNDDownloadUpdate* window = WNDDownloadUpdate::instance();
        window->GetFile(server.url("/u.zip").toString(), sha256(zip));
        QTRY_VERIFY(window->ShellExtract->childPid() > 0);
        // The id is read before the click, because the window that holds it is gone afterwards.
        const qint64 pid = window->ShellExtract->childPid();
        QTest::mouseClick(window->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kCancelled });
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that was
        // not waited for would still exist, so -1 shows that it was reaped as well.
        QCOMPARE(::kill(pid_t(pid), 0), -1);
        QVERIFY(childProcesses().isEmpty());
        QVERIFY(!QDir(mDownloads->path()).exists("Plotweave Download"));
    }

    void redirectsAreFollowedOverHttpsOnly_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("message");
        // Counts what the server was asked. A followed redirect makes two requests, while a
        // refused target leaves only the first. The loop stops at 11: the first request and ten
        // redirects followed.
        QTest::addColumn<int>("requests");
        QTest::newRow("relative 302") << QByteArray("/files/real.zip") << "" << 2;
        QTest::newRow("to http") << QByteArray("http://127.0.0.1:1/real.zip") << kInsecure << 1;
        QTest::newRow("to file") << QByteArray("file:///etc/passwd") << kInsecure << 1;
        QTest::newRow("loop") << QByteArray("/start.zip") << kFailed << 11;
        // Nothing to follow is not an insecure address.
        QTest::newRow("no Location") << QByteArray() << kFailed << 1;
    }
    void redirectsAreFollowedOverHttpsOnly()
    {
        QFETCH(QByteArray, location);
        QFETCH(QString, message);
        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray zip = goodZip();
        const Response moved { 302, "moved",
            location.isEmpty() ? QList<QPair<QByteArray, QByteArray>>()
                               : QList { qMakePair(QByteArray("Location"), location) } };
        // The loop needs a redirect for each of its 11 requests. The zip queued after them would
        // be served to a twelfth, and the update would then succeed and fail the row.
        for (int i = 0; i < (location == "/start.zip" ? 11 : 1); ++i)
            server.enqueue(moved);
        server.enqueue(200, zip);
        UpdateTest::installSettings(mDownloads->path());
        WNDDownloadUpdate::instance()->GetFile(server.url("/start.zip").toString(), sha256(zip));
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(TestSupport::dialogs().messageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        QTEST(int(server.requests.size()), "requests");
        const QDir downloads(mDownloads->path());
        QCOMPARE(downloads.exists("Plotweave Download/Plotweave/readme.txt"), message.isEmpty());
        // This holds either way: after a success the archive has gone to the trash, and after a
        // failure none was kept.
        QVERIFY(!downloads.exists("Plotweave Download.zip"));
    }

    void httpAddressIsNeverAsked()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        UpdateTest::installSettings(mDownloads->path());
        // The address names the port the server really listens on, so a request sent by mistake
        // would be counted as a connection below.
        WNDDownloadUpdate::instance()->GetFile("http://127.0.0.1:" + QString::number(server.port()) + "/u.zip", "00");
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kInsecure });
        // The address was refused before any request, and the download went with its window.
        QCOMPARE(server.connections, 0);
    }

    // Only a zip is unpacked. Another kind of file stays in the download folder unchanged once its
    // digest matches, keeps the extension in the case the address gave, and is itself what gets
    // revealed.
    void verifiedOtherFileIsOnlyRevealed()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        const QByteArray image = "not really a disk image";
        server.enqueue(200, image);
        UpdateTest::installSettings(mDownloads->path());
        WNDDownloadUpdate::instance()->GetFile(server.url("/u.DMG").toString(), sha256(image));
        QTRY_VERIFY(!WNDDownloadUpdate::existing());
        const QString file = QDir(mDownloads->path()).filePath("Plotweave Download.DMG");
        QCOMPARE(readAll(file), QString::fromLatin1(image));
        QCOMPARE(mHost->revealed, QStringList { file });
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // The name is fixed and only the extension comes from the address: what follows the last dot
    // in the last part of the path, if it is one to nine letters or digits. Anything else gives no
    // extension at all. So "a.abcdefghi" keeps its nine characters and "a.abcdefghij" loses its
    // ten, and of the encoded path only "sh" gets through, with none of its slashes.
    void fileNameTakesOnlyACleanExtension_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("zip") << "https://h/a/update.zip"
                             << "Plotweave Download.zip";
        QTest::newRow("upper case") << "https://h/u.DMG"
                                    << "Plotweave Download.DMG";
        QTest::newRow("query is not the path") << "https://h/file.zip?x=1"
                                               << "Plotweave Download.zip";
        QTest::newRow("dot in a folder only") << "https://h/v1.2/file"
                                              << "Plotweave Download";
        QTest::newRow("no dot") << "https://h/file"
                                << "Plotweave Download";
        QTest::newRow("ten characters") << "https://h/a.abcdefghij"
                                        << "Plotweave Download";
        QTest::newRow("nine characters") << "https://h/a.abcdefghi"
                                         << "Plotweave Download.abcdefghi";
        QTest::newRow("not alphanumeric") << "https://h/a.z%20p"
                                          << "Plotweave Download";
        QTest::newRow("encoded slash") << "https://h/x%2F..%2F..%2Fevil.sh"
                                       << "Plotweave Download.sh";
        QTest::newRow("trailing dot") << "https://h/file."
                                      << "Plotweave Download";
    }
    void fileNameTakesOnlyACleanExtension()
    {
        QFETCH(QString, url);
        QTEST(WNDDownloadUpdate::targetFileName(url), "name");
    }

    void progressText()
    {
        WNDDownloadUpdate* window = WNDDownloadUpdate::instance();
        auto* text = window->findChild<QLabel*>("txtTransfer");
        // failures() waits for this starting text to change, so the two have to stay the same.
        QCOMPARE(text->text(), QStringLiteral("^0 of ^1"));
        // Amounts are cut down to whole units, not rounded: 1536 / 1024 is 1.5 and shows as 1 K.
        window->HTTPGetFile_ReceiveProgress(1536, 1048576 * 3);
        QCOMPARE(text->text(), QStringLiteral("1 K Of 3 MB"));
        // A total of -1 means the size is not known, so only the received amount is shown.
        window->HTTPGetFile_ReceiveProgress(500, -1);
        QCOMPARE(text->text(), QStringLiteral("500 b"));
    }

    // The name is judged part by part: ".." is refused as a whole part, but "..b" and "c..d" are
    // ordinary names. A backslash counts as a separator like the slash, so "a\..\..\b" is refused
    // as well.
    void safeEntryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a/b.txt" << true;
        QTest::newRow("dots in a name") << "a/..b/c..d" << true;
        QTest::newRow("parent") << "../a" << false;
        QTest::newRow("inner parent") << "a/../../b" << false;
        QTest::newRow("backslash parent") << "a\\..\\..\\b" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash absolute") << "\\etc" << false;
        QTest::newRow("empty") << "" << false;
    }
    void safeEntryNames()
    {
        QFETCH(QString, name);
        QTEST(ZipUnpacker::isSafeEntryName(name), "safe");
    }

private:
    std::unique_ptr<PrivateHome> mHome;
    std::unique_ptr<QTemporaryDir> mDownloads;
    // Not owned. It points at the host startTest returns, is set again before each test, and
    // records the paths the window asked to reveal.
    UpdateTest::RecordingHost* mHost = nullptr;
};

PW_TEST_MAIN(TestWNDDownloadUpdate)
#include "tst_WNDDownloadUpdate.moc"
