// A test class for the platform object layer: every test function must leave as many live core objects as it
// found, so a missed release or an extra retain fails the function that caused it.
#pragma once

#include "platform/macos/CFCore.h"
#include "support/TestMain.h"

class LeakCheckedCFTest : public TestSupport::TestCase {
    Q_OBJECT

    qsizetype mLiveBefore = 0;

protected:
    void initTest() override { mLiveBefore = CFCore::liveObjectCount(); }

    void cleanupTest() override { QCOMPARE(CFCore::liveObjectCount(), mLiveBefore); }
};
