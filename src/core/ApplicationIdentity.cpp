// The application's identity as it answers before the application installs its own.
#include "core/ApplicationIdentity.h"

#include <QCoreApplication>

ApplicationIdentity::~ApplicationIdentity() = default;

namespace {

class NoIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QString(); }
    QString ApplicationName() const override { return QCoreApplication::applicationName(); }
};

}

std::unique_ptr<ApplicationIdentity> ApplicationIdentity::makeDefault()
{
    return std::make_unique<NoIdentity>();
}
