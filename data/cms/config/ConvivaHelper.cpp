#include "data/cms/config/ConvivaHelper.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

QString ConvivaHelper::GetConvivaCustomerIdForEnvironment(QzEnvironment environment) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No matching profile exists for requested environment"));
    }
    return Setting(environment == QzEnvironment::PROD ? QStringLiteral("videoQuality.customerId.production")
                                                      : QStringLiteral("videoQuality.customerId.test"));
}

}  // namespace rewinda::data
