// The preferences window: what it shows at first, what it stores and when, and the map windows following
// its changes and those written elsewhere.
#include "AppFixture.h"

#include "canvas/DrawingCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/SelectColorBevel.h"
#include "core/SettingsNotifier.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/MenuModel.h"
#include "support/MenuTesting.h"
#include "support/Shapes.h"
#include "support/StoredSetting.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <functional>

using Step = std::function<void()>;
// Registers the callable type by this name, so a data table can keep a step in a column and QFETCH
// can take it out again as Step.
Q_DECLARE_METATYPE(Step)

class tst_WNDPreferences : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { f.setUp(); }
    void cleanupTest() override { f.tearDown(); }

private:
    AppFixture f;

    // Looks for the entry under the key's name instead of calling value(), which also answers for
    // a key that was never written.
    template <typename T> static bool stored(const Settings::Key<T>& key)
    {
        return Preferences::ObjectValue(key.name()) != nullptr;
    }
    // The six names, built at the first call. values() lists the same settings in the same order,
    // so a setting added to one belongs in the other too.
    static const QStringList& keys()
    {
        static const QStringList all { Settings::Shape_Color.name(), Settings::Selected_Shape_Color.name(),
            Settings::Shape_Transparency.name(), Settings::Switch_Selection.name(), Settings::Check_Version.name(),
            Settings::Rapidweaver_Compatible.name() };
        return all;
    }
    // Keeps the order of keys(), so two results taken at different times can be compared as whole
    // lists.
    static QStringList storedKeys()
    {
        QStringList stored;
        for (const QString& key : keys()) {
            if (Preferences::ObjectValue(key))
                stored << key;
        }
        return stored;
    }
    // The settings as the program reads them, a key not stored giving its default. Writing a
    // default for the first time therefore leaves this list equal; only storedKeys() shows such a
    // write.
    static QVariantList values()
    {
        return { Settings::Shape_Color.value(), Settings::Selected_Shape_Color.value(),
            Settings::Shape_Transparency.value(), Settings::Switch_Selection.value(), Settings::Check_Version.value(),
            Settings::Rapidweaver_Compatible.value() };
    }
    // The two map windows of a started application with a second document, each with a rectangle drawn as
    // the preferences say.
    QList<WNDDrawWindow*> twoMaps()
    {
        // Start with no project gives the first map and CreateDocument the second; callers check
        // for two or index them directly.
        f.app->Start({});
        f.app->CreateDocument();
        QList<WNDDrawWindow*> maps;
        for (DocumentWindow* window : AppFixture::documents()) {
            auto* map = qobject_cast<WNDDrawWindow*>(window);
            map->canvas()->appendShape(TestSupport::rectangle(QStringLiteral("R"), QRect(10, 10, 50, 40)));
            // Hands the canvas's present colours and transparency to the rectangle just added, so
            // each test begins with shape and canvas in agreement.
            map->canvas()->UpdatePreferences();
            maps << map;
        }
        return maps;
    }

