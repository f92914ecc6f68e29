// The CheckVersionStrings constants: each key is "CheckVersionStrings.<name>", the English text its fallback.
#include "update/CheckVersionStrings.h"

#include "core/LocalizedStrings.h"

#include <QCoreApplication>

namespace CheckVersionStrings {

QString replaceFirst(const QString& text, const QString& placeholder, const QString& value)
{
    QString result = text;
    const qsizetype at = result.indexOf(placeholder);
    if (at >= 0)
        result.replace(at, placeholder.size(), value);
    return result;
}

QString kNewVersionAvailable()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNewVersionAvailable"),
        QStringLiteral("A new version of ^0 is available"));
}

QString kReleaseNotes()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kReleaseNotes"), QStringLiteral("Release Notes:"));
}

QString kSkipThisVersion()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kSkipThisVersion"), QStringLiteral("Skip This Version"));
}

QString kRemindMeLater()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kRemindMeLater"), QStringLiteral("Remind Me Later"));
}

QString kSoftwareUpdate()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kSoftwareUpdate"), QStringLiteral("Software Update"));
}

QString kWhichVersion()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kWhichVersion"),
        QStringLiteral("^0 is now available (you have ^1). Would you like to download it now?"));
}

QString kYourUpTodate()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kYourUpTodate"),
        QStringLiteral("You're copy is up to date!"));
}

QString kUsingLatestVersion()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUsingLatestVersion"),
        QStringLiteral("^0 is currently the newest version available."));
}

QString kErrorCheckingForUpdate()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kErrorCheckingForUpdate"),
        QStringLiteral("An error occurred while trying to check for updates"));
}

QString kErrorCheckingForUpdateMsg()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kErrorCheckingForUpdateMsg"),
        QStringLiteral("Check your internet connection and try again later"));
}

QString kCheckForUpdate()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kCheckForUpdate"), QStringLiteral("Check For Update..."));
}

QString kUpdatingApp()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUpdatingApp"), QStringLiteral("Updating ^0"));
}

QString kDownloadingUpdate()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadingUpdate"),
        QStringLiteral("Downloading Update..."));
}

QString kcancel()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kcancel"), QStringLiteral("Cancel"));
}

QString kOf()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kOf"), QStringLiteral("Of"));
}

QString kTimoutWhileDownloading()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kTimoutWhileDownloading"),
        QStringLiteral("The operation has timed out\r\rThe file could not be downloaded because the operation timed "
                       "out. The file may have been moved or temporarily unavailable. Please try again later."));
}

QString kInstallUpdate()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kInstallUpdate"), QStringLiteral("Install Update"));
}

QString kDownload()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownload"), QStringLiteral("Download"));
}

QString kInsecureAddress()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kInsecureAddress"),
        QStringLiteral("The update was not downloaded because its address is not a secure (https) address."));
}

QString kDownloadFailed()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadFailed"),
        QStringLiteral("The update could not be downloaded. Please try again later."));
}

QString kServerAnswered()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kServerAnswered"),
        QStringLiteral("The server answered with status ^0."));
}

QString kDownloadIncomplete()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadIncomplete"),
        QStringLiteral("The file arrived incomplete."));
}

QString kFileNotWritten()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kFileNotWritten"),
        QStringLiteral("The file could not be written to the download folder."));
}

QString kDownloadTooLarge()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadTooLarge"),
        QStringLiteral("The file is larger than the ^0 an update may be."));
}

QString kTooManyRedirects()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kTooManyRedirects"),
        QStringLiteral("The server redirected the download too many times."));
}

QString kRedirectWithoutAddress()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kRedirectWithoutAddress"),
        QStringLiteral("The server redirected the download without giving a new address."));
}

QString kNotVerified()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotVerified"),
        QStringLiteral("The downloaded file could not be verified, so it was not opened."));
}

QString kNotVerifiedDetail()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotVerifiedDetail"),
        QStringLiteral("Its SHA-256 digest is not the one the update's description gives, so it has been deleted."));
}

QString kNoDigest()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNoDigest"),
        QStringLiteral(
            "The update's description gives no SHA-256 digest to check it against, so it has been deleted."));
}

QString kUnpackFailed()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnpackFailed"),
        QStringLiteral("The update could not be unpacked. The downloaded archive has been kept."));
}

QString kUnsafeArchive()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnsafeArchive"),
        QStringLiteral("The archive holds entries that would be written outside its folder, or links."));
}

QString kNotAnArchive()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kNotAnArchive"),
        QStringLiteral("The file is not a readable zip archive."));
}

QString kUnzipMissing()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnzipMissing"),
        QStringLiteral("The unzip program, which unpacks the update, could not be found."));
}

QString kUnpackedTooLarge()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kUnpackedTooLarge"),
        QStringLiteral("The archive would unpack to more than ^0."));
}

QString kDownloadCancelled()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CheckVersionStrings.kDownloadCancelled"),
        QStringLiteral("The update was cancelled."));
}

}
