// The texts the software update shows: the menu command, the check's messages, the new-version window and
// the download window. Each is looked up as "CheckVersionStrings.<name>" on every call, falling back to its
// English text; "^0" and "^1" are placeholders the caller fills.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace CheckVersionStrings {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNewVersionAvailable"), "A new version of ^0 is available" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kReleaseNotes"), "Release Notes:" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kSkipThisVersion"), "Skip This Version" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kRemindMeLater"), "Remind Me Later" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kSoftwareUpdate"), "Software Update" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kWhichVersion"),
        "^0 is now available (you have ^1). Would you like to download it now?" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kYourUpTodate"), "You're copy is up to date!" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUsingLatestVersion"),
        "^0 is currently the newest version available." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kErrorCheckingForUpdate"),
        "An error occurred while trying to check for updates" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kErrorCheckingForUpdateMsg"),
        "Check your internet connection and try again later" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kCheckForUpdate"), "Check For Update..." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUpdatingApp"), "Updating ^0" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadingUpdate"), "Downloading Update..." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kcancel"), "Cancel" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kOf"), "Of" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kTimoutWhileDownloading"),
        "The operation has timed out\r\rThe file could not be downloaded because the operation timed out. The file may "
        "have been moved or temporarily unavailable. Please try again later." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kInstallUpdate"), "Install Update" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownload"), "Download" },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kInsecureAddress"),
        "The update was not downloaded because its address is not a secure (https) address." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadFailed"),
        "The update could not be downloaded. Please try again later." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kServerAnswered"), "The server answered with status ^0." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadIncomplete"), "The file arrived incomplete." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kFileNotWritten"),
        "The file could not be written to the download folder." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadTooLarge"),
        "The file is larger than the ^0 an update may be." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kTooManyRedirects"),
        "The server redirected the download too many times." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kRedirectWithoutAddress"),
        "The server redirected the download without giving a new address." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotVerified"),
        "The downloaded file could not be verified, so it was not opened." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotVerifiedDetail"),
        "Its SHA-256 digest is not the one the update's description gives, so it has been deleted." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNoDigest"),
        "The update's description gives no SHA-256 digest to check it against, so it has been deleted." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnpackFailed"),
        "The update could not be unpacked. The downloaded archive has been kept." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnsafeArchive"),
        "The archive holds entries that would be written outside its folder, or links." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotAnArchive"), "The file is not a readable zip archive." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnzipMissing"),
        "The unzip program, which unpacks the update, could not be found." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnpackedTooLarge"),
        "The archive would unpack to more than ^0." },
    { QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadCancelled"), "The update was cancelled." },
};

using Text = LocalizedStrings::Text<kTexts>;

// The text with the first occurrence of the placeholder ("^0", "^1") replaced by the value.
QString replaceFirst(const QString& text, const QString& placeholder, const QString& value);

// The constants from here on refer to kTexts by key: the string in each has to match its table
// entry letter for letter, so a text is added or renamed in both places together. Being inline, a
// constant stays one object however many sources include this header. With "App" put in for "^0"
// this one reads "A new version of App is available".
inline constexpr Text kNewVersionAvailable { "CheckVersionStrings.kNewVersionAvailable" };
// The colon is part of the text, so code that shows it as a heading must not add another.
inline constexpr Text kReleaseNotes { "CheckVersionStrings.kReleaseNotes" };
inline constexpr Text kSkipThisVersion { "CheckVersionStrings.kSkipThisVersion" };
inline constexpr Text kRemindMeLater { "CheckVersionStrings.kRemindMeLater" };
inline constexpr Text kSoftwareUpdate { "CheckVersionStrings.kSoftwareUpdate" };
// Takes two calls of replaceFirst, one for each placeholder. Filling "^0" with "App 2.1" and then
// "^1" with "2.0" gives "App 2.1 is now available (you have 2.0)." and the question after it. The
// second call searches the result of the first, so a "^1" inside the first value would be replaced
// instead of the real placeholder.
inline constexpr Text kWhichVersion { "CheckVersionStrings.kWhichVersion" };
// Has no placeholder and names no version; kUsingLatestVersion is the text that can say which one
// is meant.
inline constexpr Text kYourUpTodate { "CheckVersionStrings.kYourUpTodate" };
// With "App 2.1" for "^0" this reads "App 2.1 is currently the newest version available."
inline constexpr Text kUsingLatestVersion { "CheckVersionStrings.kUsingLatestVersion" };
// Neither this text nor kErrorCheckingForUpdateMsg has a placeholder, so an outcome code or a
// socket's ErrorMessage() cannot be filled into them.
inline constexpr Text kErrorCheckingForUpdate { "CheckVersionStrings.kErrorCheckingForUpdate" };
inline constexpr Text kErrorCheckingForUpdateMsg { "CheckVersionStrings.kErrorCheckingForUpdateMsg" };
// Ends in three separate periods, not the single ellipsis character, which matters to code that
// compares or trims the text.
inline constexpr Text kCheckForUpdate { "CheckVersionStrings.kCheckForUpdate" };
// Needs its "^0" filled before it is shown, unlike kDownloadingUpdate, which is complete as it
// stands.
inline constexpr Text kUpdatingApp { "CheckVersionStrings.kUpdatingApp" };
inline constexpr Text kDownloadingUpdate { "CheckVersionStrings.kDownloadingUpdate" };
// The small "c" after the "k" is in the table's key too; correcting the case in one place alone
// would break the match.
inline constexpr Text kcancel { "CheckVersionStrings.kcancel" };
// A bare word without placeholders or spaces, so the caller joins it to whatever stands on either
// side.
inline constexpr Text kOf { "CheckVersionStrings.kOf" };
// The spelling "Timout" is part of the key and has to stay the same here and in kTexts. The
// English text parts its first sentence from the explanation with two carriage returns, not
// newlines, so code that splits it at "\n" gets a single line.
inline constexpr Text kTimoutWhileDownloading { "CheckVersionStrings.kTimoutWhileDownloading" };
inline constexpr Text kInstallUpdate { "CheckVersionStrings.kInstallUpdate" };
inline constexpr Text kDownload { "CheckVersionStrings.kDownload" };

