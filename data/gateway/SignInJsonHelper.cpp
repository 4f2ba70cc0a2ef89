#include "data/gateway/SignInJsonHelper.h"

#include "data/gateway/HelperTools.h"

namespace rewinda::data {

std::shared_ptr<AuthenticationError> SignInJsonHelper::ExtractAuthenticationError(const QJsonObject& json) {
    auto error = std::make_shared<AuthenticationError>();
    error->SetStatusCode(HelperTools::ToInt32(HelperTools::Key(json, u"statusCode")));
    error->SetErrorCode(HelperTools::ToString(HelperTools::Key(json, u"errorCode")));
    error->SetErrorMessage(HelperTools::ToString(HelperTools::Key(json, u"errorMessage")));
    return error;
}

}  // namespace rewinda::data
