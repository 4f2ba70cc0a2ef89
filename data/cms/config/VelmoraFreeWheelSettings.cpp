#include "data/cms/config/VelmoraFreeWheelSettings.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

namespace {

QString Account(QzEnvironment environment) {
    return environment == QzEnvironment::PROD ? QStringLiteral("adServer.production")
                                              : QStringLiteral("adServer.nonProduction");
}

}  // namespace

int VelmoraFreeWheelSettings::GetFwNetworkIdForEnvironment(QzEnvironment environment) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No matching id exists for requested environment"));
    }
    return DeploymentSettings::Current()->Integer(Account(environment) + QStringLiteral(".networkId"));
}

QString VelmoraFreeWheelSettings::GetFwProfileForEnvironment(QzEnvironment environment) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No matching profile exists for requested environment"));
    }
    const int networkId =
        DeploymentSettings::Current()->Integer(Account(environment) + QStringLiteral(".networkId"));
    return QString::number(networkId) + QLatin1Char(':') + Setting(QStringLiteral("adServer.playerProfile"));
}

QString VelmoraFreeWheelSettings::GetFwSiteSectionIdForEnvironment(QzEnvironment) {
    return Setting(QStringLiteral("adServer.siteSection"));
}

QString VelmoraFreeWheelSettings::GetFwRootSiteSectionIdForEnvironment(QzEnvironment) {
    return Setting(QStringLiteral("adServer.rootSiteSection"));
}

QString VelmoraFreeWheelSettings::GetFwImageProfileForEnvironment(QzEnvironment) {
    return QStringLiteral("g_image2");
}

}  // namespace rewinda::data
