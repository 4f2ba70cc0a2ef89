#include "analytics/InternalCampaignService.h"

namespace rewinda::analytics {

InternalCampaignService::InternalCampaignService(std::shared_ptr<platform::mvvm::Messenger> messenger)
    : _messenger(messenger ? std::move(messenger) : platform::mvvm::Messenger::Default()) {}

InternalCampaignService::~InternalCampaignService() {
    _messenger->Unregister(static_cast<const void*>(this));
}

void InternalCampaignService::RegisterMessages() {
    _messenger->Register<shell::InternalCampaignValueMessage>(
        static_cast<const void*>(this), [this](const shell::InternalCampaignValueMessage& value) {
            InternalCampaignValueMessageHandler(value);
        });
}

void InternalCampaignService::InternalCampaignValueMessageHandler(
    const shell::InternalCampaignValueMessage& value) {
    message = value;
}

std::optional<shell::InternalCampaignValueMessage> InternalCampaignService::ReadAndRemoveValue() {
    auto taken = std::move(message);
    message.reset();
    return taken;
}

}  // namespace rewinda::analytics
