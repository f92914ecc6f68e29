// The lookup behind every localized constant, over Qt's translators.
#include "core/LocalizedStrings.h"

#include "framework/Services.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace LocalizedStrings {

namespace {
    // A service so that a translation a test installed goes with that test function (a QTranslator
    // leaves the application as it is destroyed).
    struct Installed {
        std::unique_ptr<QTranslator> translator;
        static std::unique_ptr<Installed> makeDefault() { return std::make_unique<Installed>(); }
    };

    std::unique_ptr<QTranslator>& installed()
    {
        return Service<Installed>::get().translator;
    }
}

QString lookup(const char* key, const QString& english)
{
    const QString translated = QCoreApplication::translate(kContext, key);
    // translate() gives the key itself back when no translator knows it.
    if (translated.isEmpty() || translated == QLatin1String(key))
        return english;
    return translated;
}

QString lookup(const Entry& entry)
{
    return lookup(entry.key, QString::fromUtf8(entry.english));
}

bool installTranslation(const QString& folder, const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("plotweave"), QStringLiteral("_"), folder))
        return false;
    removeTranslation();
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

void removeTranslation()
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
}

}
