#include "data/cms/config/VelmoraCmsSettings.h"

#include "data/cms/config/ConvivaHelper.h"
#include "data/cms/config/VelmoraAnalyticsPublisherTargetEnvironmentHelper.h"
#include "data/cms/config/VelmoraFreeWheelSettings.h"
#include "data/cms/config/VelmoraRegistrationServiceRootUri.h"
#include "data/cms/config/VelmoraServiceEncryptionKeys.h"
#include "data/cms/config/VelmoraServiceKeys.h"
#include "data/cms/config/VelmoraServiceRootUri.h"

namespace rewinda::data {

struct VelmoraCmsSettings::Values {
#define REWINDA_SETTING_FIELD(Type, Name) Type Name{};
    REWINDA_VELMORA_CMS_SETTINGS(REWINDA_SETTING_FIELD)
#undef REWINDA_SETTING_FIELD
    std::shared_ptr<VelmoraPlatformClient> PlatformClient;
};

VelmoraCmsSettings::Values& VelmoraCmsSettings::Store() {
    static Values values = [] {
        Values initial;
        Apply(initial, QzEnvironment::PROD);
        return initial;
    }();
    return values;
}

#define REWINDA_DEFINE_SETTING(Type, Name)           \
    Type VelmoraCmsSettings::Name() {                \
        return Store().Name;                         \
    }                                                \
    void VelmoraCmsSettings::Set##Name(Type value) { \
        Store().Name = std::move(value);             \
    }
REWINDA_VELMORA_CMS_SETTINGS(REWINDA_DEFINE_SETTING)
#undef REWINDA_DEFINE_SETTING

std::shared_ptr<VelmoraPlatformClient> VelmoraCmsSettings::PlatformClient() {
    return Store().PlatformClient;
}

void VelmoraCmsSettings::ConfigureForEnvironment(QzEnvironment environment) {
    Apply(Store(), environment);
}

void VelmoraCmsSettings::Apply(Values& values, QzEnvironment environment) {
    values.VelmoraAuthorizationServiceRoot =
        VelmoraServiceRootUri::GetRootUriForAuthenticationService(environment);
    values.VelmoraParentalControlServiceRoot =
        VelmoraServiceRootUri::GetRootUriForParentalControlService(environment);
    values.VelmoraRegistrationServiceRoot =
        VelmoraRegistrationServiceRootUri::GetRootUriForEnvironment(environment);
    values.VelmoraPmlsdServiceRoot = VelmoraServiceRootUri::GetRootUriForEnvironment(environment);
    values.VelmoraPdsServiceRoot = VelmoraServiceRootUri::GetPdsServiceRootUriForEnvironment(environment);
    values.VelmoraSponsorshipRoot = VelmoraServiceRootUri::GetSponsorhipRootForEnvironment(environment);
    values.FwSponsorshipRoot = VelmoraServiceRootUri::GetFwSponsorshipRootForEnvironment(environment, false);
    values.FwHttpsSponsorshipRoot =
        VelmoraServiceRootUri::GetFwSponsorshipRootForEnvironment(environment, true);
    values.FwNetworkId = VelmoraFreeWheelSettings::GetFwNetworkIdForEnvironment(environment);
    values.FwProfile = VelmoraFreeWheelSettings::GetFwProfileForEnvironment(environment);
    values.FwSiteSectionId = VelmoraFreeWheelSettings::GetFwSiteSectionIdForEnvironment(environment);
    values.FwRootSiteSectionId = VelmoraFreeWheelSettings::GetFwRootSiteSectionIdForEnvironment(environment);
    values.FwImageProfile = VelmoraFreeWheelSettings::GetFwImageProfileForEnvironment(environment);
    values.ConvivaCustomerId = ConvivaHelper::GetConvivaCustomerIdForEnvironment(environment);
    values.VelmoraServiceKey = VelmoraServiceKeys::GetServiceKeyForEnvironment(environment);
    values.VelmoraAisEncryptionKey =
        VelmoraServiceEncryptionKeys::GetEncryptionKeyForEnvironment(environment);
    values.VelmoraAisInitialisationVector = VelmoraServiceEncryptionKeys::GetIVForEnvironment(environment);
    values.VelmoraAnalyticsPublisherTargetEnvironment =
        VelmoraAnalyticsPublisherTargetEnvironmentHelper::GetTargetUriFragmentForEnvironment(environment);
    values.PlatformClient = std::make_shared<VelmoraPlatformClient>();
}

}  // namespace rewinda::data
