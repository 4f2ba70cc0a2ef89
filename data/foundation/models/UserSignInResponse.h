#pragma once

#include <memory>

#include "data/foundation/models/AuthenticationError.h"
#include "data/foundation/models/UserToken.h"

namespace rewinda::data {

// The outcome of one sign-in attempt: either the tokens of a successful sign-in or why the gateway
// refused; the other stays absent.
class UserSignInResponse {
public:
    explicit UserSignInResponse(std::shared_ptr<UserToken> successToken)
        : _successToken(std::move(successToken)) {}
    explicit UserSignInResponse(std::shared_ptr<AuthenticationError> error) : _error(std::move(error)) {}

    std::shared_ptr<UserToken> SuccessToken() const { return _successToken; }
    std::shared_ptr<AuthenticationError> Error() const { return _error; }

private:
    std::shared_ptr<UserToken> _successToken;
    std::shared_ptr<AuthenticationError> _error;
};

}  // namespace rewinda::data
