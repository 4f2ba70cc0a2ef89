#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

#include "data/cms/config/QzEnvironment.h"
#include "data/cms/config/VelmoraPlatformClient.h"

namespace rewinda::data {

// (type, name) of every setting, in declaration order. Environment settings are set by
// ConfigureForEnvironment; the gateway and list URLs by the remote configuration reader.
#define REWINDA_VELMORA_CMS_SETTINGS(X)                    \
    X(QString, VelmoraRegistrationServiceRoot)             \
    X(QString, VelmoraPmlsdServiceRoot)                    \
    X(QString, VelmoraAuthorizationServiceRoot)            \
    X(QString, VelmoraParentalControlServiceRoot)          \
    X(QByteArray, VelmoraAisEncryptionKey)                 \
    X(QByteArray, VelmoraAisInitialisationVector)          \
    X(QString, VelmoraServiceKey)                          \
    X(QString, VelmoraSponsorshipRoot)                     \
    X(QString, VelmoraFreeWheelSponsorshipRoot)            \
    X(QString, VelmoraAnalyticsPublisherTargetEnvironment) \
    X(int, FwNetworkId)                                    \
    X(QString, FwHttpsSponsorshipRoot)                     \
    X(QString, FwProfile)                                  \
    X(QString, FwSponsorshipRoot)                          \
    X(QString, FwSiteSectionId)                            \
    X(QString, FwRootSiteSectionId)                        \
    X(QString, FwImageProfile)                             \
    X(QString, VelmoraPdsServiceRoot)                      \
    X(QString, ConvivaCustomerId)                          \
    X(int, AccountLinkingStartupPromptMaxCount)            \
    X(QString, BrandHubUrl)                                \
    X(QString, HomePageUrl)                                \
    X(QString, WatchNextUrl)                               \
    X(QString, ApigeeTokenRequestUrl)                      \
    X(QString, ApigeeRevokeTokenRequestUrl)                \
    X(QString, ApigeeTokenAuthHeader)                      \
    X(QUrl, HelpUrl)                                       \
    X(QUrl, FaqUrl)                                        \
    X(QString, VaultiaUrl)                                 \
    X(QString, HistoryGetUrl)                              \
    X(QString, HistoryPostUrl)                             \
    X(QString, HistoryPutUrl)                              \
    X(QString, HistoryDeleteItemUrl)                       \
    X(QString, HistoryDeleteAllUrl)                        \
    X(QString, FavouritesGetUrl)                           \
    X(QString, FavouritesPostUrl)                          \
    X(QString, FavouritesDeleteItemUrl)                    \
    X(QString, FavouritesDeleteAllUrl)                     \
    X(QString, PlaylistGetUrl)                             \
    X(QString, PlaylistPostUrl)                            \
    X(QString, PlaylistDeleteItemUrl)                      \
    X(QString, PlaylistDeleteAllUrl)                       \
    X(QString, RemindersGetUrl)                            \
    X(QString, RemindersPostUrl)                           \
    X(QString, RemindersDeleteItemUrl)                     \
    X(QString, RemindersDeleteAllUrl)                      \
    X(QString, ContinueWatchingGetUrl)

// The service settings in force, read by every request builder when it builds a request. The first
// use of any member configures production. Touched on the UI thread only, so there are no locks.
class VelmoraCmsSettings {
public:
#define REWINDA_DECLARE_SETTING(Type, Name) \
    static Type Name();                     \
    static void Set##Name(Type value);
    REWINDA_VELMORA_CMS_SETTINGS(REWINDA_DECLARE_SETTING)
#undef REWINDA_DECLARE_SETTING

    // A new record on every ConfigureForEnvironment.
    static std::shared_ptr<VelmoraPlatformClient> PlatformClient();

    // Sets every environment setting from the lookups, in a fixed order; fails with the ArgumentException
    // of the first lookup that fails (the authentication root, for STUBPREFREEWHEEL), changing nothing
    // before that step.
    static void ConfigureForEnvironment(QzEnvironment environment);

private:
    struct Values;
    static Values& Store();
    static void Apply(Values& values, QzEnvironment environment);
};

}  // namespace rewinda::data
