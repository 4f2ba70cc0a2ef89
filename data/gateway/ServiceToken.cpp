#include "data/gateway/ServiceToken.h"

#include "data/foundation/Exception.h"

namespace rewinda::data {

QString ServiceToken::HttpAuthHeader() const {
    if (_AccessToken.isEmpty()) {
        throw ArgumentException(QStringLiteral("The access token is missing."),
                                QStringLiteral("AccessToken"));
    }
    if (_TokenType != BearerTokenType) {
        throw ArgumentException(QStringLiteral("Unknown token type ") + _TokenType,
                                QStringLiteral("TokenType"));
    }
    return BearerTokenHeader.toString() + _AccessToken;
}

}  // namespace rewinda::data
