#pragma once

#include "shell/messages/MessageBase.h"

namespace rewinda::shell {

// Sent once per launch, after the tracking services were started.
class AppLaunchedMessage : public MessageBase {};

// Sent after the session state was saved at suspension.
class AppSuspendingMessage : public MessageBase {};

class AppResumingMessage : public MessageBase {};

// The remote configuration has been read, or reading it failed.
class PlatformInitialisedEvent : public MessageBase {
    REWINDA_MESSAGE_FIELD(bool, HasDeterminedApiVersion);
    REWINDA_MESSAGE_FIELD(bool, ApplicationCanBeUsed);
};

}  // namespace rewinda::shell
