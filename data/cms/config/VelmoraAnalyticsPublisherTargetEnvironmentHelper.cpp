#include "data/cms/config/VelmoraAnalyticsPublisherTargetEnvironmentHelper.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

QString VelmoraAnalyticsPublisherTargetEnvironmentHelper::GetTargetUriFragmentForEnvironment(
    QzEnvironment environment) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No target uri fragment for requested environment"));
    }
    return Setting(environment == QzEnvironment::PROD ? QStringLiteral("analytics.reportSuite.production")
                                                      : QStringLiteral("analytics.reportSuite.development"));
}

}  // namespace rewinda::data
