#include "analytics/ContextData.h"

namespace rewinda::analytics {

void ContextData::AddIfPresent(ContextDictionary& dictionary, const QString& key, const QString& value) {
    if (!value.isNull()) {
        dictionary.Add(key, value);
    }
}

ContextDictionary ContextData::ToDictionary() const {
    ContextDictionary dictionary;
    AddIfPresent(dictionary, QStringLiteral("tavio.platform"), Platform());
    AddIfPresent(dictionary, QStringLiteral("tavio.os_version"), OsVersion());
    AddIfPresent(dictionary, QStringLiteral("tavio.app_version_number"), AppVersionNumber());
    AddIfPresent(dictionary, QStringLiteral("tavio.authentication_status"), AuthenticationStatus());
    AddIfPresent(dictionary, QStringLiteral("tavio.viewer_guid"), ViewerGuid());
    AddIfPresent(dictionary, QStringLiteral("tavio.adobe_analytics_visitor_id"), AdobeAnalyticsVisitorId());
    AddIfPresent(dictionary, QStringLiteral("tavio.app_build_number"), AppBuildNumber());
    AddIfPresent(dictionary, QStringLiteral("tavio.specific_device_name"), SpecificDeviceName());
    AddIfPresent(dictionary, QStringLiteral("tavio.accessibility_settings"), AccessibilitySettings());
    AddIfPresent(dictionary, QStringLiteral("tavio.internal_campaign"), InternalCampaign());
    AddIfPresent(dictionary, QStringLiteral("tavio.extra_internal_campaign"), ExtraInternalCampaign());
    AddIfPresent(dictionary, QStringLiteral("tavio.previous_page_name"), PreviousPageName());
    return dictionary;
}

}  // namespace rewinda::analytics
