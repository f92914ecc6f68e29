// The main() of every test: test-mode paths (never the user's files), a GUI application on the
// offscreen platform, and every process-wide service back at its default, with the seams answered by
// recording fakes, before each test function of a TestSupport::TestCase.
#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <type_traits>

namespace TestSupport {

// Installs fresh recording fakes for every seam (the fakes of Fakes.h). TestCase does it before every
// test function; calling it again is harmless and gives fresh fakes.
void installFakes();

// Every service back to its default and fresh fakes for the seams.
void resetServices();

// The base of test classes. Before each test function (and each of its data rows) every service is back
// at its default and the seams have fresh fakes; then initTest() runs, the class's own set-up. A class
// derived from it declares initTest()/cleanupTest() instead of the init()/cleanup() slots.
class TestCase : public QObject {
    Q_OBJECT
protected:
    virtual void initTest() { }
    virtual void cleanupTest() { }

private Q_SLOTS:
    void init();
    void cleanup();
};

// Stops the run when a TestCase declares its own init() or cleanup() slot, which would hide the reset.
void checkTestObject(const QObject& testObject);

}

#define PW_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestSupport::resetServices();                                                                                  \
        TestObject tc;                                                                                                 \
        if constexpr (std::is_base_of_v<TestSupport::TestCase, TestObject>)                                            \
            TestSupport::checkTestObject(tc);                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
