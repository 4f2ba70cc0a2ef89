/*
 * Turns loosely typed JSON values into the C++ types the gateway mappings need. A caller finds a
 * value with Key, KeyIgnoringCase or Path and passes the resulting token to a converter. Most
 * converters test Absent first, so missing data becomes a default, and report an unusable value
 * through CannotConvert, which throws. Nothing is stored between calls, so they can be made in any
 * order.
 */
#include "data/gateway/HelperTools.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

#include "data/foundation/Exception.h"
#include "data/foundation/JsonPath.h"

namespace rewinda::data {

namespace {

// An empty optional and a token holding JSON null are different values, but converters must treat
// them alike, so both are tested here.
bool Absent(const HelperTools::Token& token) {
    return !token || token->isNull() || token->isUndefined();
}

QString TypeText(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Bool:
            return QStringLiteral("a boolean");
        case QJsonValue::Double:
            return QStringLiteral("a number");
        case QJsonValue::String:
            return QStringLiteral("a text");
        case QJsonValue::Array:
            return QStringLiteral("an array");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        default:
            return QStringLiteral("nothing");
    }
}

// Being noreturn, this can stand as the last statement of a converter in place of a return. The
// message names the JSON type found, not the value, so reply contents stay out of it.
[[noreturn]] void CannotConvert(const QJsonValue& value, QStringView target) {
    throw JsonException(QStringLiteral("Cannot convert %1 to %2.").arg(TypeText(value), target.toString()));
}

// A whole number within [min, max] from a number or a text of digits.
template <typename T>
T ToWhole(const HelperTools::Token& token, QStringView target) {
    if (Absent(token)) {
        return T{};
    }
    const QJsonValue& value = *token;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The check comes before the cast because the cast would drop a fraction silently. 3.5 has
        // floor 3 and is refused; 3000000000 is refused for qint32, whose maximum is 2147483647,
        // but accepted for quint32.
        if (std::floor(d) != d || d < double(std::numeric_limits<T>::min()) ||
            d > double(std::numeric_limits<T>::max())) {
            CannotConvert(value, target);
        }
        return T(d);
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        T result{};
        // Text is parsed at 64 bits and then compared with the range of T, so "3000000000" parses
        // but is refused for qint32 instead of wrapping. Empty text fails the parse.
        if constexpr (std::is_signed_v<T>) {
            const qlonglong parsed = text.toLongLong(&ok);
            ok = ok && parsed >= qlonglong(std::numeric_limits<T>::min()) &&
                 parsed <= qlonglong(std::numeric_limits<T>::max());
            result = T(parsed);
        } else {
            // A leading minus skips the parse and leaves ok false, so "-1" ends in the exception
            // below and is not returned as 0.
            const qulonglong parsed = text.startsWith(u'-') ? 0 : text.toULongLong(&ok);
            ok = ok && parsed <= qulonglong(std::numeric_limits<T>::max());
            result = T(parsed);
        }
        if (!ok) {
            CannotConvert(value, target);
        }
        return result;
    }
    CannotConvert(value, target);
}

}  // namespace

HelperTools::Token HelperTools::Key(const QJsonObject& object, QStringView key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

HelperTools::Token HelperTools::KeyIgnoringCase(const QJsonObject& object, QStringView key) {
    // The test asks only whether the key exists, so an exact match holding null still wins over
    // another spelling that has a value.
    if (Token exact = Key(object, key)) {
        return exact;
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return std::nullopt;
}

HelperTools::Token HelperTools::Path(const QJsonValue& value, const JsonPath& path) {
    return path.EvaluateFirst(value);
}

QString HelperTools::ToString(const Token& token) {
    if (Absent(token)) {
        return {};
    }
    const QJsonValue& value = *token;
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            const double d = value.toDouble();
            // Whole numbers go through qint64 to avoid exponent notation; below 9.0e15 a double
            // holds each of them exactly. 42.0 gives "42", while 2.5 falls through to the shortest
            // form and gives "2.5".
            if (std::floor(d) == d && std::fabs(d) < 9.0e15) {
                return QString::number(qint64(d));
            }
            return QString::number(d, 'g', QLocale::FloatingPointShortest);
        }
        default:
            CannotConvert(value, u"a text");
    }
}

