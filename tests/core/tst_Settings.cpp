// The declared preferences against the files earlier versions wrote: each key saves the same bytes as the
// string-keyed call it replaced, reads an old file's value back, reads the same default, and finds a value
// stored under another letter case of its name.
#include "core/ApplicationIdentity.h"
#include "core/Settings.h"
#include "core/TransportableArray.h"
#include "core/TransportableString.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/TestMain.h"

#include <QDir>
#include <functional>

namespace {

// Each data row pairs a write through a declared key with the string-keyed call for the same name,
// and the test sends both through a save, a dropped memory and a load. What is compared is the
// bytes of the two files and the values read back. The cases share the Preferences::Memory service
// and the file at path(), so forget() has to clear both between two writes that are to be
// compared. The private home and this identity are set up in initTest(), ahead of any use of the
// preferences.
class TestIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QStringLiteral("net.plotweave.Plotweave"); }
    QString ApplicationName() const override { return QStringLiteral("Plotweave"); }
};

// A plain function wins over the template below when both match exactly, so items take this route.
// For RecentItems the expected values are therefore true once written and false by default; the
// array's content is checked only through the file bytes.
QVariant asVariant(const Settings::Item& item)
{
    // An item compares by being there: the list itself is the Open Recent tests' business.
    return QVariant(item != nullptr);
}

template <typename T> QVariant asVariant(const T& value)
{
    return QVariant::fromValue(value);
}

// One key: a value written through its declaration and through the call earlier versions made, how the
// declaration reads it, and the default those versions read when nothing was stored.
struct KeyCase {
    // The closures hide the type of the key, so colours, integers, booleans, doubles and items fit
    // in one test column.
    std::function<void()> writeDeclared;
    std::function<void()> writeAsBefore;
    std::function<QVariant()> read;
    // Expected from read() after a save and a load, whichever of the two writers ran.
    QVariant written;
    QVariant defaultAsBefore;
};

}

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(KeyCase)

class tst_Settings : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<PrivateHome> mHome;

    // Worked out on each call instead of being kept, so it is looked up while the current test's
    // home is in place.
    static QString path()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(Preferences::FileName());
    }
    // Writes the file from memory and reads it back as a new start does; the file's bytes.
    static QByteArray saveAndRestart()
    {
        Preferences::Save();
        const QByteArray bytes = TestSupport::fileBytes(path());
        // Without this reset a later read could be answered by the value still in memory, and the
        // test would say nothing about the file.
        Service<Preferences::Memory>::reset();
        Preferences::Load();
        return bytes;
    }
    // Clears both places a value can live in. Removing only the file would leave the value in
    // memory, and the next Save would write it out again.
    static void forget()
    {
        QFile::remove(path());
        Service<Preferences::Memory>::reset();
    }

    // T is deduced from the key, the value and the default alike, so all three must have exactly
    // the same type. That is why callers write 0.0 for a double key and wrap the array in
    // Settings::Item.
    template <typename T>
    static void row(const char* tag, const Settings::Key<T>& key, const T& value, std::function<void()> asBefore,
        const T& defaultAsBefore)
    {
        // The closures run after the data function has returned, so key and value are captured by
        // copy.
        QTest::newRow(tag) << KeyCase { [key, value] { key.set(value); }, std::move(asBefore),
            [key] { return asVariant(key.value()); }, asVariant(value), asVariant(defaultAsBefore) };
    }

protected:
    void initTest() override
    {
        mHome = std::make_unique<PrivateHome>();
        Service<ApplicationIdentity>::install(std::make_unique<TestIdentity>());
    }
    // Assigning a new home in initTest() would build it before the old one is destroyed; resetting
    // here keeps the two from overlapping.
    void cleanupTest() override { mHome.reset(); }

