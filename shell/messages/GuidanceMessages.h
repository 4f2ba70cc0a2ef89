#pragma once

#include "shell/messages/MessageBase.h"

// The guidance dialog and the parental-control set-up.
namespace rewinda::shell {

// The viewer chose to play. Where the episode needs the parental-control PIN, the dialog sets
// IsPinVerified only after the parental-control service accepted the typed PIN; the playback workflow
// ignores an answer without it.
class GuidanceDialogPlayMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(bool, IsPinVerified);
};

class GuidanceDialogPlayFromStartMessage : public MessageBase {
    REWINDA_MESSAGE_FIELD(bool, IsPinVerified);
};

class GuidanceDialogBackMessage : public MessageBase {};

class GuidanceDialogShowParentalControlMessage : public MessageBase {};

class GuidanceDialogShowParentalPinEntryMessage : public MessageBase {};

class ParentalControlActivatedMessage : public MessageBase {};

class ParentalControlSetupAbandonedMessage : public MessageBase {};

class ParentalControlsEditCompletedEvent : public MessageBase {};

}  // namespace rewinda::shell
