#include "data/cms/config/CmsApplicationConfigurationDataProvider.h"

#include <QHostAddress>
#include <QLoggingCategory>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/ThemeSettings.h"
#include "data/foundation/Exception.h"
#include "data/foundation/LogCategories.h"
#include "data/foundation/net/RequestSupport.h"
#include "platform/mvvm/Messenger.h"
#include "platform/system/Clock.h"

namespace rewinda::data {

namespace {

bool IsOperated(QzEnvironment environment) {
    return environment == QzEnvironment::PROD || environment == QzEnvironment::STAGE ||
           environment == QzEnvironment::TEST || environment == QzEnvironment::INT;
}

QString PortableKey(QzEnvironment environment, const char* which) {
    if (!IsOperated(environment)) {
        throw ArgumentException(QStringLiteral("Unknown environment"));
    }
    return QStringLiteral("keys.portableConfiguration.") + ToString(environment) + QLatin1Char('.') +
           QString::fromLatin1(which);
}

QString RequiredText(const XmlElement& parent, const QString& name) {
    const XmlElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        throw XmlException(QStringLiteral("A Theme lacks its %1 element.").arg(name));
    }
    return child.text();
}

}  // namespace

CmsApplicationConfigurationDataProvider::CmsApplicationConfigurationDataProvider()
    : _messenger(platform::mvvm::Messenger::Default()) {}

QString CmsApplicationConfigurationDataProvider::GetServiceKeyForEnvironment(QzEnvironment environment) {
    return DeploymentSettings::Current()->Text(PortableKey(environment, "serviceKey"));
}

QByteArray CmsApplicationConfigurationDataProvider::GetEncryptionKeyForEnvironment(
    QzEnvironment environment) {
    return FromStringToByteArray(DeploymentSettings::Current()->Text(PortableKey(environment, "key")));
}

QByteArray CmsApplicationConfigurationDataProvider::GetIVForEnvironment(QzEnvironment environment) {
    return FromStringToByteArray(DeploymentSettings::Current()->Text(PortableKey(environment, "iv")));
}

QString CmsApplicationConfigurationDataProvider::GetConfigurationServiceKeyForEnvironment(
    QzEnvironment environment) const {
    return GetServiceKeyForEnvironment(environment);
}

QString CmsApplicationConfigurationDataProvider::ParseColourString(const QString& colour) {
    if (colour.isEmpty() || colour.startsWith(QLatin1Char('#'))) {
        return colour;
    }
    return QLatin1Char('#') + colour;
}

bool CmsApplicationConfigurationDataProvider::IsAcceptedUrl(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == u"https") {
        return true;
    }
    if (url.scheme() != u"http") {
        return false;
    }
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

QUrl CmsApplicationConfigurationDataProvider::GetConfigurationFileUrlForEnvironment(
    QzEnvironment environment) const {
    switch (environment) {
        case QzEnvironment::PROD:
            return ProductionConfigurationUrl();
        case QzEnvironment::STAGE:
            return StageConfigurationUrl();
        case QzEnvironment::TEST:
            return TestConfigurationUrl();
        case QzEnvironment::INT:
            return IntegrationConfigurationUrl();
        default:
            break;
    }
    throw ArgumentException(QStringLiteral("Unknown environment"));
}

void CmsApplicationConfigurationDataProvider::GetConfigForEnvironment(QzEnvironment environment,
                                                                      ModelCallback continuation,
                                                                      ErrorCallback onErrorContinueAt) {
    const QUrl url = GetConfigurationFileUrlForEnvironment(environment);
    const QString key = GetConfigurationServiceKeyForEnvironment(environment);
    if (!IsAcceptedUrl(url)) {
        throw InvalidOperationException(
            QStringLiteral("The configuration of %1 must come over https or from a loopback host.")
                .arg(ToString(environment)));
    }
    _networkRequestMaker->FetchXmlUrl(
        url,
        [this, alive = std::weak_ptr<const bool>(_alive), url, environment, continuation,
         onErrorContinueAt](const XmlDocument& document) {
            if (alive.expired()) {
                qCInfo(lcConfig) << "A configuration reply arrived after its reader was gone; dropped.";
                return;
            }
            std::shared_ptr<const ApplicationConfigurationModel> model;
            try {
                ExtractThemeSettings(document);
                model = ExtractConfig(document, environment);
                if (continuation) {
                    continuation(model);
                }
            } catch (...) {
                const Error error = Exception::FromCurrentException();
                request_support::NavigateToServerError(*_messenger, url, error);
                if (onErrorContinueAt) {
                    onErrorContinueAt(error);
                }
            }
        },
        true, key, onErrorContinueAt);
}

