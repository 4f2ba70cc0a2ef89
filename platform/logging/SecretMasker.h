#pragma once

#include <QString>

namespace rewinda::platform::logging {

// Replaces the values of credentials in a log text with "***": Authorization headers and bearer tokens,
// and access_token, refresh_token, id_token, client_secret, password, pin and the service key in
// "name=value", "name: value" and JSON ("name": "value") forms.
class SecretMasker {
public:
    static QString Mask(const QString& text);
};

}  // namespace rewinda::platform::logging
