#pragma once

#include <QString>

#include "shell/messages/MessageField.h"

namespace rewinda::shell {

// Which element of the application's own screens led to the next page or video; sent just before the
// navigation or the start of playback.
class InternalCampaignValueMessage {
    REWINDA_MESSAGE_FIELD(QString, InternalCampaignValue);
    REWINDA_MESSAGE_FIELD(QString, ExtraInternalCampaignValue);
};

}  // namespace rewinda::shell
