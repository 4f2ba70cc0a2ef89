/*
 * Fetches the configuration of the active environment and spreads its entries over the static
 * settings classes. GetConfiguration starts the read through the base class, which gets the file
 * address and service key from the overrides here. When the model arrives, the environment
 * defaults are set first, then the gateway addresses, then the welcome texts, and last the
 * caller's continuation runs. Gateway entries are strict and throw when unacceptable, while
 * welcome entries are optional and may be absent.
 */
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"

#include <QLocale>
#include <QLoggingCategory>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/config/WelcomeSettings.h"
#include "data/foundation/Exception.h"
#include "data/foundation/LogCategories.h"

namespace rewinda::data {

namespace {

// The host key uses the upper-case environment name and the file name a lower-case suffix, so both
// are passed: PROD goes with "prod".
QUrl ConfigurationUrl(QzEnvironment environment, const char* suffix) {
    return QUrl(
        DeploymentSettings::Current()->Text(QStringLiteral("hosts.configuration.") + ToString(environment)) +
        QStringLiteral("/properties/1.2/rewinda-uwp-properties-") + QString::fromLatin1(suffix) +
        QStringLiteral(".xml"));
}

// Addresses are trimmed first: a file laid out with line breaks or blanks around one of them must not
// cost the viewer the whole configuration, and with it the start.
QString GatewayUrl(const ApplicationConfigurationModel& model, const QString& key) {
    // The trimmed text is both what is tested and what is returned, so the stored address has no
    // stray blanks.
    const QString value = model.Get(key).trimmed();
    if (!CmsApplicationConfigurationDataProvider::IsAcceptedUrl(QUrl(value))) {
        throw FormatException(
            QStringLiteral("The configuration entry %1 is not an https or loopback URL.").arg(key));
    }
    return value;
}

}  // namespace

QUrl UwpApplicationConfigurationDataProvider::ProductionConfigurationUrl() const {
    return ConfigurationUrl(QzEnvironment::PROD, "prod");
}

QUrl UwpApplicationConfigurationDataProvider::StageConfigurationUrl() const {
    return ConfigurationUrl(QzEnvironment::STAGE, "stage");
}

QUrl UwpApplicationConfigurationDataProvider::TestConfigurationUrl() const {
    return ConfigurationUrl(QzEnvironment::TEST, "test");
}

QUrl UwpApplicationConfigurationDataProvider::IntegrationConfigurationUrl() const {
    return ConfigurationUrl(QzEnvironment::INT, "int");
}

// Accepts the same four environments whose configuration keys are checked when the deployment is
// loaded. The stub environments are refused before any lookup.
QString UwpApplicationConfigurationDataProvider::GetConfigurationServiceKeyForEnvironment(
    QzEnvironment environment) const {
    if (environment != QzEnvironment::PROD && environment != QzEnvironment::STAGE &&
        environment != QzEnvironment::TEST && environment != QzEnvironment::INT) {
        throw ArgumentException(QStringLiteral("Unknown environment"));
    }
    return DeploymentSettings::Current()->Text(QStringLiteral("keys.configuration.") + ToString(environment));
}

void UwpApplicationConfigurationDataProvider::GetConfiguration(std::function<void()> callback,
                                                               ErrorCallback onErrorContinueAt) {
    // The lambda keeps a plain pointer to this object, so the provider must outlive the read. The
    // environment is read now to choose the file and again when the model arrives, so leave
    // activeEnvironment unchanged in between.
    GetConfigForEnvironment(
        activeEnvironment,
        [this, callback = std::move(callback)](std::shared_ptr<const ApplicationConfigurationModel> model) {
            // Runs before the extraction so that, where both set the same value, the one from the
            // file stays.
            VelmoraCmsSettings::ConfigureForEnvironment(activeEnvironment);
            ExtractApigeeConfiguration(*model);
            ExtractWelcomeConfiguration(*model);
            // Without a continuation the settings have still been applied.
            if (!callback) {
                return;
            }
            // The read has succeeded; a failure of the caller's own continuation is not a failed read.
            try {
                callback();
            } catch (...) {
                qCWarning(lcConfig) << "configuration continuation failed:"
                                    << Exception::FromCurrentException()->ToString();
            }
        },
        std::move(onErrorContinueAt));
}

// Values are stored one after another with no rollback: if WatchNextUrl is refused, the token and
// brand hub entries before it are already in place and the later ones keep their old values. The
// exception leaves through the caller, so the welcome entries are not reached either.
void UwpApplicationConfigurationDataProvider::ExtractApigeeConfiguration(
    const ApplicationConfigurationModel& model) {
    using S = VelmoraCmsSettings;
    const auto url = [&](const char* key) { return GatewayUrl(model, QString::fromLatin1(key)); };
    S::SetApigeeTokenRequestUrl(url("ApigeeTokenRequestUrl"));
    // This entry is not an address, so it skips the URL test and is stored untrimmed.
    S::SetApigeeTokenAuthHeader(model.Get(QStringLiteral("ApigeeTokenAuthHeader")));
    S::SetApigeeRevokeTokenRequestUrl(url("ApigeeRevokeTokenRequestUrl"));
    S::SetBrandHubUrl(url("BrandHubUrl"));
    S::SetWatchNextUrl(url("WatchNextUrl"));
    S::SetHomePageUrl(url("HomePageUrl"));
    S::SetHistoryGetUrl(url("HistoryGetUrl"));
    S::SetHistoryPostUrl(url("HistoryPostUrl"));
    S::SetHistoryPutUrl(url("HistoryPutUrl"));
    S::SetHistoryDeleteAllUrl(url("HistoryDeleteAllUrl"));
    S::SetHistoryDeleteItemUrl(url("HistoryDeleteItemUrl"));
    S::SetPlaylistGetUrl(url("PlaylistGetUrl"));
    S::SetPlaylistPostUrl(url("PlaylistPostUrl"));
    S::SetPlaylistDeleteAllUrl(url("PlaylistDeleteAllUrl"));
    S::SetPlaylistDeleteItemUrl(url("PlaylistDeleteItemUrl"));
    S::SetFavouritesGetUrl(url("FavouritesGetUrl"));
    S::SetFavouritesPostUrl(url("FavouritesPostUrl"));
    S::SetFavouritesDeleteAllUrl(url("FavouritesDeleteAllUrl"));
    S::SetFavouritesDeleteItemUrl(url("FavouritesDeleteItemUrl"));
    S::SetRemindersGetUrl(url("RemindersGetUrl"));
    S::SetRemindersPostUrl(url("RemindersPostUrl"));
    S::SetRemindersDeleteAllUrl(url("RemindersDeleteAllUrl"));
    S::SetRemindersDeleteItemUrl(url("RemindersDeleteItemUrl"));
    S::SetContinueWatchingGetUrl(url("ContinueWatchingGetUrl"));
    S::SetVaultiaUrl(url("VaultiaUrl"));
    // Help is held to a different rule from the gateway entries: strict parsing and an absolute
    // address are enough.
    const QUrl help(model.Get(QStringLiteral("HelpUrl")).trimmed(), QUrl::StrictMode);
    if (!help.isValid() || help.isRelative()) {
        throw FormatException(QStringLiteral("The configuration entry HelpUrl is not an absolute URL."));
    }
    S::SetHelpUrl(help);
    // The host comes from the deployment settings, not from the model that was just read.
    S::SetFaqUrl(QUrl(DeploymentSettings::Current()->Text(QStringLiteral("hosts.faq")) +
                      QStringLiteral("/devices/faq/xboxone.xml")));
}

// Stops quietly at the first missing entry. What was set before it stays, and the rest keep their
// previous values, so the order of the entries matters.
void UwpApplicationConfigurationDataProvider::ExtractWelcomeConfiguration(
    const ApplicationConfigurationModel& model) {
    // Keeps a missing entry apart from an empty one: an empty text is still stored, a missing one
    // ends the extraction.
    const auto text = [&](const char* key) -> std::optional<QString> {
        const QString name = QString::fromLatin1(key);
        return model.Contains(name) ? std::optional<QString>(model.Get(name)) : std::nullopt;
    };
    const auto threshold = text("WelcomeLaunchThreshold");
    if (!threshold) {
        return;
    }
    bool ok = false;
    // Parsed with the C locale, so the device's language has no effect. " 3 " gives 3; "3x" is not
    // a number, and then the old threshold stays but the texts below are still taken.
    const int value = QLocale::c().toInt(threshold->trimmed(), &ok);
    if (ok) {
        WelcomeSettings::SetWelcomeLaunchThreshold(value);
    }
// A macro because one name must serve as both the entry's key and the setter's suffix, and because
// its return has to leave the whole function. The entry in the file and the setter must therefore
// share the exact name.
#define REWINDA_TAKE_WELCOME_TEXT(Name)    \
    if (const auto line = text(#Name)) {   \
        WelcomeSettings::Set##Name(*line); \
    } else {                               \
        return;                            \
    }
    REWINDA_WELCOME_TEXTS(REWINDA_TAKE_WELCOME_TEXT)
#undef REWINDA_TAKE_WELCOME_TEXT
}

}  // namespace rewinda::data
