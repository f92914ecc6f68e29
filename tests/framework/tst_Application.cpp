// An exception that escapes an event handler goes to the handler given and never unwinds through Qt.
#include "framework/Application.h"
#include "support/TestMain.h"

#include <stdexcept>

class tst_Application : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void exceptionsStopAtTheEventLoop()
    {
        QString reported;
        bool caughtAsThrown = false;
        const bool ok = Application::guard([&] { throw OutOfBoundsException(QStringLiteral("index 7")); },
            [&](RuntimeException& e) {
                reported = e.Message();
                caughtAsThrown = dynamic_cast<OutOfBoundsException*>(&e) != nullptr;
            });
        QVERIFY(!ok);
        QCOMPARE(reported, QStringLiteral("index 7"));
        QVERIFY(caughtAsThrown);
        QVERIFY(Application::guard([] { throw std::runtime_error("foreign"); }, {}) == false);
    }
};

PW_TEST_MAIN(tst_Application)
#include "tst_Application.moc"
