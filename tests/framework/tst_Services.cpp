// The one service mechanism: defaults, installed replacements, and the reset that tests rely on.
#include "framework/Services.h"
#include "support/TestMain.h"

namespace {

// Two sample services show both ways Service<T> can behave: Greeter offers makeDefault, so get
// always has an object to return, while Optional has none and find gives null until one is
// installed. Services::resetAll undoes what install did in either case.
struct Greeter {
    virtual ~Greeter() = default;
    virtual QString hello() const { return QStringLiteral("default"); }
    static std::unique_ptr<Greeter> makeDefault() { return std::make_unique<Greeter>(); }
};

struct LoudGreeter final : Greeter {
    QString hello() const override { return QStringLiteral("installed"); }
};

// A service whose absence is normal: nothing until someone installs one.
struct Optional {
    int value = 7;
};

}

class tst_Services : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void defaultInstallAndReset()
    {
        QCOMPARE(Service<Greeter>::get().hello(), QStringLiteral("default"));
        Service<Greeter>::install(std::make_unique<LoudGreeter>());
        // The default was already handed out above, so install has to replace a service in use,
        // not just one never asked for.
        QCOMPARE(Service<Greeter>::get().hello(), QStringLiteral("installed"));
        Services::resetAll();
        QCOMPARE(Service<Greeter>::get().hello(), QStringLiteral("default"));
    }

    void serviceWithoutDefaultIsAbsentUntilInstalled()
    {
        QVERIFY(!Service<Optional>::find());
        Service<Optional>::install(std::make_unique<Optional>());
        QCOMPARE(Service<Optional>::find()->value, 7);
        // Installing null removes the service again, which leaves the same state as before the
        // first install.
        Service<Optional>::install(nullptr);
        QVERIFY(!Service<Optional>::find());
        // Installed once more so that resetAll has something to remove; after the null install the
        // last check would prove nothing.
        Service<Optional>::install(std::make_unique<Optional>());
        Services::resetAll();
        QVERIFY(!Service<Optional>::find());
    }
};

PW_TEST_MAIN(tst_Services)
#include "tst_Services.moc"
