// The application facts as the build and the running program give them.
#include "core/ApplicationFacts.h"

#include "core/ApplicationIdentity.h"
#include "core/BuildVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

ApplicationFacts::~ApplicationFacts() = default;

QString ApplicationFacts::ApplicationName() const
{
    return Service<ApplicationIdentity>::get().ApplicationName();
}

QString ApplicationFacts::LongVersion() const
{
    return QStringLiteral(PW_LONG_VERSION);
}

QString ApplicationFacts::PackageInfo() const
{
    return QString();
}

QString ApplicationFacts::ExecutableName() const
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QDate ApplicationFacts::BuildDate() const
{
    // __DATE__ is "Mmm dd yyyy" with a space before a one-digit day.
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
}

AppIconSource* ApplicationFacts::AppIcon() const
{
    return nullptr;
}

std::unique_ptr<ApplicationFacts> ApplicationFacts::makeDefault()
{
    return std::make_unique<ApplicationFacts>();
}
