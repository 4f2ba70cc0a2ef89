#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rewinda::platform::security {

// Base64 (RFC 4648 standard alphabet, "=" padding) and UTF-8 conversions of byte buffers.
class Encoding {
public:
    static QString ToBase64(const QByteArray& bytes);
    // Nothing for text that is not padded standard Base64 (wrong length, other characters, URL alphabet).
    static std::optional<QByteArray> FromBase64(const QString& text);

    static QByteArray ToUtf8(const QString& text) { return text.toUtf8(); }
    // Malformed sequences become U+FFFD.
    static QString FromUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
    static bool IsValidUtf8(const QByteArray& bytes);
};

}  // namespace rewinda::platform::security
