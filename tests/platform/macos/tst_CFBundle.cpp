// The main bundle and folders opened as bundles: named resources (in the build tree and in an installed
// copy), resources of a type, folders, plug-ins, identity and the debug mode.
#include "platform/MainBundle.h"
#include "platform/macos/CFArray.h"
#include "platform/macos/CFBundle.h"
#include "platform/macos/CFString.h"
#include "platform/macos/CFURL.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Keeps the order of the list, so a comparison with the result also checks the order in which the
// bundle lists its items.
QStringList namesOf(const QList<QFileInfo>& items)
{
    QStringList names;
    for (const QFileInfo& item : items)
        names << item.fileName();
    return names;
}

// Resolves symbolic links, because the expected paths are compared as text and a temporary folder
// may be reached through a link. A path that doesn't exist gives an empty string, so call this on
// something already on disk.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}
}

// The tests share one temporary folder, so files made by one test are still there for the next. A
// test that calls useTestResources looks its resources up in that folder; the others see whatever
// folder the main bundle finds for the program itself, or a folder they open by path.
class tst_CFBundle : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;
    // Set in initTest and compared in cleanupTest; a test that leaves a CF object alive, or
    // releases one too many, fails there.
    qsizetype mLiveBefore = 0;

    // The temporary folder is made canonical, not the subfolder, so the path is complete even
    // before the first file creates the subfolder.
    QString resources() const { return canonical(mDir.path()) + QStringLiteral("/resources"); }

    // Makes an empty file and the folders above it. Repeating it for the same name does no harm:
    // mkpath accepts an existing folder and the file is just truncated.
    void touch(const QString& relative)
    {
        const QString path = QDir(canonical(mDir.path())).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed check returns from this helper, not from the calling test, which runs on with
        // the failure already recorded.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The names are picked for the lookups: b.png is made before a.png to show sorting, A.PNG.txt
    // has png in the middle but not at the end, Inner.png exists just in the subfolder, and
    // Outside.png lies one level above the resources folder.
    void useTestResources()
    {
        for (const char* name : { "resources/ActionBar.tiff", "resources/README", "resources/b.png", "resources/a.png",
                 "resources/A.PNG.txt", "resources/sub/Inner.png", "Outside.png" })
            touch(QString::fromLatin1(name));
        MainBundle::setResourcesFolder(resources());
    }

protected:
    void initTest() override { mLiveBefore = CFCore::liveObjectCount(); }

    void cleanupTest() override
    {
        // Comes before the count check because a failed QCOMPARE returns at once; in the other
        // order, the folder set by this test would carry over into the next one.
        MainBundle::setResourcesFolder(QString());
        QCOMPARE(CFCore::liveObjectCount(), mLiveBefore);
    }

private Q_SLOTS:
    // Run once as it is and once as a copy placed in an installed prefix (below): either way the program
    // finds its shipped picture in the resources folder it finds from its own location.
    void findsTheShippedCautionPicture()
    {
        // The variable is set by installedCopyFindsItsResources when it starts the copy. Without
        // it, the expected folder is the one named resources beside the program.
        const QString expected = qEnvironmentVariable("PW_EXPECTED_RESOURCES",
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources")));
        const QFileInfo caution = CFBundle().GetNamedResource(QStringLiteral("caution"), QStringLiteral("png"));
        QCOMPARE(caution.absoluteFilePath(), canonical(expected) + QStringLiteral("/caution.png"));
        // Loading the file shows that it holds a readable picture; the path comparison above
        // doesn't open it.
        QVERIFY(!QImage(caution.absoluteFilePath()).isNull());
        QCOMPARE(CFBundle().GetResourceFolder().absoluteFilePath(), canonical(expected));
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    // Installs the resources into a temporary prefix, puts a copy of this test program in its bin
    // folder and lets that copy run the picture test from there.
    void installedCopyFindsItsResources()
    {
        // cleanPath folds the "/.." as text, which gives the parent of the folder the program runs
        // from.
        const QString buildDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty() || !QFileInfo::exists(buildDir + QStringLiteral("/cmake_install.cmake")))
            QSKIP("No CMake build tree beside the test program.");
        QTemporaryDir prefix;
        QProcess install;
        // Just the resources component is installed, so no program arrives in the prefix with it;
        // the copy is put into bin by hand further down.
        install.start(cmake,
            { QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix.path(),
                QStringLiteral("--component"), QStringLiteral("resources") });
        // False when cmake can't be started or hasn't ended after 120000 ms, two minutes. The exit
        // code is read after this, since it means nothing before the process has ended.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString installedResources = prefix.filePath(QStringLiteral("share/plotweave/resources"));
        QVERIFY(QFileInfo::exists(installedResources + QStringLiteral("/caution.png")));

        // This program, placed where the installed program lives, looks its resources up from there.
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
        const QString copy
            = prefix.filePath(QStringLiteral("bin/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess run;
        // Starts from the current environment, because setProcessEnvironment replaces the whole
        // set and the copy still needs the other variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PW_EXPECTED_RESOURCES"), installedResources);
        run.setProcessEnvironment(environment);
        // The argument names one test function. Without it the copy would run the whole class,
        // this test included.
        run.start(copy, { QStringLiteral("findsTheShippedCautionPicture") });
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAll().constData());
    }

    // Most rows name a file that does exist somewhere near, so an empty answer shows that the rule
    // was applied and not that the file was absent.
    void missingResourceIsNilWithoutBeepOrException_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("no such name") << "caution"
                                      << "gif"
                                      << "";
        // The file on disk is ActionBar.tiff. The match must stay exact even where the file system
        // itself ignores letter case.
        QTest::newRow("letter case counts") << "actionbar"
                                            << "tiff"
                                            << "";
        QTest::newRow("in a subfolder only") << "Inner"
                                             << "png"
                                             << "";
        // The file resources/sub/Inner.png exists, so it is the slash in the name that rules this
        // lookup out; the subfolder has to be passed as its own argument.
        QTest::newRow("name with a path") << "sub/Inner"
                                          << "png"
                                          << "";
        QTest::newRow("outside the folder") << "../Outside"
                                            << "png"
                                            << "";
        // With an empty extension the name stands alone, and ".." would otherwise lead to an
        // existing folder.
        QTest::newRow("the parent itself") << ".."
                                           << ""
                                           << "";
        QTest::newRow("empty name") << ""
                                    << "png"
                                    << "";
        QTest::newRow("subfolder leaving the folder") << "Outside"
                                                      << "png"
                                                      << "..";
        QTest::newRow("missing subfolder") << "Inner"
                                           << "png"
                                           << "nowhere";
    }
    void missingResourceIsNilWithoutBeepOrException()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, subfolder);
        useTestResources();
        const CFBundle bundle;
        // An empty subfolder column selects the overload with two arguments; the last two rows go
        // through the one with three.
        const QFileInfo item = subfolder.isEmpty() ? bundle.GetNamedResource(name, extension)
                                                   : bundle.GetNamedResource(name, extension, subfolder);
        // An empty path is how a nil item shows here. A path to a file that doesn't exist would
        // fail this check.
        QVERIFY(item.filePath().isEmpty());
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    void resourcesFoundByName()
    {
        useTestResources();
        const CFBundle bundle;
        QCOMPARE(bundle.GetNamedResource(QStringLiteral("ActionBar"), QStringLiteral("tiff")).absoluteFilePath(),
            resources() + QStringLiteral("/ActionBar.tiff"));
        // With no extension the name is used as it stands, without a dot added at the end.
        QCOMPARE(bundle.GetNamedResource(QStringLiteral("README"), QString()).absoluteFilePath(),
            resources() + QStringLiteral("/README"));
        QCOMPARE(
            bundle.GetNamedResourceInDirectory(QStringLiteral("Inner"), QStringLiteral("png"), QStringLiteral("sub"))
                .absoluteFilePath(),
            resources() + QStringLiteral("/sub/Inner.png"));
        const CFString name(QStringLiteral("a"));
        const CFString type(QStringLiteral("png"));
        const std::shared_ptr<CFURL> url = bundle.GetNamedResource(&name, &type);
        QCOMPARE(url->GetFolderItem().absoluteFilePath(), resources() + QStringLiteral("/a.png"));
        // The returned wrapper holds the sole count of the URL, so letting it go frees the object.
        QCOMPARE(url->GetRetainCount(), 1);
    }

    // Two rounds: first no name with the type png, then the string png as the name with no type.
    // Both exceptions carry the name GetNamedResourceInDirectory, although the call is to
    // GetNamedResource.
    void nilNamesRaise()
    {
        const CFBundle bundle;
        const CFString type(QStringLiteral("png"));
        for (const CFString* name : { static_cast<const CFString*>(nullptr), &type }) {
            try {
                bundle.GetNamedResource(name, name == &type ? nullptr : &type);
                QFAIL("no exception");
            } catch (const CFNilObjectException& e) {
                QCOMPARE(e.MethodName, QStringLiteral("GetNamedResourceInDirectory"));
                QCOMPARE(e.ClassName, QStringLiteral("CFBundle"));
            }
        }
    }

    void mainBundleCountIsLeftAsItWas()
    {
        const std::intptr_t before = CFCore::retainCount(CFCore::bundleGetMain());
        for (int i = 0; i < 50; ++i) {
            CFBundle bundle;
            // Expects one count above the start in every round. If a round kept its count, the
            // second round would already read before + 2.
            QCOMPARE(bundle.GetRetainCount(), before + 1);
            // Called by hand, and the C++ destructor still runs at the end of the round. The final
            // comparison holds only if the two together give back one count.
            bundle.Destructor();
        }
        QCOMPARE(CFCore::retainCount(CFCore::bundleGetMain()), before);
    }

    void resourcesOfAType()
    {
        useTestResources();
        const CFBundle bundle;
        // The result is sorted by name, though b.png was created first. A.PNG.txt and
        // sub/Inner.png stay out: the last extension decides, and subfolders aren't searched.
        QCOMPARE(namesOf(bundle.GetResourcesOfType(QStringLiteral("png"))),
            QStringList({ QStringLiteral("a.png"), QStringLiteral("b.png") }));
        QCOMPARE(namesOf(bundle.GetResourcesOfTypeInDirectory(QStringLiteral("png"), QStringLiteral("sub"))),
            QStringList({ QStringLiteral("Inner.png") }));
        QVERIFY(bundle.GetResourcesOfType(QStringLiteral("gif")).isEmpty());
        const CFString type(QStringLiteral("tiff"));
        const std::shared_ptr<CFArray> urls = bundle.GetResourcesOfType(&type);
        QCOMPARE(urls->Count(), 1);
        // The cast picks the overload that takes a CFString pointer.
        QVERIFY_THROWS_EXCEPTION(
            CFNilObjectException, bundle.GetResourcesOfType(static_cast<const CFString*>(nullptr)));
    }

    void foldersOfTheMainBundle()
    {
        useTestResources();
        const CFBundle bundle;
        QCOMPARE(bundle.GetResourceFolder().absoluteFilePath(), resources());
        QCOMPARE(bundle.GetLocation().absoluteFilePath(), canonical(QCoreApplication::applicationDirPath()));
        QCOMPARE(bundle.GetExecutable().absoluteFilePath(), canonical(QCoreApplication::applicationFilePath()));
        // Folders the main bundle doesn't have come back as empty items or lists, without an
        // exception or a beep.
        QVERIFY(bundle.GetBuiltInPlugIns().filePath().isEmpty());
        QVERIFY(bundle.GetPlugins().isEmpty());
        QVERIFY(bundle.GetSharedSupportFolder().filePath().isEmpty());
        QVERIFY(bundle.GetAuxiliaryExecutable(nullptr).filePath().isEmpty());
        QString type;
        QString creator;
        bundle.GetPackageInfo(type, creator);
        QCOMPARE(type, QStringLiteral("APPL"));
        QCOMPARE(creator, QStringLiteral("????"));
        QCOMPARE(bundle.GetIdentifier(), QString());
        QCOMPARE(bundle.GetDevelopmentRegion(), QStringLiteral("en"));
        const CFString symbol(QStringLiteral("kCFBooleanTrue"));
        QCOMPARE(bundle.GetDataPointerForNameAsInteger(&symbol), std::uintptr_t(0));
        const CFString key(QStringLiteral("kOK"));
        const CFString table(QStringLiteral("Localizable"));
        const CFString value(QStringLiteral("OK"));
        // The arguments are key, value, table, and the given value comes back. The shorter form
        // below takes key and table, so with no value to fall back on it returns the key. A nil
        // table gives nil.
        QCOMPARE(bundle.GetLocalizedString(&key, &value, &table)->Value(), QStringLiteral("OK"));
        QCOMPARE(bundle.GetLocalizedString(&key, &table)->Value(), QStringLiteral("kOK"));
        QVERIFY(!bundle.GetLocalizedString(&key, nullptr));
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    void folderOpenedAsABundle()
    {
        // The upper-case extension checks that plug-ins match a type regardless of letter case.
        // The hidden file must stay out of both listings, while readme.txt appears when no type is
        // asked for.
        for (const char* name : { "Kit/resources/icon.png", "Kit/plugins/Export.PWPLUGIN", "Kit/plugins/Other.bundle",
                 "Kit/plugins/.hidden.pwplugin", "Kit/plugins/readme.txt" })
            touch(QString::fromLatin1(name));
        const QString kit = canonical(mDir.path()) + QStringLiteral("/Kit");
        // The braces matter: with parentheses this line would declare a function that takes a
        // QFileInfo named kit.
        const CFBundle bundle { QFileInfo(kit) };
        QCOMPARE(bundle.GetLocation().absoluteFilePath(), kit);
        QCOMPARE(bundle.GetNamedResource(QStringLiteral("icon"), QStringLiteral("png")).absoluteFilePath(),
            kit + QStringLiteral("/resources/icon.png"));
        QCOMPARE(
            namesOf(bundle.GetPlugins(QStringLiteral("pwplugin"))), QStringList({ QStringLiteral("Export.PWPLUGIN") }));
        QCOMPARE(namesOf(bundle.GetPlugins()),
            QStringList(
                { QStringLiteral("Export.PWPLUGIN"), QStringLiteral("Other.bundle"), QStringLiteral("readme.txt") }));
        QVERIFY(!bundle.Equals(std::make_unique<CFBundle>().get()));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFBundle(static_cast<const CFURL*>(nullptr)));
        const CFString identifier(QStringLiteral("net.plotweave.Plotweave"));
        // Braces again, since CFBundle(&identifier) as a statement would declare a reference
        // called identifier.
        QVERIFY_THROWS_EXCEPTION(CFNilObjectException, CFBundle { &identifier });
    }

    // In debug mode the paths are built beside the program, in a folder spelled Resources with a
    // capital, and a missing file still gives its path instead of an empty item.
    void debugModeUsesFoldersBesideTheProgram()
    {
        CFBundle bundle;
        bundle.pDebugMode = true;
        const QDir program(QCoreApplication::applicationDirPath());
        QCOMPARE(bundle.GetResourceFolder().filePath(), program.filePath(QStringLiteral("Resources")));
        QCOMPARE(bundle.GetNamedResource(QStringLiteral("nothing"), QStringLiteral("png")).filePath(),
            program.filePath(QStringLiteral("Resources/nothing.png")));
        const CFString key(QStringLiteral("kCancel"));
        // A nil table gives the key here, whereas the same call outside debug mode gives nil.
        QCOMPARE(bundle.GetLocalizedString(&key, nullptr)->Value(), QStringLiteral("kCancel"));
        // A missing subfolder raises in debug mode; normally the lookup just comes back empty.
        QVERIFY_THROWS_EXCEPTION(NilObjectException,
            bundle.GetNamedResource(QStringLiteral("x"), QStringLiteral("png"), QStringLiteral("no such folder")));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
PW_TEST_MAIN(tst_CFBundle)
#include "tst_CFBundle.moc"
