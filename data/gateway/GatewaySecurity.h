#pragma once

#include <QString>
#include <QUrl>

#include "data/foundation/Exception.h"

namespace rewinda::data {

// Rules for requests that carry credentials and for values placed into gateway URLs.
class GatewaySecurity {
public:
    // https anywhere, or http to this machine (the local stand-in service).
    static bool MayCarryCredentials(const QUrl& url);
    // The error for a credential-carrying request to any other address; null when the address is fine.
    static Error CheckCredentialTarget(const QUrl& url);
    // `value` percent-encoded as one path segment ("/", "?", "#", "%" and blanks included).
    static QString EncodeSegment(const QString& value);
    // `format` with "{0}" (and "{1}") replaced by the encoded values; the format comes from the settings.
    static QString FillUrl(const QString& format, const QString& first, const QString& second = {});
};

}  // namespace rewinda::data