std::shared_ptr<const ApplicationConfigurationModel> CmsApplicationConfigurationDataProvider::ExtractConfig(
    const XmlDocument& document, QzEnvironment environment) {
    auto model = std::make_shared<ApplicationConfigurationModel>();
    model->Environment = environment;
    const XmlElement root = document.documentElement();
    const XmlElement properties = root.firstChildElement(QStringLiteral("ClientProperties"));
    for (XmlElement child = properties.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        model->Add(child.localName().isEmpty() ? child.tagName() : child.localName(), child.text());
    }
    const XmlElement version = root.firstChildElement(QStringLiteral("VersionInformation"))
                                   .firstChildElement(QStringLiteral("MinClientVersion"));
    if (!version.isNull()) {
        model->Add(QStringLiteral("MinClientVersion"), version.text());
    }
    SetKeysForEnvironment(*model, environment);
    _currentConfiguration = model;
    return model;
}

void CmsApplicationConfigurationDataProvider::SetKeysForEnvironment(ApplicationConfigurationModel& model,
                                                                    QzEnvironment environment) {
    model.ServiceKey = GetServiceKeyForEnvironment(environment);
    model.EncryptionKey = GetEncryptionKeyForEnvironment(environment);
    model.IV = GetIVForEnvironment(environment);
}

void CmsApplicationConfigurationDataProvider::ExtractThemeSettings(const XmlDocument& document) {
    const XmlElement themes = document.documentElement().firstChildElement(QStringLiteral("Themes"));
    QList<QPair<QString, std::shared_ptr<const ThemeModel>>> pairs;
    for (XmlElement theme = themes.firstChildElement(QStringLiteral("Theme")); !theme.isNull();
         theme = theme.nextSiblingElement(QStringLiteral("Theme"))) {
        auto model = std::make_shared<ThemeModel>();
        const QString id = RequiredText(theme, QStringLiteral("Id"));
        model->Background1 = ParseColourString(RequiredText(theme, QStringLiteral("Background-1")));
        model->Background2 = ParseColourString(RequiredText(theme, QStringLiteral("Background-2")));
        model->Cta = ParseColourString(RequiredText(theme, QStringLiteral("Cta")));
        pairs.append({id, model});
    }
    for (const auto& [id, theme] : pairs) {
        ThemeSettings::SetTheme(id, theme);
        if (id.toLower() == u"default") {
            ThemeSettings::SetDefaultTheme(theme);
        }
    }
    if (!ThemeSettings::DefaultTheme()) {
        ThemeSettings::SetDefaultTheme(std::make_shared<const ThemeModel>(
            ThemeModel{QStringLiteral("#2b3137"), QStringLiteral("#1e2226"), QStringLiteral("#42688B")}));
    }
}

void CmsApplicationConfigurationDataProvider::GetConfigurationForEnvironment(QzEnvironment environment,
                                                                             ModelCallback callback) {
    GetConfigForEnvironment(environment, std::move(callback), {});
}

void CmsApplicationConfigurationDataProvider::GetServerTime(
    const QUrl& serverTimeUri, std::function<void(DateTime, DateTime)> callback) {
    _networkRequestMaker->FetchStringUrl(
        serverTimeUri,
        [callback = std::move(callback)](const QString& text) {
            const std::optional<DateTime> serverTime = DateTime::TryParse(text.trimmed());
            if (!serverTime) {
                qCWarning(lcConfig) << "server time reply is not a date-time";
                return;
            }
            platform::system::SystemClock clock;
            callback(*serverTime, DateTime::Now(clock));
        },
        false);
}

}  // namespace rewinda::data
