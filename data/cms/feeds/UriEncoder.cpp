#include "data/cms/feeds/UriEncoder.h"

#include <QByteArray>

namespace rewinda::data {

QString UriEncoder::UrlEncode(const QString& searchTerm) const {
    return EncodeComponent(searchTerm);
}

QString UriEncoder::UrlDecode(const QString& urlEncodedString) const {
    if (urlEncodedString.isNull()) {
        return {};
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(urlEncodedString.toUtf8()));
}

QString UriEncoder::EncodeComponent(const QString& text) {
    if (text.isNull()) {
        return {};
    }
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

}  // namespace rewinda::data
