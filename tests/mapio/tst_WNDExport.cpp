// The export options sheet: the choices it opens with, keeping its controls in step, the options of Next,
// the preferences it keeps however it closes, and the floating windows stepping aside while it shows.
#include "canvas/FloatingWindows.h"
#include "controls/EnhanceSlider.h"
#include "core/Localization.h"
#include "mapio/WNDExport.h"
#include "support/Fakes.h"
#include "support/StoredSetting.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Notes hiding and showing in one list, which keeps their order as well as their number.
class RecordingFloatingWindows final : public FloatingWindows {
public:
    explicit RecordingFloatingWindows(QStringList& calls)
        : calls(calls)
    {
    }
    QStringList& calls; // the test's
    void hideAll() override { calls.append(QStringLiteral("hide")); }
    void showAll() override { calls.append(QStringLiteral("show")); }
};

// Finds a control by its object name, so these names are part of what the tests depend on. A
// missing or differently typed control ends the program through qFatal: callers use the pointer at
// once, and QVERIFY cannot be used in a function that returns a value.
template <typename T> T* control(QDialog& sheet, const char* name)
{
    T* found = sheet.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

}

// Drives the export sheet through its named controls. Tests of a whole run queue a handler that
// plays the user, then call SHowMe, and afterwards look at its result, the stored settings and the
// hide and show calls. Tests of the controls alone build the sheet and never run it, which shows
// that the constructor already sets them up. The handler must be queued before SHowMe, since the
// sheet has closed when that call returns.
class tst_WNDExport : public TestSupport::TestCase {
    Q_OBJECT

    QWidget mWindow;
    QStringList mFloatingCalls;

    // The recorder keeps a reference to mFloatingCalls, so the list must stay in place while the
    // service is installed.
    void installFloatingWindows()
    {
        Service<FloatingWindows>::install(std::make_unique<RecordingFloatingWindows>(mFloatingCalls));
    }

protected:
    void initTest() override { mFloatingCalls.clear(); }

private Q_SLOTS:
    void opensWithDefaultsAndTheDocumentsMapKind_data()
    {
        QTest::addColumn<int>("mapKind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("simple") << 0 << Localization::kExportHTMLError();
        QTest::newRow("effects") << 1 << Localization::kExportCSSError();
    }
    void opensWithDefaultsAndTheDocumentsMapKind()
    {
        QFETCH(int, mapKind);
        QFETCH(QString, warning);
        installFloatingWindows();
        WNDExport sheet(&mWindow);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Export Image Map"));
        QCOMPARE(sheet.size(), QSize(488, 278));
        QCOMPARE(sheet.windowModality(), Qt::WindowModal);
        QCOMPARE(sheet.parentWidget(), &mWindow);
        TestSupport::dialogs().modalHandlers.enqueue([&](QDialog& shown) {
            // A failing QCOMPARE or QVERIFY executes a plain return, which does not fit a handler
            // that returns an int. In this inner function it leaves only the checks, and the sheet
            // is still cancelled below.
            [&] {
                QCOMPARE(&shown, &sheet);
                QCOMPARE(control<QComboBox>(shown, "popSaveAs")->currentIndex(), mapKind);
                QCOMPARE(control<QLabel>(shown, "txtError")->text(), warning);
                QCOMPARE(control<QComboBox>(shown, "popImageType")->currentText(), QStringLiteral("JPEG"));
                // High is the third choice, and (2 + 1) * 25 gives the 75 that the field and the
                // slider show.
                QCOMPARE(control<QComboBox>(shown, "popQuality")->currentText(), QStringLiteral("High"));
                // isVisibleTo asks whether the control would appear if the sheet were shown, so
                // the sheet itself need not be on screen.
                QVERIFY(control<QComboBox>(shown, "popQuality")->isVisibleTo(&shown));
                QCOMPARE(control<QLineEdit>(shown, "txtQuality")->text(), QStringLiteral("75"));
                QCOMPARE(control<EnhanceSlider>(shown, "SldQuality")->value(), 75);
                QVERIFY(control<QCheckBox>(shown, "chkReveal")->isChecked());
                QVERIFY(!control<QLabel>(shown, "Canvas1")->pixmap().isNull());
                QVERIFY(!control<QLabel>(shown, "Canvas2")->pixmap().isNull());
                QVERIFY(control<QPushButton>(shown, "PBNext")->isDefault());
                // While the sheet is open the windows have been hidden and not yet brought back;
                // the second entry is expected only after SHowMe returns.
                QCOMPARE(mFloatingCalls, QStringList(QStringLiteral("hide")));
            }();
            control<QPushButton>(shown, "PBCancel")->click();
            return shown.result();
        });
        QCOMPARE(sheet.SHowMe(mapKind), int(QDialog::Rejected));
        // An empty queue proves that the handler ran. Without this, a sheet that never opened
        // would skip the checks inside it unnoticed.
        QCOMPARE(TestSupport::dialogs().modalHandlers.size(), 0);
        QCOMPARE(mFloatingCalls, QStringList({ QStringLiteral("hide"), QStringLiteral("show") }));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void theWarningAndTheRevealBoxAreShownWhole_data()
    {
        QTest::addColumn<int>("mapKind");
        QTest::newRow("simple map warning") << 0;
        QTest::newRow("effects map warning") << 1;
    }
    void theWarningAndTheRevealBoxAreShownWhole()
    {
        QFETCH(int, mapKind);
        WNDExport sheet(&mWindow);
        TestSupport::dialogs().modalHandlers.enqueue([&](QDialog& shown) {
            // The checks below compare real positions and sizes, so the sheet has to be laid out
            // on screen first.
            shown.show();
            [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&shown));
                auto* warning = control<QLabel>(shown, "txtError");
                QVERIFY(!warning->text().isEmpty());
                // heightForWidth is the height the wrapped text needs at the label's present
                // width; if it exceeds the label's height, the last lines are cut off. The message
                // gives both numbers.
                QVERIFY2(warning->heightForWidth(warning->width()) <= warning->height(),
                    qPrintable(QStringLiteral("needs %1, has %2")
                                   .arg(warning->heightForWidth(warning->width()))
                                   .arg(warning->height())));
                // Clear of the format row below it and inside its group.
                QVERIFY(warning->geometry().bottom() < control<QComboBox>(shown, "popImageType")->geometry().top());
                // The label's geometry is measured in its parent's coordinates, so the parent's
                // width is the limit to compare with.
                QVERIFY(warning->geometry().right() < warning->parentWidget()->width());
                auto* reveal = control<QCheckBox>(shown, "chkReveal");
                QCOMPARE(reveal->text(), QStringLiteral("Reveal In File Manager After Export"));
                // The size hint covers the box and its whole text, so a longer caption or a wider
                // font fails here before it is clipped.
                QVERIFY(reveal->sizeHint().width() <= reveal->width());
                QVERIFY(reveal->geometry().right() < control<QPushButton>(shown, "PBCancel")->geometry().left());
            }();
            control<QPushButton>(shown, "PBCancel")->click();
            return shown.result();
        });
        sheet.SHowMe(mapKind);
        QCOMPARE(TestSupport::dialogs().modalHandlers.size(), 0);
    }