private Q_SLOTS:
    void firstOpenShowsAndStoresTheDefaults()
    {
        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(window->size(), QSize(WNDPreferences::kWidth, WNDPreferences::kHeight));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(window->CLRShape->GetColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(window->CLRSelectedShape->GetColor(), QColor(0xC0, 0xC0, 0xDD));
        QCOMPARE(window->SLDTransparency->value(), 75);
        QVERIFY(!window->CHKSwitch->isChecked() && !window->chkCheckUpdate->isChecked()
            && !window->chkRapidweaver->isChecked());
        // Opening alone has written every key, with no control touched: the transparency is 75,
        // and only a stored 0 holds that save back.
        for (const QString& key : keys())
            QVERIFY2(Preferences::ObjectValue(key), qPrintable(key));
        // The fallbacks here, black and -1, differ from the defaults, so a key that was not stored
        // fails the comparison instead of passing by chance.
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xDD));
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Transparency, -1), 75);
        // The same window comes back while it is open.
        QCOMPARE(WNDPreferences::instance(), window);
        // The slider keeps to 0...90.
        window->SLDTransparency->setValue(120);
        // The slider cuts 120 down to its maximum of 90.
        QCOMPARE(window->SLDTransparency->value(), 90);
    }

    void storedZeroTransparencyOpensWithoutSaving()
    {
        // Set before the window exists, because the window loads its controls while it is being
        // made.
        Settings::Shape_Transparency.set(0);
        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->SLDTransparency->value(), 0);
        // With 0 loaded the opening save does not take place, so keys that had no entry still have
        // none.
        QVERIFY(!stored(Settings::Shape_Color));
        QVERIFY(!stored(Settings::Switch_Selection));
    }

    void storedValuesLoadAndSurviveTheOpeningSave()
    {
        Settings::Shape_Color.set(QColor(10, 20, 30));
        Settings::Rapidweaver_Compatible.set(true);
        Settings::Shape_Transparency.set(40);
        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->CLRShape->GetColor(), QColor(10, 20, 30));
        QVERIFY(window->chkRapidweaver->isChecked());
        // The save made on opening covers all the keys, so it must write back the colour it loaded
        // and not the default.
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(10, 20, 30));
        QVERIFY(Settings::Rapidweaver_Compatible.value());
        // This key had no entry before; the same save gave it its default.
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xDD));
    }

    void checkBoxesWaitForTheNextSaveOrTheClose()
    {
        // The pointer turns null by itself when the window is destroyed, which is how the end of
        // the test sees it go.
        QPointer<WNDPreferences> window = WNDPreferences::instance();
        window->CHKSwitch->click();
        QVERIFY(!Settings::Switch_Selection.value());
        // The same colour again changes nothing, so nothing is stored.
        TestSupport::dialogs().colorAnswers.enqueue(QColor(0xC0, 0xC0, 0xC0));
        window->CLRShape->click();
        // One request shows that the click did reach the colour dialog. The unsaved check box
        // below is then due to the unchanged colour, not to a click that was lost.
        QCOMPARE(TestSupport::dialogs().colorRequests.size(), 1);
        QVERIFY(!Settings::Switch_Selection.value());
        // Closing stores the waiting check box. The deletion may come later, so the check after it
        // runs the event loop until the pointer is null.
        window->close();
        QVERIFY(Settings::Switch_Selection.value());
        QTRY_VERIFY(!window);
        // A new window loads what is stored.
        QVERIFY(WNDPreferences::instance()->CHKSwitch->isChecked());
    }

    void changesRedrawEveryMapWindow()
    {
        f.app->Start({});
        f.app->CreateDocument();
        QList<WNDDrawWindow*> maps;
        for (DocumentWindow* window : AppFixture::documents())
            maps << qobject_cast<WNDDrawWindow*>(window);
        QCOMPARE(maps.size(), 2);
        WNDPreferences* window = WNDPreferences::instance();
        window->SLDTransparency->setValue(10);
        // The slider counts in percent and the canvas in fractions: 10 becomes 0.10.
        for (WNDDrawWindow* map : maps)
            QCOMPARE(map->canvas()->transparency(), 0.10f);
        TestSupport::dialogs().colorAnswers.enqueue(QColor(255, 0, 0));
        window->CLRSelectedShape->click();
        // A colour that differs is stored at the click, without waiting for the window to close.
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(255, 0, 0));
    }

    // Whether the change is made in the window with real events or written by other code, both maps' canvases
    // and their shapes draw with it at once.
    void everyMapFollowsAChange_data()
    {
        QTest::addColumn<Step>("change");
        QTest::addColumn<QColor>("shapeColor");
        QTest::addColumn<QColor>("selectedColor");
        QTest::addColumn<float>("transparency");
        const QColor grey(0xC0, 0xC0, 0xC0), lilac(0xC0, 0xC0, 0xDD), red(255, 0, 0), green(0, 200, 0);
        // Wraps an action on the window as a Step. The window is made when the step runs, not when
        // the table is built, so it opens after the test's maps exist.
        const auto inWindow = [](std::function<void(WNDPreferences*)> act) {
            return Step([act] {
                WNDPreferences* window = WNDPreferences::instance();
                // Key events need an active window with focus. QFAIL leaves only this lambda, so
                // the test itself has to look for the failure after calling the step.
                if (!showActive(window))
                    QFAIL("the preferences window did not become active");
                act(window);
            });
        };
        // Gives the slider the focus first, then sends it the key as a user would.
        const auto key = [](Qt::Key key) {
            return [key](WNDPreferences* window) {
                window->SLDTransparency->setFocus();
                QTest::keyClick(window->SLDTransparency, key);
            };
        };
        // Takes the swatch as a pointer to member, since no window exists yet when the rows are
        // written. The answer is queued before the click that asks for it.
        const auto pick = [](SelectColorBevel* WNDPreferences::*swatch, const QColor& colour) {
            return [swatch, colour](WNDPreferences* window) {
                TestSupport::dialogs().colorAnswers.enqueue(colour);
                QTest::mouseClick(window->*swatch, Qt::LeftButton);
            };
        };

        // One step down from the default 75 is 74, so the maps draw with 0.74.
        QTest::newRow("slider, left arrow") << inWindow(key(Qt::Key_Left)) << grey << lilac << 0.74f;
        QTest::newRow("slider, Home") << inWindow(key(Qt::Key_Home)) << grey << lilac << 0.0f;
        QTest::newRow("shape colour picked") << inWindow(pick(&WNDPreferences::CLRShape, red)) << red << lilac << 0.75f;
        QTest::newRow("selected shape colour picked")
            << inWindow(pick(&WNDPreferences::CLRSelectedShape, green)) << grey << green << 0.75f;
        // From here the rows write the setting directly and open no preferences window, so the
        // maps must follow the stored setting itself.
        QTest::newRow("shape colour written elsewhere")
            << Step([red] { Settings::Shape_Color.set(red); }) << red << lilac << 0.75f;
        QTest::newRow("selected shape colour written elsewhere")
            << Step([green] { Settings::Selected_Shape_Color.set(green); }) << grey << green << 0.75f;
        QTest::newRow("transparency written elsewhere")
            << Step([] { Settings::Shape_Transparency.set(30); }) << grey << lilac << 0.30f;
        // 500 would be 5.0 as a fraction; the canvas holds it at 1.0. The slider's limit of 90
        // plays no part, as no window is open.
        QTest::newRow("transparency beyond the scale written elsewhere")
            << Step([] { Settings::Shape_Transparency.set(500); }) << grey << lilac << 1.0f;
    }

    void everyMapFollowsAChange()
    {
        QFETCH(Step, change);
        QFETCH(QColor, shapeColor);
        QFETCH(QColor, selectedColor);
        QFETCH(float, transparency);
        // The maps are made before the change, so they hold the defaults and can reach the new
        // values only by being told of them.
        const QList<WNDDrawWindow*> maps = twoMaps();
        QCOMPARE(maps.size(), 2);
        change();
        // A failure inside the step does not end this function, so without this return the checks
        // would run after a change that was never made.
        if (QTest::currentTestFailed())
            return;
        for (WNDDrawWindow* map : maps) {
            const DrawingCanvas* canvas = map->canvas();
            QCOMPARE(canvas->shapeColor(), shapeColor);
            QCOMPARE(canvas->selectionColor(), selectedColor);
            QCOMPARE(canvas->transparency(), transparency);
            const std::shared_ptr<sItem>& shape = canvas->shapes().front();
            // Each shape keeps its own copy of the colours and transparency, so a canvas that is
            // up to date does not prove that its shapes are.
            QCOMPARE(shape->foreColor, shapeColor);
            QCOMPARE(shape->SelectionColor, selectedColor);
            QCOMPARE(shape->Transparency, transparency);
        }
    }

    // Opening loads the controls in no particular order and announces nothing: no stored value changes and no
    // map is redrawn. With the transparency at 0 not even the keys are written.
    void openingChangesNothing_data()
    {
        QTest::addColumn<Step>("store");
        QTest::addColumn<bool>("writesNothing");
        // False because the opening save may add keys with their defaults here, although no value
        // that is read changes.
        QTest::newRow("nothing stored") << Step([] {}) << false;
        QTest::newRow("all stored") << Step([] {
            Settings::Shape_Color.set(QColor(10, 20, 30));
            Settings::Selected_Shape_Color.set(QColor(40, 50, 60));
            Settings::Shape_Transparency.set(40);
            Settings::Switch_Selection.set(true);
            Settings::Check_Version.set(true);
            Settings::Rapidweaver_Compatible.set(true);
        }) << false;
        QTest::newRow("transparency 0 stored") << Step([] {
            Settings::Shape_Color.set(QColor(10, 20, 30));
            Settings::Shape_Transparency.set(0);
        }) << true;
    }

    void openingChangesNothing()
    {
        QFETCH(Step, store);
        QFETCH(bool, writesNothing);
        // The maps come before the stored values, so they have already followed them when the
        // window opens.
        const QList<WNDDrawWindow*> maps = twoMaps();
        store();
        // A redraw hands every shape the canvas's colours again; a shape left with another shows none ran.
        const QColor untouched(1, 2, 3);
        QList<float> transparencies;
        for (WNDDrawWindow* map : maps) {
            // Marked only after store() has run, since the redraw caused by its writes would paint
            // over the mark.
            map->canvas()->shapes().front()->foreColor = untouched;
            transparencies << map->canvas()->transparency();
        }
        const QVariantList before = values();
        const QStringList storedBefore = storedKeys();
        // The spies are made after store(), so they count only what opening the window announces.
        QSignalSpy colour(&Service<SettingsNotifier>::get(), &SettingsNotifier::Shape_ColorChanged);
        QSignalSpy selected(&Service<SettingsNotifier>::get(), &SettingsNotifier::Selected_Shape_ColorChanged);
        QSignalSpy transparency(&Service<SettingsNotifier>::get(), &SettingsNotifier::Shape_TransparencyChanged);

        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->SLDTransparency->value(), Settings::Shape_Transparency.value());
        // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
        QCOMPARE(colour.size() + selected.size() + transparency.size(), 0);
        QCOMPARE(values(), before);
        for (int i = 0; i < maps.size(); ++i) {
            QCOMPARE(maps[i]->canvas()->shapes().front()->foreColor, untouched);
            QCOMPARE(maps[i]->canvas()->transparency(), transparencies[i]);
        }
        if (writesNothing)
            QCOMPARE(storedKeys(), storedBefore);
    }

    // A map closed before a change is not called for it; the other still follows.
    void aClosedMapIsLeftOut()
    {
        const QList<WNDDrawWindow*> maps = twoMaps();
        QPointer<WNDDrawWindow> closing = maps[0];
        // Deleted directly, so the map is gone before the next write and not at some later turn of
        // the event loop.
        delete closing.data();
        QVERIFY(!closing);
        Settings::Shape_Color.set(QColor(255, 0, 0));
        QCOMPARE(maps[1]->canvas()->shapeColor(), QColor(255, 0, 0));
    }

    void fileCloseClosesThePreferencesNotTheMap()
    {
        f.app->Start({});
        WNDDrawWindow* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().first());
        // The map is made active first and the preferences second, so a File > Close that went to
        // the map would show up as a missing document.
        QVERIFY(showActive(map));
        QPointer<WNDPreferences> window = WNDPreferences::instance();
        QVERIFY(showActive(window));
        Service<MenuModel>::get().dispatch(Service<MenuModel>::get().Child(QStringLiteral("FileClose")));
        QTRY_VERIFY(!window);
        QCOMPARE(AppFixture::documents(), QList<DocumentWindow*>({ map }));
    }

    void quitWritesAllSixKeys()
    {
        PrivateHome home;
        f.app->Start({});
        // Opening the window is what stores the six keys; the test sets none of them itself.
        WNDPreferences::instance()->show();
        QVERIFY(f.app->Quit());
        QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                       .filePath(Preferences::FileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Searches the raw text of the file, so this check does not depend on the program's own
        // reader.
        for (const QString& key : keys())
            QVERIFY2(text.contains(key.toUtf8()), text.constData());
        // Drops the preferences held in memory, so the values checked below have to come from the
        // file that Load reads.
        Service<Preferences::Memory>::reset();
        Preferences::Load();
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Transparency, -1), 75);
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xC0));
        // The fallback is true, so only a stored false passes.
        QVERIFY(!TestSupport::storedOr(Settings::Check_Version, true));
    }
};

PW_TEST_MAIN(tst_WNDPreferences)
#include "tst_WNDPreferences.moc"
