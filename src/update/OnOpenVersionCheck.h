// A version check that reports its outcome to the user: a new version opens the new-version window (unless
// the user skipped it and the check is not the menu's), an up-to-date result and a failure show a message
// unless the check is the silent start-up one, and every check that raised Finished records its time in
// Last_Update_Check. A check the user asked for also reports a time-out or a closed connection.
#pragma once

#include "update/MacPADVersionCheckSocket.h"

class OnOpenVersionCheck : public MacPADVersionCheckSocket {
    Q_OBJECT
public:
    explicit OnOpenVersionCheck(QObject* parent = nullptr);

    bool SurpressMessages = false;
    bool AlwaysCheckForNewVersion = false;

    // Now as seconds since midnight, 1 January 1904, counted in local wall-clock time.
    static double totalSecondsNow();

private:
    void onFinished(int code);
    void onEndedWithoutAnswer();
    void showError();
};