// Reports of the download and unpacking.
inline constexpr Text kInsecureAddress { "CheckVersionStrings.kInsecureAddress" };
// Gives no cause. The causes have texts of their own below, such as kServerAnswered and
// kDownloadIncomplete.
inline constexpr Text kDownloadFailed { "CheckVersionStrings.kDownloadFailed" };
// "^0" is the status number, which has to be turned into text first: 404 gives "The server
// answered with status 404."
inline constexpr Text kServerAnswered { "CheckVersionStrings.kServerAnswered" };
inline constexpr Text kDownloadIncomplete { "CheckVersionStrings.kDownloadIncomplete" };
// Speaks of the download folder, so it does not fit a failure to write while unpacking;
// kUnpackFailed covers that step.
inline constexpr Text kFileNotWritten { "CheckVersionStrings.kFileNotWritten" };
// "^0" is the largest size, as FileCommands::FormatFileSize writes it.
inline constexpr Text kDownloadTooLarge { "CheckVersionStrings.kDownloadTooLarge" };
// Names no count, so a change to the number of redirects allowed leaves the text true.
inline constexpr Text kTooManyRedirects { "CheckVersionStrings.kTooManyRedirects" };
inline constexpr Text kRedirectWithoutAddress { "CheckVersionStrings.kRedirectWithoutAddress" };
// States that the file was not opened, so it is true only when the digest is checked before
// anything opens the download.
inline constexpr Text kNotVerified { "CheckVersionStrings.kNotVerified" };
// For a digest that was given and differs. The text says the file has been deleted, so the
// deletion has to come before the message.
inline constexpr Text kNotVerifiedDetail { "CheckVersionStrings.kNotVerifiedDetail" };
// For a description without a digest, where DownloadSHA256() is empty. It promises the deletion as
// well, so a missing digest has to end the update just as a wrong one does.
inline constexpr Text kNoDigest { "CheckVersionStrings.kNoDigest" };
// The opposite promise to kNotVerifiedDetail: the archive is still there, so a failed unpacking
// must not remove it.
inline constexpr Text kUnpackFailed { "CheckVersionStrings.kUnpackFailed" };
// One text for two findings, entries leading outside the folder and links, so it does not tell the
// user which was met.
inline constexpr Text kUnsafeArchive { "CheckVersionStrings.kUnsafeArchive" };
inline constexpr Text kNotAnArchive { "CheckVersionStrings.kNotAnArchive" };
// Blames the missing program and not the archive, which kNotAnArchive does; the two failures have
// to be told apart before a text is chosen.
inline constexpr Text kUnzipMissing { "CheckVersionStrings.kUnzipMissing" };
// "^0" is the largest size, as FileCommands::FormatFileSize writes it.
inline constexpr Text kUnpackedTooLarge { "CheckVersionStrings.kUnpackedTooLarge" };
// Says "update", not "download", so it reads correctly for a cancellation during either step.
inline constexpr Text kDownloadCancelled { "CheckVersionStrings.kDownloadCancelled" };

}
