#pragma once

#include "data/cms/feeds/IUriEncoder.h"

namespace rewinda::data {

class UriEncoder final : public IUriEncoder {
public:
    // RFC 3986 data-string escaping: letters, digits and "-._~" stay; everything else (the blank, "/" and
    // "+" included) becomes its UTF-8 bytes as "%XX" with upper-case digits. Null stays null.
    QString UrlEncode(const QString& searchTerm) const override;
    // Every "%XX" becomes the byte it names, read as UTF-8; "+" stays "+". Null stays null.
    QString UrlDecode(const QString& urlEncodedString) const override;

    // The same encoding, for code that has no instance at hand.
    static QString EncodeComponent(const QString& text);
};

}  // namespace rewinda::data
