#pragma once

#include <QString>

namespace rewinda::platform::logging {

// Replaces the values of credentials in a log text with "***". A name is secret-bearing when its last
// word (words split at "_", "-" and lower-to-upper case changes) is password, passwd, pin, token, secret
// or authorization, or its last two words make pincode or apikey: access_token, refreshToken, PinCode,
// X-Qz-API-Key, parentalPIN and plain "token" all are; "spin" and "token_type" are not. The whole value is
// masked up to the separator of its form:
//   name=value      up to "&", a double quote or the end of the line (form bodies and queries)
//   name: value     up to the end of the line (headers)
//   "name": "value" up to the closing quote; a bare JSON value up to ",", "}", "]" or a blank
//   <name>value<    up to the next "<" (XML elements)
// and a quoted value in any form up to its closing quote. "Bearer <token>" is masked wherever it stands.
// No regular expression: the scan runs once per log line, so the common line without any separator costs
// one pass over its characters.
class SecretMasker {
public:
    static QString Mask(const QString& text);
};

}  // namespace rewinda::platform::logging
