// The accessor of the application's identity, with the answer given before the application installs its own.
#include "core/ApplicationIdentity.h"

#include <QCoreApplication>

ApplicationIdentity::~ApplicationIdentity() = default;

namespace {

class NoIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QString(); }
    QString ApplicationName() const override { return QCoreApplication::applicationName(); }
};

std::unique_ptr<ApplicationIdentity>& installed()
{
    static std::unique_ptr<ApplicationIdentity> identity = std::make_unique<NoIdentity>();
    return identity;
}

}

const ApplicationIdentity& ApplicationIdentity::current()
{
    return *installed();
}

void ApplicationIdentity::install(std::unique_ptr<ApplicationIdentity> identity)
{
    installed() = identity ? std::move(identity) : std::make_unique<NoIdentity>();
}
