#include "platform/logging/SecretMasker.h"

#include <QRegularExpression>

namespace rewinda::platform::logging {

QString SecretMasker::Mask(const QString& text) {
    static const QRegularExpression authorization(
        QStringLiteral(R"((\bauthorization["']?\s*[:=]\s*["']?)([^"'\r\n|,}]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bearer(QStringLiteral(R"((\bbearer\s+)([A-Za-z0-9._~+/=-]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression named(
        QStringLiteral(R"((\b(?:access_token|refresh_token|id_token|client_secret|password|passwd|pin|)"
                       R"(x-qz-api-key|api_key|apikey)["']?\s*[:=]\s*["']?)([^"'&\s,;|}]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(authorization, QStringLiteral("\\1***"));
    masked.replace(bearer, QStringLiteral("\\1***"));
    masked.replace(named, QStringLiteral("\\1***"));
    return masked;
}

}  // namespace rewinda::platform::logging
