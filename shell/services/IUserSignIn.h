#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/UserSignInResponse.h"
#include "platform/Event.h"

namespace rewinda::shell {

// The sign-in facade view models use instead of the gateway's sign-in service.
class IUserSignIn {
public:
    using SignInCompletion = std::function<void(std::shared_ptr<data::UserSignInResponse>, data::Error)>;
    virtual ~IUserSignIn() = default;

    // Raised with whether somebody is signed in after the change, on whatever thread it happened.
    virtual platform::Event<bool>& SignInChanged() = 0;
    virtual bool IsSignedIn() const = 0;
    // A refused sign-in completes with a response holding the error; only a failure of the service
    // itself arrives as the Error.
    virtual void SignIn(const QString& username, const QString& password, SignInCompletion completion) = 0;
    virtual void SignOut() = 0;
};

}  // namespace rewinda::shell
