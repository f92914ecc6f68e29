// The preference store: one Transportable dictionary in memory and its file.
#include "core/Preferences.h"

#include "core/ApplicationIdentity.h"
#include "core/LocalizedStrings.h"
#include "core/TransportManager.h"
#include "core/TransportableBoolean.h"
#include "core/TransportableColor.h"
#include "core/TransportableDictionary.h"
#include "core/TransportableDouble.h"
#include "core/TransportableInteger.h"
#include "core/TransportableString.h"
#include "framework/AtomicFile.h"
#include "framework/Logging.h"
#include "framework/RegularFile.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>

namespace Preferences {

namespace {

    std::shared_ptr<TransportableDictionary>& MyDict()
    {
        return Service<Memory>::get().dict;
    }

    QString preferencesFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }

    // The file's path, or "" when the application gives no identifier to name it by.
    QString filePath()
    {
        if (Service<ApplicationIdentity>::get().ApplicationIdentifier().isEmpty())
            return QString();
        return QDir(preferencesFolder()).filePath(FileName());
    }

    void showLoadError(const QString& where)
    {
        qCWarning(lcCore) << "the preferences file could not be read:" << where;
        QString message = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Preferences.kLoadError"),
            QStringLiteral("An error occured while loading your Preferences file.\n\nTry removing the Preferences file "
                           "located at username/Library/Preferences/^0.xml and re-launch the application."));
        Seams::dialogs().errorBox(
            message.replace(QStringLiteral("^0"), Service<ApplicationIdentity>::get().ApplicationIdentifier())
            + QStringLiteral("\n\n") + where);
    }

    // Far above any settings the program writes (a few KB; a stored picture or a long list some MB).
    constexpr qint64 kFileLimit = qint64(64) * 1024 * 1024;

    // A free name beside the file for setting it aside: "<name>.bad", else "<name>.bad-2" and so on, so an
    // earlier one set aside is never replaced.
    QString asideName(const QString& path)
    {
        for (int n = 1; n <= 100; ++n) {
            const QString candidate
                = path + (n == 1 ? QStringLiteral(".bad") : QStringLiteral(".bad-") + QString::number(n));
            // Links count as taken, also when they lead nowhere.
            if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
                return candidate;
        }
        return QString();
    }

    // A preferences file that is no regular file (a pipe, a device, a link to one) or too large is never
    // read: it is renamed out of the way (the link itself, not what it leads to), so the next quit writes a
    // new file in its place, and the program starts with the defaults. Told on the terminal only: no window
    // is up yet, and nothing is lost that a message could save.
    void setAside(const QString& path, const QString& why)
    {
        const QString aside = asideName(path);
        const bool moved = !aside.isEmpty()
            && std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
        QString line = moved
            ? LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Preferences.kSetAside"),
                QStringLiteral("The preferences file ^0 was not read and has been set aside as ^1: ^2 The "
                               "default settings are used."))
            : LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Preferences.kNotRead"),
                QStringLiteral("The preferences file ^0 was not read: ^2 The default settings are used."));
        line.replace(QStringLiteral("^0"), path)
            .replace(QStringLiteral("^1"), aside)
            .replace(QStringLiteral("^2"), why);
        qCWarning(lcCore).noquote() << line;
    }

    // The stored item when it is of the kind, else nothing.
    template <typename Kind> std::shared_ptr<Kind> stored(const QString& key)
    {
        TestSetup();
        if (!MyDict()->HasKey(key))
            return nullptr;
        const std::shared_ptr<TransportableItem> item = MyDict()->Value(key);
        if (!item || item->transportType() != Kind::TypeCode)
            return nullptr;
        return std::static_pointer_cast<Kind>(item);
    }

    template <typename Kind, typename Value> void store(const QString& key, const Value& value)
    {
        TestSetup();
        MyDict()->setValue(key, std::make_shared<Kind>(value));
    }

}

std::unique_ptr<Memory> Memory::makeDefault()
{
    return std::make_unique<Memory>();
}

// Beyond what the header says: a file that is no regular file (a pipe, a link to a device) or over the
// limit is not read at all but set aside, with a line on the terminal; a folder stays where it is.
void Load()
{
    const QString path = filePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QString why;
    const std::optional<QByteArray> bytes = RegularFile::read(path, kFileLimit, &why);
    if (!bytes) {
        // A folder is left where it is, as someone's own; the next quit cannot replace it either.
        const QFileInfo file(path);
        if (!file.isDir() && (!file.isFile() || file.size() > kFileLimit))
            setAside(path, why);
        else // Told like a damaged file: the next quit writes a new one.
            showLoadError(why);
        return;
    }
    const QString text = QString::fromUtf8(*bytes);
    try {
        const std::shared_ptr<TransportableItem> item = TransportManager::decodeDocument(text);
        if (!item) {
            MyDict() = nullptr;
            return;
        }
        // Another kind of value at the root is passed over like a root that is no value at all.
        if (item->transportType() != TransportableDictionary::TypeCode)
            return;
        MyDict() = std::static_pointer_cast<TransportableDictionary>(item);
    } catch (XmlException& e) {
        showLoadError(e.Node() + QLatin1Char(':') + e.Line());
    }
}

void Save()
{
    if (!MyDict())
        return;
    const QString path = filePath();
    if (path.isEmpty())
        return;
    const QString text = TransportManager::Save(*MyDict());
    if (!QDir().mkpath(preferencesFolder()))
        return;
    AtomicFile::write(path, text.toUtf8());
}

QString FileName()
{
    return Service<ApplicationIdentity>::get().ApplicationIdentifier() + QStringLiteral(".xml");
}

void TestSetup()
{
    if (!MyDict())
        MyDict() = std::make_shared<TransportableDictionary>();
}

QString StringValue(const QString& key, const QString& defaultValue)
{
    const auto item = stored<TransportableString>(key);
    return item ? item->Value : defaultValue;
}

int32_t IntegerValue(const QString& key, int32_t defaultValue)
{
    const auto item = stored<TransportableInteger>(key);
    return item ? item->Value : defaultValue;
}

double DoubleValue(const QString& key, double defaultValue)
{
    const auto item = stored<TransportableDouble>(key);
    return item ? item->Value : defaultValue;
}

bool BooleanValue(const QString& key, bool defaultValue)
{
    const auto item = stored<TransportableBoolean>(key);
    return item ? item->Value : defaultValue;
}

QColor ColorValue(const QString& key, const QColor& defaultValue)
{
    const auto item = stored<TransportableColor>(key);
    return item ? item->Value : defaultValue;
}

std::shared_ptr<TransportableItem> ObjectValue(const QString& key)
{
    TestSetup();
    return MyDict()->HasKey(key) ? MyDict()->Value(key) : nullptr;
}

void setStringValue(const QString& key, const QString& value)
{
    store<TransportableString>(key, value);
}

void setIntegerValue(const QString& key, int32_t value)
{
    store<TransportableInteger>(key, value);
}

void setDoubleValue(const QString& key, double value)
{
    store<TransportableDouble>(key, value);
}

void setBooleanValue(const QString& key, bool value)
{
    store<TransportableBoolean>(key, value);
}

void setColorValue(const QString& key, const QColor& value)
{
    store<TransportableColor>(key, value);
}

void setObjectValue(const QString& key, std::shared_ptr<TransportableItem> item)
{
    TestSetup();
    MyDict()->setValue(key, std::move(item));
}

}
