// The resource folder, found from the program's location.
#include "platform/MainBundle.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class tst_MainBundle : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;

    void touch(const QString& relative)
    {
        const QString path = mDir.filePath(QStringLiteral("resources/") + relative);
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void foundFromTheProgramNotTheWorkingDirectory()
    {
        const QDir program(QCoreApplication::applicationDirPath());
        // A resources folder beside the program wins; otherwise a program in /usr/bin expects
        // /usr/share/plotweave/resources.
        const QString expected = QFileInfo(program.filePath(QStringLiteral("resources"))).isDir()
            ? program.absoluteFilePath(QStringLiteral("resources"))
            : QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/plotweave/resources")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mDir.path()));
        touch(QStringLiteral("Decoy.png"));
        // The result is kept and compared only after the working directory is restored, since a
        // failed QCOMPARE returns at once and would leave later code in the temporary folder.
        const QString found = MainBundle::resourcesFolder();
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(found, expected);
    }
};

PW_TEST_MAIN(tst_MainBundle)
#include "tst_MainBundle.moc"
