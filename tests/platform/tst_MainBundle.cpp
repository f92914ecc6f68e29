// The resource folder and the files found directly in it.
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
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void foundFromTheProgramNotTheWorkingDirectory()
    {
        const QDir program(QCoreApplication::applicationDirPath());
        const QString expected = QFileInfo(program.filePath(QStringLiteral("resources"))).isDir()
            ? program.absoluteFilePath(QStringLiteral("resources"))
            : QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/plotweave/resources")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(mDir.path()));
        touch(QStringLiteral("Decoy.png"));
        const QString found = MainBundle::resourcesFolder();
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(found, expected);
    }

    void namedResource()
    {
        touch(QStringLiteral("ActionBar.tiff"));
        touch(QStringLiteral("README"));
        touch(QStringLiteral("sub/Inner.png"));
        touch(QStringLiteral("../Outside.png"));
        MainBundle::setResourcesFolder(mDir.filePath(QStringLiteral("resources")));
        QCOMPARE(MainBundle::namedResource(QStringLiteral("ActionBar"), QStringLiteral("tiff")),
            mDir.filePath(QStringLiteral("resources/ActionBar.tiff")));
        QCOMPARE(MainBundle::namedResource(QStringLiteral("README"), QString()),
            mDir.filePath(QStringLiteral("resources/README")));
        QCOMPARE(MainBundle::namedResource(QStringLiteral("ActionBar"), QStringLiteral("gif")), QString());
        QCOMPARE(MainBundle::namedResource(QStringLiteral("actionbar"), QStringLiteral("tiff")), QString());
        // Only the folder itself counts: no subfolders, no way out of it.
        QCOMPARE(MainBundle::namedResource(QStringLiteral("Inner"), QStringLiteral("png")), QString());
        QCOMPARE(MainBundle::namedResource(QStringLiteral("sub/Inner"), QStringLiteral("png")), QString());
        QCOMPARE(MainBundle::namedResource(QStringLiteral("../Outside"), QStringLiteral("png")), QString());
        QCOMPARE(MainBundle::namedResource(QStringLiteral(".."), QString()), QString());
        QCOMPARE(MainBundle::namedResource(QString(), QString()), QString());
    }
};

PW_TEST_MAIN(tst_MainBundle)
#include "tst_MainBundle.moc"
