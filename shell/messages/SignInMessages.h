#pragma once

#include <QString>

#include <optional>

#include "shell/messages/MessageBase.h"

namespace rewinda::shell {

// The section of the application in which a sign-in was asked for, made or ended.
class SignInMessageBase {
public:
    virtual ~SignInMessageBase() = default;

    REWINDA_MESSAGE_FIELD(QString, MainAppSection);
};

class SignInPromptMessage : public SignInMessageBase {};

class SignInPromptMyListMessage : public SignInMessageBase {};

class SignedInMessage : public SignInMessageBase {
    REWINDA_MESSAGE_FIELD(QString, UserUuid);
};

class SignedOutMessage : public SignInMessageBase {};

enum class SignInStatus { SignIn = 0, SignOut = 1, SignedIn = 2, SignedOut = 3 };

class SignInStatusChangeRequiredEvent : public MessageBase {
    REWINDA_MESSAGE_FIELD(std::optional<SignInStatus>, Status);
};

// The sign-in dialog page was cancelled or left.
class SignInDialogCompleteEvent : public MessageBase {};

// A brand page section asks for a sign-in.
class SignInRequiredModel {};

}  // namespace rewinda::shell
