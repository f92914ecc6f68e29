// The main() of every test: test-mode paths (never the user's files), a GUI application on the
// offscreen platform, and the framework's seams replaced by recording fakes.
#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

namespace TestSupport {
// Installs the recording fakes for every seam; called before each test object runs.
void installFakes();
}

#define PW_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestSupport::installFakes();                                                                                   \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
