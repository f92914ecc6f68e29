// The real program started as a child process on the offscreen platform: with no argument it shows one
// untitled map with the whole menu bar, without the web engine or image plug-ins it does not need, and runs
// until asked to quit; with a project it opens it; and a copy installed under a fresh prefix finds its
// resources there.
#include "support/BadFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <optional>

namespace {

const QString kMenus = QStringLiteral("menus: File, Edit, Tools, View, Window, Help | toolbar items: 9");

QString buildProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plotweave"));
}

// A run of the program with a home, configuration and data folder of its own, its diagnostics on.
class ProgramRun {
public:
    QTemporaryDir home;
    QProcess process;
    QString log;

    void start(const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plotweave.app.debug=true"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead, [this] { log += QString::fromUtf8(process.readAll()); });
        process.start(program, arguments);
    }
    // Waits (up to a minute: the sanitizers make start-up slow) for the text in the program's output.
    bool waitFor(const QString& text)
    {
        QElapsedTimer timer;
        timer.start();
        while (!log.contains(text) && process.state() != QProcess::NotRunning && timer.elapsed() < 60000)
            process.waitForReadyRead(200);
        log += QString::fromUtf8(process.readAll());
        return log.contains(text);
    }
    // The session ends: the program quits as File > Quit does.
    bool quit()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        const bool ended = process.waitForFinished(60000);
        log += QString::fromUtf8(process.readAll());
        return ended;
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

}

class tst_Program : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void startsWithOneUntitledMapAndQuits()
    {
        ProgramRun run;
        run.start(buildProgram(), {});
        QVERIFY2(run.waitFor(QStringLiteral("window shown: Untitled Map | ") + kMenus), qPrintable(run.log));
        QCOMPARE(run.log.count(QStringLiteral("window shown:")), 1);
        QCOMPARE(run.process.state(), QProcess::Running);
        // The web engine comes only with the first preview: nothing of it is mapped at start.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(run.process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("WebEngine"));
        // Nor an image plug-in probed for a picture of known format: of them only the TIFF reader, for the
        // action bar's pictures.
        for (const char* probed : { "libqgif", "libqjpeg", "libqwebp", "libqico", "libqmng", "libqtga", "libqwbmp" })
            QVERIFY2(!mapped.contains(probed), probed);
        QVERIFY(run.quit());
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        // Quitting stored the preferences.
        QVERIFY(QFile::exists(run.home.filePath(QStringLiteral("config/net.plotweave.Plotweave.xml"))));
    }

    void aBadPreferencesFileIsSetAsideAndTheProgramStarts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "not a regular file";
        QTest::newRow("over 64 MB") << "large"
                                    << "larger than 64 MB";
    }
    void aBadPreferencesFileIsSetAsideAndTheProgramStarts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        ProgramRun run;
        const QString config = run.home.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        const QString preferences = QDir(config).filePath(QStringLiteral("net.plotweave.Plotweave.xml"));
        std::optional<TestSupport::GuardedFifo> fifo;
        if (kind == QLatin1String("fifo")) {
            // A program that opens it blocks; the guard lets it go only after the program had its minute.
            fifo.emplace(preferences, std::chrono::seconds(70));
            QVERIFY(fifo->made());
        } else if (kind == QLatin1String("zero"))
            QVERIFY(TestSupport::linkToDevZero(preferences));
        else
            QVERIFY(TestSupport::sparseFile(preferences, qint64(64) * 1024 * 1024 + 1));

        run.start(buildProgram(), {});
        QVERIFY2(run.waitFor(QStringLiteral("window shown: Untitled Map")), qPrintable(run.log));
        const QString aside = preferences + QStringLiteral(".bad");
        QVERIFY2(run.log.contains(QStringLiteral("The preferences file ") + preferences
                     + QStringLiteral(" was not read and has been set aside as ") + aside),
            qPrintable(run.log));
        QVERIFY2(run.log.contains(reason), qPrintable(run.log));
        // Set aside as it was: the pipe a pipe, the link a link.
        const QFileInfo setAside(aside);
        QVERIFY(setAside.isSymLink() || setAside.exists());
        QCOMPARE(setAside.isSymLink(), kind == QLatin1String("zero"));
        QVERIFY(run.quit());
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        // The quit wrote a new file of the defaults in its place.
        QVERIFY(QFileInfo(preferences).isFile() && !QFileInfo(preferences).isSymLink());
        QVERIFY(QFileInfo(preferences).size() < 1024 * 1024);
        if (fifo)
            QVERIFY(!fifo->readerWasBlocked());
    }

    void opensTheProjectGiven()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Harbour.zplw"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<root version=\"1.0\"><shapes><gMapName>harbour</gMapName><shape><Type>RECT</Type><Name>quay</Name>"
                   "<Points>10,10,60,40</Points></shape></shapes></root>");
        file.close();
        ProgramRun run;
        run.start(buildProgram(), { path });
        QVERIFY2(run.waitFor(QStringLiteral("window shown: Harbour")), qPrintable(run.log));
        QVERIFY(!run.log.contains(QStringLiteral("Untitled Map")));
        QVERIFY(run.quit());
        QCOMPARE(run.process.exitCode(), 0);
    }

    void installedCopyFindsItsResources()
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty())
            QSKIP("cmake is not on the path");
        QTemporaryDir prefix;
        const QString buildDir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(".."));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, { QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix.path() });
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        const QDir installed(prefix.path());
        for (const char* part : { "bin/plotweave", "lib/plotweave/libplotweave_webengine.so",
                 "share/plotweave/resources/caution.png", "share/plotweave/resources/ZUNO Plotweave User Guide.pdf",
                 "share/applications/net.plotweave.Plotweave.desktop",
                 "share/mime/packages/net.plotweave.Plotweave.xml" })
            QVERIFY2(installed.exists(QLatin1String(part)), part);

        ProgramRun run;
        run.start(installed.filePath(QStringLiteral("bin/plotweave")), {});
        QVERIFY2(run.waitFor(QStringLiteral("window shown: Untitled Map")), qPrintable(run.log));
        QVERIFY2(run.log.contains(
                     QStringLiteral("resources: ") + installed.filePath(QStringLiteral("share/plotweave/resources"))),
            qPrintable(run.log));
        QVERIFY(run.quit());
        QCOMPARE(run.process.exitCode(), 0);
    }
};

PW_TEST_MAIN(tst_Program)
#include "tst_Program.moc"
