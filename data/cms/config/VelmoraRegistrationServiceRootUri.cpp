#include "data/cms/config/VelmoraRegistrationServiceRootUri.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

QString VelmoraRegistrationServiceRootUri::GetRootUriForEnvironment(QzEnvironment environment) {
    if (IsOperated(environment)) {
        return PerEnvironment(QStringLiteral("hosts.web"), environment) + QStringLiteral("/");
    }
    if (environment == QzEnvironment::STUB || environment == QzEnvironment::STUBPREFREEWHEEL) {
        return StubRoot(environment, QString());
    }
    Reject(QStringLiteral("No base url exists for requested environment"));
}

}  // namespace rewinda::data
