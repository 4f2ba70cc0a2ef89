#pragma once

#include <memory>

#include "data/cms/config/IAppService.h"
#include "data/cms/config/IVelmoraEnvironmentSwitcher.h"
#include "data/cms/config/SwitchEnvironmentMessage.h"

namespace rewinda::platform::mvvm {
class Messenger;
}

namespace rewinda::data {

// Reconfigures the service settings on SwitchEnvironmentMessage while started.
class CmsVelmoraEnvironmentSwitcher final : public IVelmoraEnvironmentSwitcher, public IAppService {
public:
    CmsVelmoraEnvironmentSwitcher();
    ~CmsVelmoraEnvironmentSwitcher() override;

    void SwitchEnvironment(QzEnvironment newEnvironment) override;
    void StartService() override;
    void StopService() override;

    void SwitchVelmoraEnvironment(const SwitchEnvironmentMessage& message);

private:
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
};

}  // namespace rewinda::data
