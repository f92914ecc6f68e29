// The software update's texts in English, exactly as users see them.
#include "support/TestMain.h"
#include "update/CheckVersionStrings.h"

// Compares each text function with the literal wording users should read, then checks the helper
// that fills placeholders. The rows call the functions and store the result beside the expected
// English, so changing a text means changing its row too. Placeholders such as ^0 and ^1 are
// compared unfilled.
class TestCheckVersionStrings : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void englishTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        using namespace CheckVersionStrings;
        // A literal streamed into a row is stored as a QString, which matches the column type.
        QTest::newRow("kNewVersionAvailable") << kNewVersionAvailable() << "A new version of ^0 is available";
        QTest::newRow("kReleaseNotes") << kReleaseNotes() << "Release Notes:";
        QTest::newRow("kSkipThisVersion") << kSkipThisVersion() << "Skip This Version";
        QTest::newRow("kRemindMeLater") << kRemindMeLater() << "Remind Me Later";
        QTest::newRow("kSoftwareUpdate") << kSoftwareUpdate() << "Software Update";
        QTest::newRow("kWhichVersion")
            << kWhichVersion() << "^0 is now available (you have ^1). Would you like to download it now?";
        QTest::newRow("kYourUpTodate") << kYourUpTodate() << "You're copy is up to date!";
        QTest::newRow("kUsingLatestVersion")
            << kUsingLatestVersion() << "^0 is currently the newest version available.";
        QTest::newRow("kErrorCheckingForUpdate")
            << kErrorCheckingForUpdate() << "An error occurred while trying to check for updates";
        QTest::newRow("kErrorCheckingForUpdateMsg")
            << kErrorCheckingForUpdateMsg() << "Check your internet connection and try again later";
        QTest::newRow("kCheckForUpdate") << kCheckForUpdate() << "Check For Update...";
        QTest::newRow("kUpdatingApp") << kUpdatingApp() << "Updating ^0";
        QTest::newRow("kDownloadingUpdate") << kDownloadingUpdate() << "Downloading Update...";
        QTest::newRow("kcancel") << kcancel() << "Cancel";
        QTest::newRow("kOf") << kOf() << "Of";
        // The two carriage returns are part of the text and separate the heading from the
        // explanation.
        QTest::newRow("kTimoutWhileDownloading")
            << kTimoutWhileDownloading()
            << "The operation has timed out\r\rThe file could not be downloaded because the operation timed out. The "
               "file may have been moved or temporarily unavailable. Please try again later.";
        QTest::newRow("kInstallUpdate") << kInstallUpdate() << "Install Update";
        QTest::newRow("kDownload") << kDownload() << "Download";
    }
    void englishTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, english);
        // The comparison is exact, so a change in case, punctuation or spacing fails the row.
        QCOMPARE(text, english);
    }

    void replaceFirstTakesOnlyTheFirst()
    {
        // One call fills one placeholder: the second ^0 survives, so a text that repeats a marker
        // needs a call for each.
        QCOMPARE(CheckVersionStrings::replaceFirst("^0 and ^0", "^0", "A"), QStringLiteral("A and ^0"));
        // Without a match the text comes back unchanged.
        QCOMPARE(CheckVersionStrings::replaceFirst("none here", "^1", "A"), QStringLiteral("none here"));
    }
};

PW_TEST_MAIN(TestCheckVersionStrings)
#include "tst_CheckVersionStrings.moc"
