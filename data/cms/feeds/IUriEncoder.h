#pragma once

#include <QString>

namespace rewinda::data {

// Encodes and decodes the text pieces that go into catalogue addresses.
class IUriEncoder {
public:
    virtual ~IUriEncoder() = default;

    virtual QString UrlEncode(const QString& searchTerm) const = 0;
    virtual QString UrlDecode(const QString& urlEncodedString) const = 0;
};

}  // namespace rewinda::data
