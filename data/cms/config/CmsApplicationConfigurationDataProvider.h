#pragma once

#include <QUrl>
#include "data/foundation/XmlDocument.h"

#include <memory>

#include "data/cms/config/IApplicationConfigurationDataProvider.h"
#include "data/foundation/net/IVelmoraNetworkRequestMaker.h"

namespace rewinda::platform::mvvm {
class Messenger;
}

namespace rewinda::data {

// Reads the remote configuration file of an environment into an ApplicationConfigurationModel. The
// file is fetched over https, or over http only from a loopback host.
class CmsApplicationConfigurationDataProvider : public IApplicationConfigurationDataProvider {
public:
    using ModelCallback = std::function<void(std::shared_ptr<const ApplicationConfigurationModel>)>;

    CmsApplicationConfigurationDataProvider();

    // Set by the container after construction.
    const std::shared_ptr<IVelmoraNetworkRequestMaker>& NetworkRequestMaker() const {
        return _networkRequestMaker;
    }
    void SetNetworkRequestMaker(std::shared_ptr<IVelmoraNetworkRequestMaker> maker) {
        _networkRequestMaker = std::move(maker);
    }
    void SetMessenger(std::shared_ptr<platform::mvvm::Messenger> messenger) {
        _messenger = std::move(messenger);
    }

    void GetConfigurationForEnvironment(QzEnvironment environment, ModelCallback callback) override;
    void GetServerTime(const QUrl& serverTimeUri, std::function<void(DateTime, DateTime)> callback) override;

    // The model of the last configuration read; null before.
    const std::shared_ptr<const ApplicationConfigurationModel>& CurrentConfiguration() const {
        return _currentConfiguration;
    }

    // The portable key tables; "Unknown environment" for anything but the four operated environments.
    static QString GetServiceKeyForEnvironment(QzEnvironment environment);
    static QByteArray GetEncryptionKeyForEnvironment(QzEnvironment environment);
    static QByteArray GetIVForEnvironment(QzEnvironment environment);
    static QByteArray FromStringToByteArray(const QString& text) { return text.toUtf8(); }
    // "#" in front unless the text is empty or starts with one.
    static QString ParseColourString(const QString& colour);
    // Whether a URL read from or for the configuration may be used: https, or http to a loopback host.
    static bool IsAcceptedUrl(const QUrl& url);

protected:
    virtual QUrl ProductionConfigurationUrl() const { return {}; }
    virtual QUrl StageConfigurationUrl() const { return {}; }
    virtual QUrl TestConfigurationUrl() const { return {}; }
    virtual QUrl IntegrationConfigurationUrl() const { return {}; }
    virtual QString GetConfigurationServiceKeyForEnvironment(QzEnvironment environment) const;

    QUrl GetConfigurationFileUrlForEnvironment(QzEnvironment environment) const;
    // Fetches and reads the file; `continuation` runs with the model. A failure of the read or of the
    // continuation is announced (server-error texts) and goes to onErrorContinueAt.
    void GetConfigForEnvironment(QzEnvironment environment, ModelCallback continuation,
                                 ErrorCallback onErrorContinueAt);
    std::shared_ptr<const ApplicationConfigurationModel> ExtractConfig(const XmlDocument& document,
                                                                       QzEnvironment environment);
    static void SetKeysForEnvironment(ApplicationConfigurationModel& model, QzEnvironment environment);
    static void ExtractThemeSettings(const XmlDocument& document);

    std::shared_ptr<platform::mvvm::Messenger> _messenger;

private:
    // Replies arrive later from the event loop and may outlive this reader; they check this first.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    std::shared_ptr<IVelmoraNetworkRequestMaker> _networkRequestMaker;
    std::shared_ptr<const ApplicationConfigurationModel> _currentConfiguration;
};

}  // namespace rewinda::data
