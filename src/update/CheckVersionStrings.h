// The texts the software update shows: the menu command, the check's messages, the new-version window and
// the download window. Each is looked up as "CheckVersionStrings.<name>" on every call, falling back to its
// English text; "^0" and "^1" are placeholders the caller fills.
#pragma once

#include <QString>

namespace CheckVersionStrings {

// The text with the first occurrence of the placeholder ("^0", "^1") replaced by the value.
QString replaceFirst(const QString& text, const QString& placeholder, const QString& value);

QString kNewVersionAvailable();
QString kReleaseNotes();
QString kSkipThisVersion();
QString kRemindMeLater();
QString kSoftwareUpdate();
QString kWhichVersion();
QString kYourUpTodate();
QString kUsingLatestVersion();
QString kErrorCheckingForUpdate();
QString kErrorCheckingForUpdateMsg();
QString kCheckForUpdate();
QString kUpdatingApp();
QString kDownloadingUpdate();
QString kcancel();
QString kOf();
QString kTimoutWhileDownloading();
QString kInstallUpdate();
QString kDownload();

// Reports of the download and unpacking.
QString kInsecureAddress();
QString kDownloadFailed();
QString kServerAnswered();
QString kDownloadIncomplete();
QString kFileNotWritten();
// "^0" is the largest size, as FileCommands::FormatFileSize writes it.
QString kDownloadTooLarge();
QString kTooManyRedirects();
QString kRedirectWithoutAddress();
QString kNotVerified();
QString kNotVerifiedDetail();
QString kNoDigest();
QString kUnpackFailed();
QString kUnsafeArchive();
QString kNotAnArchive();
QString kUnzipMissing();
// "^0" is the largest size, as FileCommands::FormatFileSize writes it.
QString kUnpackedTooLarge();
QString kDownloadCancelled();

}
