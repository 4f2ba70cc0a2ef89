#include "analytics/DataRulesHelper.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace rewinda::analytics {

namespace {

QRegularExpression Pattern(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

const std::array<std::pair<QRegularExpression, QString>, 10>& Replacements() {
    static const std::array<std::pair<QRegularExpression, QString>, 10> replacements{{
        {Pattern(QStringLiteral(":")), QString()},
        {Pattern(QStringLiteral(";")), QStringLiteral(":")},
        {Pattern(QStringLiteral("\\\\")), QStringLiteral(":")},
        {Pattern(QStringLiteral("/")), QStringLiteral(":")},
        {Pattern(QStringLiteral("-")), QStringLiteral("_")},
        {Pattern(QStringLiteral(":\\s")), QStringLiteral(":")},
        {Pattern(QStringLiteral("\\s")), QStringLiteral("_")},
        {Pattern(QStringLiteral("[^a-z0-9:_]")), QString()},
        {Pattern(QStringLiteral("_+")), QStringLiteral("_")},
        {Pattern(QStringLiteral(":+")), QStringLiteral(":")},
    }};
    return replacements;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// URI unescaping: each "%" with two hexadecimal digits becomes its byte; anything else stays as it is.
QString Unescape(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '%' && i + 2 < utf8.size() && HexValue(utf8[i + 1]) >= 0 &&
            HexValue(utf8[i + 2]) >= 0) {
            decoded.append(static_cast<char>(HexValue(utf8[i + 1]) * 16 + HexValue(utf8[i + 2])));
            i += 2;
        } else {
            decoded.append(utf8[i]);
        }
    }
    return QString::fromUtf8(decoded);
}

}  // namespace

QString DataRulesHelper::ApplyTextRules(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    QString result = text;
    try {
        result = Unescape(result.toLower().trimmed());
        QString replaced = result;
        for (const auto& [pattern, replacement] : Replacements()) {
            replaced.replace(pattern, replacement);
        }
        result = replaced;
    } catch (...) {
        // Whatever was transformed before the failing step is reported.
    }
    return result;
}

}  // namespace rewinda::analytics
