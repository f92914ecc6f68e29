// The preferences window: what it shows at first, what it stores and when, and the map windows following
// its changes.
#include "AppFixture.h"

#include "canvas/DrawingCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/SelectColorBevel.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/MenuModel.h"
#include "support/MenuTesting.h"
#include "support/StoredSetting.h"

#include <QDir>
#include <QFile>
#include <QSlider>

class tst_WNDPreferences : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { f.setUp(); }
    void cleanupTest() override { f.tearDown(); }

private:
    AppFixture f;

    template <typename T> static bool stored(const Settings::Key<T>& key)
    {
        return Preferences::ObjectValue(key.name()) != nullptr;
    }
    static const QStringList& keys()
    {
        static const QStringList all { Settings::Shape_Color.name(), Settings::Selected_Shape_Color.name(),
            Settings::Shape_Transparency.name(), Settings::Switch_Selection.name(), Settings::Check_Version.name(),
            Settings::Rapidweaver_Compatible.name() };
        return all;
    }

private Q_SLOTS:
    void firstOpenShowsAndStoresTheDefaults()
    {
        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(window->size(), QSize(WNDPreferences::kWidth, WNDPreferences::kHeight));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(window->CLRShape->GetColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(window->CLRSelectedShape->GetColor(), QColor(0xC0, 0xC0, 0xDD));
        QCOMPARE(window->SLDTransparency->value(), 75);
        QVERIFY(!window->CHKSwitch->isChecked() && !window->chkCheckUpdate->isChecked()
            && !window->chkRapidweaver->isChecked());
        for (const QString& key : keys())
            QVERIFY2(Preferences::ObjectValue(key), qPrintable(key));
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xDD));
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Transparency, -1), 75);
        // The same window comes back while it is open.
        QCOMPARE(WNDPreferences::instance(), window);
        // The slider keeps to 0...90.
        window->SLDTransparency->setValue(120);
        QCOMPARE(window->SLDTransparency->value(), 90);
    }

    void storedZeroTransparencyOpensWithoutSaving()
    {
        Settings::Shape_Transparency.set(0);
        WNDPreferences* window = WNDPreferences::instance();
        QCOMPARE(window->SLDTransparency->value(), 0);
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
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(10, 20, 30));
        QVERIFY(Settings::Rapidweaver_Compatible.value());
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xDD));
    }

    void checkBoxesWaitForTheNextSaveOrTheClose()
    {
        QPointer<WNDPreferences> window = WNDPreferences::instance();
        window->CHKSwitch->click();
        QVERIFY(!Settings::Switch_Selection.value());
        // The same colour again changes nothing, so nothing is stored.
        TestSupport::dialogs().colorAnswers.enqueue(QColor(0xC0, 0xC0, 0xC0));
        window->CLRShape->click();
        QCOMPARE(TestSupport::dialogs().colorRequests.size(), 1);
        QVERIFY(!Settings::Switch_Selection.value());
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
        for (WNDDrawWindow* map : maps)
            QCOMPARE(map->DrawingCanvas1->pTransparency, 0.10f);
        TestSupport::dialogs().colorAnswers.enqueue(QColor(255, 0, 0));
        window->CLRSelectedShape->click();
        QCOMPARE(TestSupport::storedOr(Settings::Selected_Shape_Color, QColor(Qt::black)), QColor(255, 0, 0));
    }

    void fileCloseClosesThePreferencesNotTheMap()
    {
        f.app->Start({});
        WNDDrawWindow* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().first());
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
        WNDPreferences::instance()->show();
        QVERIFY(f.app->Quit());
        QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                       .filePath(Preferences::FileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QString& key : keys())
            QVERIFY2(text.contains(key.toUtf8()), text.constData());
        Service<Preferences::Memory>::reset();
        Preferences::Load();
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Transparency, -1), 75);
        QCOMPARE(TestSupport::storedOr(Settings::Shape_Color, QColor(Qt::black)), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!TestSupport::storedOr(Settings::Check_Version, true));
    }
};

PW_TEST_MAIN(tst_WNDPreferences)
#include "tst_WNDPreferences.moc"