    void pictureTypeShowsTheQualityForJpegOnly()
    {
        WNDExport sheet(&mWindow);
        auto* type = control<QComboBox>(sheet, "popImageType");
        auto* quality = control<QComboBox>(sheet, "popQuality");
        auto* label = control<QLabel>(sheet, "LblQuality");
        // Index 0 is JPEG, the only type with a quality to choose; the list and its caption have
        // to disappear and return together.
        type->setCurrentIndex(1);
        QVERIFY(!quality->isVisibleTo(&sheet));
        QVERIFY(!label->isVisibleTo(&sheet));
        type->setCurrentIndex(0);
        QVERIFY(quality->isVisibleTo(&sheet));
        QVERIFY(label->isVisibleTo(&sheet));
    }

    void qualityFieldAndSliderFollowEachOther()
    {
        WNDExport sheet(&mWindow);
        auto* quality = control<QComboBox>(sheet, "popQuality");
        auto* field = control<QLineEdit>(sheet, "txtQuality");
        auto* slider = control<EnhanceSlider>(sheet, "SldQuality");
        // The first choice stands for 25, and picking it has to reach both the field and the
        // slider.
        quality->setCurrentIndex(0);
        QCOMPARE(field->text(), QStringLiteral("25"));
        QCOMPARE(slider->value(), 25);
        slider->setValue(60);
        QCOMPARE(field->text(), QStringLiteral("60"));
        // Setting the slider writes the field, and the field writes the slider in turn; the value
        // must come through that round trip unchanged.
        QCOMPARE(slider->value(), 60);
        // The digits at the start count and the rest is ignored, so "9x" moves the slider to 9.
        field->setText(QStringLiteral("9x"));
        QCOMPARE(slider->value(), 9);
    }

