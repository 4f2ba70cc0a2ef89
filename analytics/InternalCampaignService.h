#pragma once

#include <memory>
#include <optional>

#include "platform/mvvm/Messenger.h"
#include "shell/messages/InternalCampaignValueMessage.h"

namespace rewinda::analytics {

// Keeps the last campaign value sent until a report takes it, so each value is reported at most once.
class InternalCampaignService {
public:
    explicit InternalCampaignService(std::shared_ptr<platform::mvvm::Messenger> messenger = nullptr);
    ~InternalCampaignService();
    InternalCampaignService(const InternalCampaignService&) = delete;
    InternalCampaignService& operator=(const InternalCampaignService&) = delete;

    void RegisterMessages();
    // Replaces any value still pending.
    void InternalCampaignValueMessageHandler(const shell::InternalCampaignValueMessage& message);
    // The pending message, which is no longer pending afterwards.
    std::optional<shell::InternalCampaignValueMessage> ReadAndRemoveValue();

private:
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
    std::optional<shell::InternalCampaignValueMessage> message;
};

}  // namespace rewinda::analytics
