#include "platform/security/Encoding.h"

#include <QStringDecoder>

namespace rewinda::platform::security {

QString Encoding::ToBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> Encoding::FromBase64(const QString& text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    for (QChar c : text) {
        if (c.unicode() > 0x7f) {
            return std::nullopt;
        }
    }
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return std::nullopt;
    }
    return *result;
}

bool Encoding::IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

}  // namespace rewinda::platform::security
