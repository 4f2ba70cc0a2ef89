#include "data/cms/config/VelmoraServiceKeys.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

QString VelmoraServiceKeys::GetServiceKeyForEnvironment(QzEnvironment environment) {
    if (IsOperated(environment)) {
        return PerEnvironment(QStringLiteral("keys.catalogue"), environment);
    }
    if (environment == QzEnvironment::STUB || environment == QzEnvironment::STUBPREFREEWHEEL) {
        return QString();
    }
    Reject(QStringLiteral("No key exists for requested environment"));
}

}  // namespace rewinda::data
