#pragma once

#include "data/cms/config/CmsApplicationConfigurationDataProvider.h"
#include "data/cms/config/IUwpApplicationConfigurationDataProvider.h"

namespace rewinda::data {

// The application's configuration reader: the production file, whose gateway and list entries go into
// VelmoraCmsSettings and whose welcome entries go into WelcomeSettings. Gateway and token URLs are
// accepted only over https or to a loopback host; any other makes the read fail.
class UwpApplicationConfigurationDataProvider final : public CmsApplicationConfigurationDataProvider,
                                                      public IUwpApplicationConfigurationDataProvider {
public:
    void GetConfiguration(std::function<void()> callback, ErrorCallback onErrorContinueAt) override;

    QzEnvironment activeEnvironment = QzEnvironment::PROD;

    static void ExtractApigeeConfiguration(const ApplicationConfigurationModel& model);
    static void ExtractWelcomeConfiguration(const ApplicationConfigurationModel& model);

protected:
    QUrl ProductionConfigurationUrl() const override;
    QUrl StageConfigurationUrl() const override;
    QUrl TestConfigurationUrl() const override;
    QUrl IntegrationConfigurationUrl() const override;
    QString GetConfigurationServiceKeyForEnvironment(QzEnvironment environment) const override;
};

}  // namespace rewinda::data
