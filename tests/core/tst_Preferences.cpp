// The preference store: defaults, typed values through a save and a fresh load, keys without case,
// damaged and foreign files, and saves that write nothing or replace the file as a whole.
#include "core/ApplicationIdentity.h"
#include "core/Preferences.h"
#include "core/TransportableArray.h"
#include "core/TransportableString.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {

// The identifier decides the name of the preference file: the tests expect it with .xml added.
class TestIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QStringLiteral("net.plotweave.Plotweave"); }
    QString ApplicationName() const override { return QStringLiteral("Plotweave"); }
};

// An item whose writing fails half-way, as a full disk or a bug would.
class FailingItem final : public TransportableItem {
public:
    int32_t transportType() const override { return 0; }
    // Throws while Save is asking the items for their XML, which lets a test look at the file
    // after a save that broke off.
    QDomElement AsXMLElement() const override { throw OutOfMemoryException(QStringLiteral("writing failed")); }
};

// Only the fixed start of the message. A damaged file adds the node and line after it, so
// damagedFile compares the whole text and unreadableFile just this part.
const QString kLoadErrorStart = QStringLiteral(
    "An error occured while loading your Preferences file.\n\nTry removing the Preferences file located at "
    "username/Library/Preferences/net.plotweave.Plotweave.xml and re-launch the application.\n\n");

}

// The tests share two things: the file at path() and the settings Preferences holds in memory. A
// value counts as saved only if it is still there after restart(), since without that call it
// could come straight from memory.
class tst_Preferences : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mHome;
    // HOME as it was before the run, which cleanupTestCase puts back.
    QByteArray mOldHome;

    // Worked out anew on each call, because the configuration folder follows HOME and HOME changes
    // in initTestCase. A path kept from before that would lie in the user's own folder.
    static QString path()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/net.plotweave.Plotweave.xml");
    }
    static QByteArray contents() { return TestSupport::fileBytes(path()); }
    // Forget what is in memory and read the file again, as a new start does.
    static void restart()
    {
        // The memory has to go before the load. Otherwise a value that never reached the file
        // could still be found.
        Service<Preferences::Memory>::reset();
        Preferences::Load();
    }