qint32 HelperTools::ToInt32(const Token& token) {
    return ToWhole<qint32>(token, u"a 32-bit integer");
}

quint32 HelperTools::ToUInt32(const Token& token) {
    return ToWhole<quint32>(token, u"an unsigned 32-bit integer");
}

qint64 HelperTools::ToInt64(const Token& token) {
    return ToWhole<qint64>(token, u"a 64-bit integer");
}

quint64 HelperTools::ToUInt64(const Token& token) {
    return ToWhole<quint64>(token, u"an unsigned 64-bit integer");
}

bool HelperTools::ToBoolean(const Token& token) {
    if (Absent(token)) {
        return false;
    }
    const QJsonValue& value = *token;
    if (value.isBool()) {
        return value.toBool();
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (text.compare(u"false", Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    // Numbers and other texts end here, so 1, "1" and an empty text fail instead of being read as
    // a flag.
    CannotConvert(value, u"a boolean");
}

QStringList HelperTools::ToStringList(const Token& token) {
    if (Absent(token)) {
        return {};
    }
    if (!token->isArray()) {
        CannotConvert(*token, u"a list of texts");
    }
    QStringList texts;
    for (const QJsonValue& element : token->toArray()) {
        // A null element becomes a null string and keeps its place, so positions match the array.
        // A nested array or object throws, and the whole list is lost.
        texts << ToString(element);
    }
    return texts;
}

std::optional<QJsonObject> HelperTools::ToObject(const Token& token) {
    if (Absent(token)) {
        return std::nullopt;
    }
    if (!token->isObject()) {
        CannotConvert(*token, u"an object");
    }
    return token->toObject();
}

QJsonObject HelperTools::RequireObject(const Token& token, QStringView what) {
    // Absent is not needed: JSON null is not an object, so it throws just as a missing value does.
    if (!token || !token->isObject()) {
        throw JsonException(QStringLiteral("The reply has no \"%1\" object.").arg(what.toString()));
    }
    return token->toObject();
}

QJsonArray HelperTools::RequireArray(const Token& token, QStringView what) {
    if (!token || !token->isArray()) {
        throw JsonException(QStringLiteral("The reply has no \"%1\" array.").arg(what.toString()));
    }
    return token->toArray();
}

DateTime HelperTools::ToDateTime(const Token& token) {
    if (Absent(token)) {
        return DateTime();
    }
    if (!token->isString()) {
        CannotConvert(*token, u"a date and time");
    }
    const std::optional<DateTime> parsed = DateTime::TryParse(token->toString());
    if (!parsed) {
        CannotConvert(*token, u"a date and time");
    }
    // Only a Local result is shifted; a value of another kind is returned as parsed.
    return parsed->Kind() == DateTimeKind::Local ? parsed->ToUniversalTime() : *parsed;
}

DateTime HelperTools::ConvertToDateTime(const Token& token) {
    if (Absent(token)) {
        return DateTime();
    }
    // Numbers and booleans are tried as text too, and give the default if that text is no date. An
    // array or object still throws, from ToString.
    const QString text = token->isString() ? token->toString() : ToString(token);
    const std::optional<DateTime> parsed = DateTime::TryParse(text);
    return parsed ? parsed->ToUniversalTime() : DateTime();
}

DateTime HelperTools::FromUnixTime(quint64 unixTime) {
    // Beyond the last representable instant the value is clamped rather than thrown away.
    constexpr quint64 maxMilliseconds =
        quint64((DateTime::MaxTicks - 621'355'968'000'000'000) / TimeSpan::TicksPerMillisecond);
    const DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Clamping comes before the multiplication, which keeps the tick count within qint64 and the
    // sum within DateTime. For example, 1500 gives 00:00:01.5 on 1 January 1970.
    return epoch.AddTicks(qint64(std::min(unixTime, maxMilliseconds)) * TimeSpan::TicksPerMillisecond);
}

}  // namespace rewinda::data