    void nextHandsOverTheChoicesAndKeepsThem()
    {
        installFloatingWindows();
        WNDExport sheet(&mWindow);
        TestSupport::dialogs().modalHandlers.enqueue([](QDialog& shown) {
            control<QComboBox>(shown, "popSaveAs")->setCurrentIndex(1);
            control<QComboBox>(shown, "popImageType")->setCurrentIndex(1);
            control<QComboBox>(shown, "popQuality")->setCurrentIndex(0);
            control<QCheckBox>(shown, "chkReveal")->setChecked(false);
            control<QPushButton>(shown, "PBNext")->click();
            return shown.result();
        });
        // The sheet opens with kind 0 while the handler picks 1, so the kind in the options can
        // only come from the user's choice.
        QCOMPARE(sheet.SHowMe(0), int(QDialog::Accepted));
        const ExportOptions options = sheet.options();
        QCOMPARE(options.mapKind, 1);
        QCOMPARE(options.pictureType, 1);
        // The options carry the quality as a number from the field, whereas the setting checked
        // below keeps the index in the list: 25 here, 0 there.
        QCOMPARE(options.quality, 25);
        QCOMPARE(options.reveal, false);
        QCOMPARE(Settings::Export_Reveal_On_Disk.value(), false);
        // The fallback of -1 is no valid index, so a setting that was never stored cannot pass for
        // a kept one. This matters most for the quality, whose expected index is 0.
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Type, -1), 1);
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Quality, -1), 0);
        QCOMPARE(mFloatingCalls, QStringList({ QStringLiteral("hide"), QStringLiteral("show") }));
    }

    void everyCloseKeepsTheChoices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("ended by the seam") << "seam";
    }
    void everyCloseKeepsTheChoices()
    {
        QFETCH(QString, how);
        installFloatingWindows();
        WNDExport sheet(&mWindow);
        TestSupport::dialogs().modalHandlers.enqueue([how](QDialog& shown) {
            control<QComboBox>(shown, "popImageType")->setCurrentIndex(1);
            control<QComboBox>(shown, "popQuality")->setCurrentIndex(3);
            // The "seam" row matches neither branch: no button or key is used and the handler's
            // return value alone ends the run, yet the choices must be stored as well.
            if (how == u"cancel")
                control<QPushButton>(shown, "PBCancel")->click();
            else if (how == u"escape")
                QTest::keyClick(&shown, Qt::Key_Escape);
            return int(QDialog::Rejected);
        });
        QCOMPARE(sheet.SHowMe(1), int(QDialog::Rejected));
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Type, -1), 1);
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Quality, -1), 3);
        // The box was not touched, so its ticked state must have been written on closing; with
        // false as the fallback, a missing setting would fail.
        QCOMPARE(TestSupport::storedOr(Settings::Export_Reveal_On_Disk, false), true);
        QCOMPARE(mFloatingCalls, QStringList({ QStringLiteral("hide"), QStringLiteral("show") }));
    }

    void opensWithTheKeptChoices_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("storedQuality");
        QTest::addColumn<bool>("storedReveal");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("quality");
        QTest::newRow("kept") << 1 << 3 << false << 1 << 3;
        // An index outside its list falls back on its own default: 7 gives type 0, which is JPEG,
        // and -2 gives quality 2, which is High.
        QTest::newRow("out of range gives the defaults") << 7 << -2 << true << 0 << 2;
    }
    void opensWithTheKeptChoices()
    {
        QFETCH(int, storedType);
        QFETCH(int, storedQuality);
        QFETCH(bool, storedReveal);
        QFETCH(int, type);
        QFETCH(int, quality);
        // The settings have to be written before the sheet is built, because its constructor reads
        // them and SHowMe is not called here.
        Settings::Save_Image_Type.set(storedType);
        Settings::Save_Image_Quality.set(storedQuality);
        Settings::Export_Reveal_On_Disk.set(storedReveal);
        WNDExport sheet(&mWindow);
        QCOMPARE(control<QComboBox>(sheet, "popImageType")->currentIndex(), type);
        QCOMPARE(control<QComboBox>(sheet, "popQuality")->currentIndex(), quality);
        QCOMPARE(control<QComboBox>(sheet, "popQuality")->isVisibleTo(&sheet), type == 0);
        // Each quality is 25 above the one before: index 3 gives 100 and the default index 2 gives
        // 75. In the "kept" row the field is filled although the quality list is hidden.
        QCOMPARE(control<QLineEdit>(sheet, "txtQuality")->text(), QString::number((quality + 1) * 25));
        QCOMPARE(control<QCheckBox>(sheet, "chkReveal")->isChecked(), storedReveal);
    }
};

PW_TEST_MAIN(tst_WNDExport)
#include "tst_WNDExport.moc"
