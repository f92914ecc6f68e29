// An exception that escapes an event handler goes to the handler given and never unwinds through Qt.
#include "core/RuntimeExceptionPlus1.h"
#include "framework/Application.h"
#include "support/TestMain.h"

#include <stdexcept>

class tst_Application : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void exceptionsStopAtTheEventLoop()
    {
        QString reported;
        QString type;
        const bool ok = Application::guard([&] { throw OutOfBoundsException(QStringLiteral("index 7")); },
            [&](RuntimeException& e) {
                reported = e.Message();
                type = RuntimeExceptionPlus1::type(e);
            });
        QVERIFY(!ok);
        QCOMPARE(reported, QStringLiteral("index 7"));
        QCOMPARE(type, QStringLiteral("OutOfBoundsException"));
        QVERIFY(Application::guard([] { throw std::runtime_error("foreign"); }, {}) == false);
    }
};

PW_TEST_MAIN(tst_Application)
#include "tst_Application.moc"
