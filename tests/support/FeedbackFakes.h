// Stand-ins for what the feedback windows read of the system and the application: fixed Gestalt answers
// and fixed application facts, installed as services for one test function.
#pragma once

#include "core/ApplicationFacts.h"
#include "framework/Services.h"
#include "platform/SystemGestalt.h"

#include <QMap>

class FakeGestalt final : public SystemGestalt {
public:
    QMap<QString, int32_t> answers; // a selector missing here fails
    std::optional<int32_t> query(const QString& selector) const override
    {
        if (!answers.contains(selector))
            return std::nullopt;
        return answers.value(selector);
    }

    // Installs answers for "sysv" and "cput"; nothing for either fails that query.
    static void install(std::optional<int32_t> system, std::optional<int32_t> processor)
    {
        auto fake = std::make_unique<FakeGestalt>();
        if (system)
            fake->answers.insert(QStringLiteral("sysv"), *system);
        if (processor)
            fake->answers.insert(QStringLiteral("cput"), *processor);
        Service<SystemGestalt>::install(std::move(fake));
    }
};

class FakeApplicationFacts final : public ApplicationFacts {
public:
    QString name = QStringLiteral("Plotweave");
    QString version = QStringLiteral("2.5.1");
    QString packageInfo = QStringLiteral("\u00A9 2026 Test Makers");
    QString executable = QStringLiteral("plotweave");
    QDate buildDate = QDate(2026, 3, 4);

    QString ApplicationName() const override { return name; }
    QString LongVersion() const override { return version; }
    QString PackageInfo() const override { return packageInfo; }
    QString ExecutableName() const override { return executable; }
    QDate BuildDate() const override { return buildDate; }

    static FakeApplicationFacts& install()
    {
        auto fake = std::make_unique<FakeApplicationFacts>();
        FakeApplicationFacts& facts = *fake;
        Service<ApplicationFacts>::install(std::move(fake));
        return facts;
    }
};