private Q_SLOTS:
    // In every row the written value differs from the default. A value lost on the way to the file
    // would read back as the default and fail, so keep that difference when adding a key.
    void sameFileAsBefore_data()
    {
        QTest::addColumn<KeyCase>("key");
        const QColor colour(10, 20, 30);
        const QColor grey(0xC0, 0xC0, 0xC0);
        const QColor lilac(0xC0, 0xC0, 0xDD);
        row(
            "Shape_Color", Settings::Shape_Color, colour,
            [=] { Preferences::setColorValue(QStringLiteral("Shape_Color"), colour); }, grey);
        row(
            "Selected_Shape_Color", Settings::Selected_Shape_Color, colour,
            [=] { Preferences::setColorValue(QStringLiteral("Selected_Shape_Color"), colour); }, lilac);
        row(
            "Shape_Transparency", Settings::Shape_Transparency, 40,
            [] { Preferences::setIntegerValue(QStringLiteral("Shape_Transparency"), 40); }, 75);
        row(
            "Switch_Selection", Settings::Switch_Selection, true,
            [] { Preferences::setBooleanValue(QStringLiteral("Switch_Selection"), true); }, false);
        row(
            "Check_Version", Settings::Check_Version, true,
            [] { Preferences::setBooleanValue(QStringLiteral("Check_Version"), true); }, false);
        row(
            "Rapidweaver_Compatible", Settings::Rapidweaver_Compatible, true,
            [] { Preferences::setBooleanValue(QStringLiteral("Rapidweaver_Compatible"), true); }, false);
        row(
            "Save_Image_Type", Settings::Save_Image_Type, 1,
            [] { Preferences::setIntegerValue(QStringLiteral("Save_Image_Type"), 1); }, 0);
        // Zero is written over a default of 2, so a stored zero must not be taken for a missing
        // entry.
        row(
            "Save_Image_Quality", Settings::Save_Image_Quality, 0,
            [] { Preferences::setIntegerValue(QStringLiteral("Save_Image_Quality"), 0); }, 2);
        // The same for booleans: a stored false has to win over a default of true.
        row(
            "Export_Reveal_On_Disk", Settings::Export_Reveal_On_Disk, false,
            [] { Preferences::setBooleanValue(QStringLiteral("Export_Reveal_On_Disk"), false); }, true);
        row(
            "MaxRecentFiles", Settings::MaxRecentFiles, 10,
            [] { Preferences::setIntegerValue(QStringLiteral("MaxRecentFiles"), 10); }, 0);
        // Both writers hold this one array, so any difference in the bytes comes from the way it
        // is stored and not from its content.
        auto recent = std::make_shared<TransportableArray>();
        recent->Append(std::make_shared<TransportableString>(QStringLiteral("one")));
        row(
            "RecentItems", Settings::RecentItems, Settings::Item(recent),
            [=] { Preferences::setObjectValue(QStringLiteral("RecentItems"), recent); }, Settings::Item());
        row(
            "Inspector_Top", Settings::Inspector_Top, 66,
            [] { Preferences::setIntegerValue(QStringLiteral("Inspector_Top"), 66); }, -1);
        row(
            "Inspector_Left", Settings::Inspector_Left, 0,
            [] { Preferences::setIntegerValue(QStringLiteral("Inspector_Left"), 0); }, -1);
        row(
            "Preview_Top", Settings::Preview_Top, 61,
            [] { Preferences::setIntegerValue(QStringLiteral("Preview_Top"), 61); }, -1);
        row(
            "Preview_Left", Settings::Preview_Left, 57,
            [] { Preferences::setIntegerValue(QStringLiteral("Preview_Left"), 57); }, -1);
        row(
            "Preview_Width", Settings::Preview_Width, 400,
            [] { Preferences::setIntegerValue(QStringLiteral("Preview_Width"), 400); }, 614);
        row(
            "Preview_Height", Settings::Preview_Height, 300,
            [] { Preferences::setIntegerValue(QStringLiteral("Preview_Height"), 300); }, 445);
        row(
            "MB_Top", Settings::MB_Top, 60, [] { Preferences::setIntegerValue(QStringLiteral("MB_Top"), 60); }, -1);
        // A negative position other than the default -1 has to survive, so -1 is the only negative
        // number here that looks like nothing stored.
        row(
            "MB_Left", Settings::MB_Left, -7, [] { Preferences::setIntegerValue(QStringLiteral("MB_Left"), -7); }, -1);
        // Written only; no version read it.
        row(
            "Last_Update_Check", Settings::Last_Update_Check, 3.9e9 + 0.25,
            [] { Preferences::setDoubleValue(QStringLiteral("Last_Update_Check"), 3.9e9 + 0.25); }, 0.0);
        // The name is built at run time: the argument follows the prefix, giving
        // SkipVersion-1.1b2, while the row's tag shows the prefix alone.
        row(
            "SkipVersion-", Settings::SkipVersion(QStringLiteral("1.1b2")), true,
            [] { Preferences::setBooleanValue(QStringLiteral("SkipVersion-1.1b2"), true); }, false);
        row(
            "HideTip_", Settings::HideTip(2), true,
            [] { Preferences::setBooleanValue(QStringLiteral("HideTip_2"), true); }, false);
    }
    void sameFileAsBefore()
    {
        QFETCH(KeyCase, key);
        // Must come first, while nothing is stored yet.
        QCOMPARE(key.read(), key.defaultAsBefore);

        key.writeAsBefore();
        const QByteArray before = saveAndRestart();
        // Two saves that both left no bytes would compare equal further down, so an empty result
        // is refused here.
        QVERIFY(!before.isEmpty());
        QCOMPARE(key.read(), key.written);

        // Without this the first value would still be stored, and the comparison would pass even
        // if the declared write did nothing.
        forget();
        key.writeDeclared();
        QCOMPARE(saveAndRestart(), before);
        QCOMPARE(key.read(), key.written);
    }

    void anotherSpellingOfTheNameIsFound_data()
    {
        QTest::addColumn<QString>("stored");
        // The preview read its top and size under these spellings while writing the capitalised ones.
        QTest::newRow("read spelling") << QStringLiteral("Preview_top");
        QTest::newRow("lower case") << QStringLiteral("preview_top");
        QTest::newRow("upper case") << QStringLiteral("PREVIEW_TOP");
    }
    void anotherSpellingOfTheNameIsFound()
    {
        QFETCH(QString, stored);
        // Stores through the string-keyed call, since the declared key could only write its own
        // spelling.
        Preferences::setIntegerValue(stored, 30);
        saveAndRestart();
        // The default is -1, so 30 can only come from the entry stored under the other spelling.
        QCOMPARE(Settings::Preview_Top.value(), 30);

        // Writing again replaces that entry instead of adding a second one.
        Settings::Preview_Top.set(45);
        const QByteArray bytes = saveAndRestart();
        // This test stores a single preference, so a second entry under the declared spelling
        // would raise the count to 2.
        QCOMPARE(bytes.count("<key>"), 1);
        QCOMPARE(Settings::Preview_Top.value(), 45);
    }
};

PW_TEST_MAIN(tst_Settings)
#include "tst_Settings.moc"
