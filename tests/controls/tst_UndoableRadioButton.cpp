// The undoable radio button reports a selection as "Selection" to the provider that contains it, takes
// a change back by turning its value over, and adds its location to an exception on the way up.
#include "controls/UndoableRadioButton.h"
#include "core/RuntimeExceptionPlus1.h"
#include "support/TestMain.h"
#include "undo/ChangeAction.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QSignalSpy>

namespace {

// The shared pointer keeps the action alive after the report, so a test can still look at its
// sender and class once the button's own handler has returned.
struct Report {
    std::shared_ptr<UndoableAction> action;
    QString name;
};

// A window or control that implements the provider interface and records what it is told.
template <class Base> class RecordingProvider : public Base, public UndoProvider {
public:
    using Base::Base;
    QList<Report> reports;
    bool fail = false;

    void Undo(const std::shared_ptr<UndoableAction>&) override { }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override
    {
        // The throw comes before the append, so a failing provider leaves reports empty.
        if (fail)
            throw OutOfBoundsException(QStringLiteral("provider failed"));
        reports.append({ action, name });
    }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("RecordingProvider"); }
};

using ProviderWindow = RecordingProvider<QWidget>;

// The using-declaration makes ActionHandler callable from the test. Called directly, its exception
// reaches the test's own catch instead of having to cross Qt's signal and event delivery, which
// does not support exceptions.
class OpenButton : public UndoableRadioButton {
public:
    using UndoableRadioButton::ActionHandler;
    using UndoableRadioButton::UndoableRadioButton;
};

}

class tst_UndoableRadioButton : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reportsSelectionToItsWindow()
    {
        ProviderWindow window;
        auto* button = new UndoableRadioButton(QStringLiteral("Rectangle"), &window);
        // The window has no layout to size its child, so the button takes its preferred size here.
        // The click below aims at the centre of the button, which should then lie on its content.
        button->adjustSize();
        QStringList order;
        connect(button, &UndoableRadioButton::Action, button, [&] { order << QStringLiteral("Action"); });
        window.show();

        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QVERIFY(button->isChecked());
        QCOMPARE(window.reports.size(), 1);
        // A failed QCOMPARE ends the test function, so first() is not reached with an empty list.
        const auto& report = window.reports.first();
        QCOMPARE(report.name, QStringLiteral("Selection"));
        // The cast gives the button's UndoProvider base, so this compares identity: the sender
        // must be this very button.
        QCOMPARE(report.action->sender, static_cast<UndoProvider*>(button));
        QCOMPARE(report.action->ClassName(), QStringLiteral("UndoableAction"));
        QCOMPARE(order, QStringList { "Action" });
    }

    void findsTheProvider_data()
    {
        // layout picks the case in the switch of the test; windowHears stands for the outermost
        // window and parentHears for a provider control between it and the button.
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("windowHears");
        QTest::addColumn<bool>("parentHears");
        QTest::newRow("in a provider window") << 0 << true << false;
        // Nobody hears this one: the group box is no provider, and the button does not go on to
        // ask the window behind it.
        QTest::newRow("in a plain group of a provider window") << 1 << false << false;
        QTest::newRow("in a provider control") << 2 << false << true;
        // A plain widget stands between here too, yet the report arrives, because a main window's
        // central widget counts as the window itself.
        QTest::newRow("in the central widget of a provider main window") << 3 << true << false;
    }
    void findsTheProvider()
    {
        QFETCH(int, layout);
        QFETCH(bool, windowHears);
        QFETCH(bool, parentHears);
        RecordingProvider<QMainWindow> mainWindow;
        ProviderWindow window;
        // Layout 0 has no case of its own and keeps this parent.
        QWidget* parent = &window;
        RecordingProvider<QWidget>* providerParent = nullptr;
        switch (layout) {
        case 1:
            parent = new QGroupBox(&window);
            break;
        case 2:
            parent = providerParent = new RecordingProvider<QWidget>(&window);
            break;
        case 3:
            parent = new QWidget;
            // The main window takes ownership of the widget, which was created without a parent.
            mainWindow.setCentralWidget(parent);
            break;
        }
        // Declared after both windows, the button is destroyed before them and leaves its parent's
        // list of children; otherwise the parent would delete an object on the stack.
        UndoableRadioButton button(parent);
        QSignalSpy actions(&button, &UndoableRadioButton::Action);
        // No click is needed: a change made by code is reported as well, and Action is emitted
        // once even where no provider hears.
        button.setChecked(true);
        const qsizetype windowReports = layout == 3 ? mainWindow.reports.size() : window.reports.size();
        QCOMPARE(windowReports, windowHears ? 1 : 0);
        QCOMPARE(providerParent ? providerParent->reports.size() : 0, parentHears ? 1 : 0);
        QCOMPARE(actions.size(), 1);
    }

    void undoTurnsTheValueOver()
    {
        QWidget window;
        UndoableRadioButton button(&window);
        button.setChecked(true);
        button.Undo(std::make_shared<UndoableAction>(&button)); // not a value change: ignored
        QVERIFY(button.isChecked());
        // Two calls trace the rule: on becomes off with the first ChangeAction and on again with
        // the second.
        button.Undo(std::make_shared<ChangeAction>(&button));
        QVERIFY(!button.isChecked()); // off by code, with no other button of its group on
        button.Undo(std::make_shared<ChangeAction>(&button));
        QVERIFY(button.isChecked());
    }

    void providerOperations()
    {
        UndoableRadioButton button;
        QCOMPARE(button.ClassName(), QStringLiteral("UndoableRadioButton"));
        // Without a parent there is no provider to pass this to; the call passes the test by
        // returning normally.
        button.EndCurrentAction();
        QList<std::shared_ptr<UndoableAction>> modified;
        connect(&button, &UndoableRadioButton::Modified, &button,
            [&](std::shared_ptr<UndoableAction> action) { modified << action; });
        const auto action = std::make_shared<ChangeAction>(&button);
        button.FireModifiedEvent(action, QStringLiteral("Selection"));
        QCOMPARE(action->menuText, QStringLiteral("Selection"));
        QCOMPARE(modified.size(), 1);
        // Comparing the shared pointers shows that Modified hands on the same action object, not
        // an equal copy.
        QCOMPARE(modified.first(), action);
    }

    void failuresCarryTheLocation()
    {
        ProviderWindow window;
        window.fail = true;
        OpenButton button(&window);
        QSignalSpy actions(&button, &UndoableRadioButton::Action);
        try {
            button.ActionHandler();
            QFAIL("the provider's exception did not arrive");
        } catch (RuntimeException& e) {
            // The comparison is exact, so a location added twice on the way up would fail it too.
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoableRadioButton.Action"));
        }
        // The provider is told before the signal goes out, so its exception keeps Action from
        // being emitted.
        QCOMPARE(actions.size(), 0);

        try {
            button.FireModifiedEvent(nullptr, QStringLiteral("Selection"));
            QFAIL("a missing action was accepted");
        } catch (NilObjectException& e) {
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoableRadioButton.FireModifiedEvent"));
        }
    }

    void opensOnce()
    {
        UndoableRadioButton button;
        // The spy has to exist before the first show(), which is the only one that emits Open.
        QSignalSpy opened(&button, &UndoableRadioButton::Open);
        button.show();
        button.hide();
        button.show();
        QCOMPARE(opened.size(), 1);
    }
};

PW_TEST_MAIN(tst_UndoableRadioButton)
#include "tst_UndoableRadioButton.moc"
