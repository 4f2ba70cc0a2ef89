#include "data/cms/config/CmsVelmoraEnvironmentSwitcher.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "platform/mvvm/Messenger.h"

namespace rewinda::data {

CmsVelmoraEnvironmentSwitcher::CmsVelmoraEnvironmentSwitcher()
    : _messenger(platform::mvvm::Messenger::Default()) {}

CmsVelmoraEnvironmentSwitcher::~CmsVelmoraEnvironmentSwitcher() {
    StopService();
}

void CmsVelmoraEnvironmentSwitcher::SwitchEnvironment(QzEnvironment newEnvironment) {
    VelmoraCmsSettings::ConfigureForEnvironment(newEnvironment);
}

void CmsVelmoraEnvironmentSwitcher::StartService() {
    _messenger->Register<SwitchEnvironmentMessage>(
        static_cast<const void*>(this),
        [this](const SwitchEnvironmentMessage& message) { SwitchVelmoraEnvironment(message); });
}

void CmsVelmoraEnvironmentSwitcher::StopService() {
    _messenger->Unregister<SwitchEnvironmentMessage>(static_cast<const void*>(this));
}

void CmsVelmoraEnvironmentSwitcher::SwitchVelmoraEnvironment(const SwitchEnvironmentMessage& message) {
    SwitchEnvironment(message.Environment());
}

}  // namespace rewinda::data
