// The drawing preferences announce a change of the value read, once, wherever it was written, and never a
// write that changes nothing; a reset of the services leaves no connection behind for the next test.
#include "core/Settings.h"
#include "core/SettingsNotifier.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <functional>

using Write = std::function<void()>;
Q_DECLARE_METATYPE(Write)

class tst_SettingsNotifier : public TestSupport::TestCase {
    Q_OBJECT

    static SettingsNotifier& notifier() { return Service<SettingsNotifier>::get(); }

private Q_SLOTS:
    void aChangeIsAnnouncedOnceWithTheValueRead_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("signal"); // of kSignals; -1: nothing is announced
        QTest::addColumn<QVariant>("announced");
        const int colour = 0, selected = 1, transparency = 2, none = -1;

        QTest::newRow("shape colour")
            << Write([] { Settings::Shape_Color.set(QColor(10, 20, 30)); }) << colour << QVariant(QColor(10, 20, 30));
        QTest::newRow("selected shape colour") << Write([] { Settings::Selected_Shape_Color.set(QColor(40, 50, 60)); })
                                               << selected << QVariant(QColor(40, 50, 60));
        QTest::newRow("transparency")
            << Write([] { Settings::Shape_Transparency.set(40); }) << transparency << QVariant(40);
        // The stored value is announced; the canvas brings it onto its scale.
        QTest::newRow("transparency beyond the scale")
            << Write([] { Settings::Shape_Transparency.set(500); }) << transparency << QVariant(500);
        // The default stored where nothing was: the value read stays the same.
        QTest::newRow("the default written")
            << Write([] { Settings::Shape_Transparency.set(75); }) << none << QVariant();
        QTest::newRow("the same value twice") << Write([] {
            Settings::Shape_Color.set(QColor(1, 2, 3));
            Settings::Shape_Color.set(QColor(1, 2, 3));
        }) << colour << QVariant(QColor(1, 2, 3));
        // A value of another kind under the name (a damaged file) reads as the default; storing the default
        // over it changes nothing read.
        QTest::newRow("the default over a value of another kind") << Write([] {
            Preferences::setStringValue(Settings::Shape_Color.name(), QStringLiteral("red"));
            Settings::Shape_Color.set(Settings::Shape_Color.defaultValue());
        }) << none << QVariant();
        // A key nothing draws with raises none of them.
        QTest::newRow("another key") << Write([] { Settings::Switch_Selection.set(true); }) << none << QVariant();
    }

    void aChangeIsAnnouncedOnceWithTheValueRead()
    {
        QFETCH(Write, write);
        QFETCH(int, signal);
        QFETCH(QVariant, announced);
        QSignalSpy colour(&notifier(), &SettingsNotifier::Shape_ColorChanged);
        QSignalSpy selected(&notifier(), &SettingsNotifier::Selected_Shape_ColorChanged);
        QSignalSpy transparency(&notifier(), &SettingsNotifier::Shape_TransparencyChanged);
        QSignalSpy* spies[] = { &colour, &selected, &transparency };
        write();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spies[i]->size(), i == signal ? 1 : 0);
        if (signal >= 0)
            QCOMPARE(spies[signal]->first().first(), announced);
    }

    void aResetLeavesNoConnectionBehind()
    {
        int calls = 0;
        QObject receiver;
        connect(&notifier(), &SettingsNotifier::Shape_ColorChanged, &receiver, [&calls] { ++calls; });
        Settings::Shape_Color.set(QColor(1, 2, 3));
        QCOMPARE(calls, 1);
        Services::resetAll();
        Settings::Shape_Color.set(QColor(4, 5, 6));
        QCOMPARE(calls, 1);
    }
};

PW_TEST_MAIN(tst_SettingsNotifier)
#include "tst_SettingsNotifier.moc"
