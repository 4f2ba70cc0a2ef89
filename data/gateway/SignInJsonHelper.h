#pragma once

#include <QJsonObject>

#include <memory>

#include "data/foundation/models/AuthenticationError.h"

namespace rewinda::data {

class SignInJsonHelper {
public:
    // "statusCode", "errorCode" and "errorMessage" of the gateway's error reply; absent keys leave 0 and
    // null. A present value of the wrong type fails with JsonException.
    static std::shared_ptr<AuthenticationError> ExtractAuthenticationError(const QJsonObject& json);
};

}  // namespace rewinda::data
