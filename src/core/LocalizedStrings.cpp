// The lookup behind every localized constant, over Qt's translators.
#include "core/LocalizedStrings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace LocalizedStrings {

namespace {
    std::unique_ptr<QTranslator>& installed()
    {
        static std::unique_ptr<QTranslator> translator;
        return translator;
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