protected:
    void initTest() override
    {
        Service<ApplicationIdentity>::install(std::make_unique<TestIdentity>());
        QFileInfo file(path());
        // unreadableFile leaves a folder at this path, and QFile::remove does not delete folders.
        if (file.isDir())
            QDir(path()).removeRecursively();
        else
            QFile::remove(path());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The configuration folder of a home of our own.
        mOldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(mHome.path()));
        // initTest deletes whatever lies at path(), so the run must not go on if the folder is
        // outside the temporary home, for instance because XDG_CONFIG_HOME points elsewhere. A
        // failure here makes Qt Test skip the tests.
        QVERIFY(path().startsWith(mHome.path()));
    }
    void cleanupTestCase() { qputenv("HOME", mOldHome); }
    void fileName() { QCOMPARE(Preferences::FileName(), QStringLiteral("net.plotweave.Plotweave.xml")); }

    // Follows one setting from the default through the file and back. The default is false in both
    // reads, so the true at the end can only come from the file.
    void noFileThenSaveAndLoad()
    {
        Preferences::Load();
        QCOMPARE(Preferences::BooleanValue(QStringLiteral("Switch_Selection"), false), false);
        Preferences::setBooleanValue(QStringLiteral("Switch_Selection"), true);
        Preferences::Save();
        QVERIFY(QFileInfo::exists(path()));

        // The file holds that one setting as a Transportable dictionary.
        const QDomDocument document = Xml::load(QString::fromUtf8(contents()));
        // The levels are TransportableItem, dictionary, then one element for each setting, which
        // holds a key and a value named after its kind. A true Boolean is written as 1.
        const QDomElement dictionary = document.documentElement().firstChildElement();
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("TransportableItem"));
        QCOMPARE(dictionary.tagName(), QStringLiteral("dictionary"));
        QCOMPARE(dictionary.childNodes().size(), 1);
        QCOMPARE(dictionary.firstChildElement().firstChildElement(QStringLiteral("key")).text(),
            QStringLiteral("Switch_Selection"));
        QCOMPARE(
            dictionary.firstChildElement().firstChildElement(QStringLiteral("boolean")).text(), QStringLiteral("1"));

        restart();
        QCOMPARE(Preferences::BooleanValue(QStringLiteral("Switch_Selection"), false), true);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // Each value is read back with a default that differs from it, so a lost key cannot pass for a
    // saved one. That is why the false under Off is read with true as its default.
    void everyKindSurvivesSaveAndLoad()
    {
        // Markup characters and a letter outside ASCII show that the text is escaped and encoded
        // on the way out and restored on the way in.
        Preferences::setStringValue(QStringLiteral("Name"), QStringLiteral("<a & b> \u00E9"));
        Preferences::setIntegerValue(QStringLiteral("Low"), INT32_MIN);
        Preferences::setIntegerValue(QStringLiteral("High"), INT32_MAX);
        // One eighth is exact in binary and short in decimal, so the way through text loses
        // nothing.
        Preferences::setDoubleValue(QStringLiteral("Zoom"), 0.125);
        Preferences::setBooleanValue(QStringLiteral("Off"), false);
        Preferences::setColorValue(QStringLiteral("Shape_Color"), QColor(12, 34, 56));
        auto recent = std::make_shared<TransportableArray>();
        recent->Append(std::make_shared<TransportableString>(QStringLiteral("one")));
        Preferences::setObjectValue(QStringLiteral("RecentItems"), recent);
        // Before a restart the store hands back the very object it was given, as the pointers are
        // compared here. Changes made through one pointer are therefore seen through the other.
        QCOMPARE(Preferences::ObjectValue(QStringLiteral("RecentItems")), std::shared_ptr<TransportableItem>(recent));
        Preferences::Save();

        restart();
        QCOMPARE(Preferences::StringValue(QStringLiteral("Name"), QString()), QStringLiteral("<a & b> \u00E9"));
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("Low"), 0), INT32_MIN);
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("High"), 0), INT32_MAX);
        QCOMPARE(Preferences::DoubleValue(QStringLiteral("Zoom"), 0.0), 0.125);
        QCOMPARE(Preferences::BooleanValue(QStringLiteral("Off"), true), false);
        QCOMPARE(Preferences::ColorValue(QStringLiteral("Shape_Color"), Qt::black), QColor(12, 34, 56));
        // After the restart the array is a new object built from the file. The cast gives null if
        // it came back as another kind.
        const auto array
            = std::dynamic_pointer_cast<TransportableArray>(Preferences::ObjectValue(QStringLiteral("RecentItems")));
        QVERIFY(array);
        QCOMPARE(array->Count(), 1);
        // The array was given "one" and is asked for "ONE", so HasString pays no heed to case.
        QVERIFY(array->HasString(QStringLiteral("ONE")));
    }

    void keysIgnoreCaseAndKindsMustMatch()
    {
        Preferences::setIntegerValue(QStringLiteral("Preview_Top"), 120);
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("Preview_top"), 0), 120);
        Preferences::Save();
        restart();
        // The key was set as Preview_Top. This third spelling shows that case is ignored for keys
        // read from the file too.
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("PREVIEW_TOP"), 0), 120);

        // A Boolean read as an Integer gives the default, and is not replaced by it.
        Preferences::setBooleanValue(QStringLiteral("Flag"), true);
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("Flag"), 7), 7);
        QCOMPARE(Preferences::BooleanValue(QStringLiteral("Flag"), false), true);
        // A set under another spelling replaces the value together with its kind. Flag was a true
        // Boolean, so reading it as one now gives the default, false, and reading it as an Integer
        // gives 3.
        Preferences::setIntegerValue(QStringLiteral("flag"), 3);
        QCOMPARE(Preferences::BooleanValue(QStringLiteral("Flag"), false), false);
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("Flag"), 7), 3);

        // A key holding nothing, and a missing key.
        Preferences::setObjectValue(QStringLiteral("Empty"), nullptr);
        // A key set to null reads like a missing one: the default comes back.
        QCOMPARE(Preferences::StringValue(QStringLiteral("Empty"), QStringLiteral("d")), QStringLiteral("d"));
        QVERIFY(!Preferences::ObjectValue(QStringLiteral("Missing")));
        QCOMPARE(Preferences::ColorValue(QStringLiteral("Missing"), QColor(1, 2, 3)), QColor(1, 2, 3));
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("<TransportableItem><dictionary><item><key>A</key>");
        QTest::newRow("not XML") << QByteArray("Shape_Color=red\n");
    }
    // A file that is not well-formed gives one message and leaves the defaults in force, and the
    // next save puts a good file in its place.
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TestSupport::writeFile(path(), bytes));
        QString where;
        // The expected place is not written down but taken from the parser: loading the same bytes
        // directly gives the node and line that the message must end with, joined by a colon.
        try {
            Xml::load(QString::fromUtf8(bytes));
        } catch (XmlException& e) {
            where = e.Node() + QLatin1Char(':') + e.Line();
        }
        // Stays empty if the parser accepted the bytes, in which case the row would test nothing.
        QVERIFY(!where.isEmpty());

        Preferences::Load();
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kLoadErrorStart + where });
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("A"), 5), 5);
        // The message belongs to the load. Reading a value afterwards must not show it again.
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);

        // The next quit replaces the file with the settings of this run only.
        Preferences::setStringValue(QStringLiteral("B"), QStringLiteral("b"));
        Preferences::Save();
        restart();
        QCOMPARE(Preferences::StringValue(QStringLiteral("B"), QString()), QStringLiteral("b"));
        // Still the one message from before: the restart read the new file without complaint.
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
    }

    void foreignDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("project file root") << QByteArray("<root><shape/></root>");
        QTest::newRow("string, not dictionary")
            << QByteArray("<TransportableItem><string>Shape_Color</string></TransportableItem>");
        QTest::newRow("array root") << QByteArray("<array><integer>1</integer></array>");
        QTest::newRow("empty wrapper") << QByteArray("<TransportableItem/>");
    }
    // Well-formed, but no dictionary of settings: defaults apply, nothing is shown or thrown.
    void foreignDocument()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TestSupport::writeFile(path(), bytes));
        Preferences::Load();
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        QCOMPARE(Preferences::StringValue(QStringLiteral("Shape_Color"), QStringLiteral("d")), QStringLiteral("d"));
        // A foreign document does not block saving. The next save replaces it, and the new setting
        // is found after a restart.
        Preferences::setIntegerValue(QStringLiteral("N"), 1);
        Preferences::Save();
        restart();
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("N"), 0), 1);
    }

    void unreadableFile()
    {
        // A folder where the file should be cannot be read as a file, nor replaced by one.
        QVERIFY(QDir().mkpath(path()));
        Preferences::Load();
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        // What follows the start is left open here, since there is no XML error whose node and
        // line could be worked out beforehand.
        QVERIFY(TestSupport::dialogs().messages.first().message.startsWith(kLoadErrorStart));
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("N"), 4), 4);
        Preferences::setIntegerValue(QStringLiteral("N"), 1);
        // The save cannot succeed, yet it must return without throwing and leave the folder where
        // it is.
        Preferences::Save();
        QVERIFY(QFileInfo(path()).isDir());
    }

    void saveWritesNothingWithoutSettings()
    {
        Preferences::Save();
        QVERIFY(!QFileInfo::exists(path()));
        Preferences::Load(); // no file: still nothing to write
        Preferences::Save();
        QVERIFY(!QFileInfo::exists(path()));
    }

    void noIdentifierNoFile()
    {
        // With no identity there is no identifier to name the file after. initTest installs one
        // again for the next test.
        Service<ApplicationIdentity>::install(nullptr);
        Preferences::setIntegerValue(QStringLiteral("N"), 1);
        Preferences::Save();
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        // An empty identifier with the ending added would give a file called just .xml, which must
        // not appear.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral(".xml"))));
        Preferences::Load();
        // A load without an identifier leaves the settings in memory alone, so the value set above
        // is still there.
        QCOMPARE(Preferences::IntegerValue(QStringLiteral("N"), 0), 1);
    }

    // Three settings of different kinds, so the second save also has to write them in the same
    // order as the first.
    void twoSavesGiveTheSameFile()
    {
        Preferences::setIntegerValue(QStringLiteral("Shape_Transparency"), 40);
        Preferences::setColorValue(QStringLiteral("Shape_Color"), QColor(255, 128, 0));
        Preferences::setStringValue(QStringLiteral("Last"), QStringLiteral("x"));
        Preferences::Save();
        const QByteArray first = contents();
        Preferences::Save();
        // Two failed saves would read as empty both times and so compare equal.
        QVERIFY(!first.isEmpty());
        QCOMPARE(contents(), first);
    }

    void interruptedSaveKeepsTheOldFile()
    {
        Preferences::setStringValue(QStringLiteral("Old"), QStringLiteral("kept"));
        Preferences::Save();
        const QByteArray old = contents();

        // Writing that fails while the text is made.
        Preferences::setObjectValue(QStringLiteral("Broken"), std::make_shared<FailingItem>());
        // The exception passes out of Save to the caller. The old file must be untouched by then,
        // so the XML has to be complete before the file is replaced.
        QVERIFY_THROWS_EXCEPTION(OutOfMemoryException, Preferences::Save());
        QCOMPARE(contents(), old);
        // If this item stayed, the next save would throw again and never get as far as the disk.
        Preferences::setObjectValue(QStringLiteral("Broken"), nullptr);

        // Writing that fails on the disk: the file size limit stops the write part-way.
        Preferences::setStringValue(QStringLiteral("Long"), QString(4096, QLatin1Char('x')));
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored the write fails with an error instead, which is what Save has to deal
        // with.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again afterwards.
        limited.rlim_cur = rlim_t(old.size() + 64);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        Preferences::Save();
        // Limit and signal are put back before the comparisons, because a failed QCOMPARE leaves
        // the method at once and would leave the limit on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QCOMPARE(contents(), old);
        // The old file is alone in its folder, so the failed save left no half-written file beside
        // it.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
            QStringList { QFileInfo(path()).fileName() });
    }
};

PW_TEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"
