#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

#include "data/foundation/DateTime.h"

namespace rewinda::data {

class JsonPath;

// Value conversions shared by every gateway JSON helper. An absent value (a missing key, a path that
// matches nothing, or JSON null) gives the type's default; a present value that cannot become the asked
// type fails with JsonException, which fails the whole reply.
class HelperTools {
public:
    using Token = std::optional<QJsonValue>;

    // The member `key` of `object`, absent when missing.
    static Token Key(const QJsonObject& object, QStringView key);
    // The member `key`, or failing that the first member whose name equals it ignoring letter case.
    static Token KeyIgnoringCase(const QJsonObject& object, QStringView key);
    // The first match of `path` from `value`, absent when none.
    static Token Path(const QJsonValue& value, const JsonPath& path);

    // Text as is; a number becomes its invariant text, a boolean "true"/"false". Absent: null.
    static QString ToString(const Token& token);
    // A whole number, or a text of one (invariant, optional sign, blanks around allowed).
    static qint32 ToInt32(const Token& token);
    static quint32 ToUInt32(const Token& token);
    static qint64 ToInt64(const Token& token);
    static quint64 ToUInt64(const Token& token);
    // true/false, or the text "true"/"false" in any letter case.
    static bool ToBoolean(const Token& token);
    // An array of values each converted as ToString.
    static QStringList ToStringList(const Token& token);
    // The object itself; absent gives absent; anything else that is not an object fails.
    static std::optional<QJsonObject> ToObject(const Token& token);
    // The value as an object; anything else, absent included, fails naming `what`.
    static QJsonObject RequireObject(const Token& token, QStringView what);
    // The array itself; absent or any other type fails, naming `what`.
    static QJsonArray RequireArray(const Token& token, QStringView what);

    // An invariant date and time text; one with a zone ("Z" or an offset) becomes universal time, one
    // without stays unspecified. Absent gives the default date-time; other text fails.
    static DateTime ToDateTime(const Token& token);
    // The value's text parsed as an invariant date and time and converted to universal time; absent or
    // unparsable text gives the default date-time (year 1).
    static DateTime ConvertToDateTime(const Token& token);
    // A list date: milliseconds since 1970-01-01 00:00 UTC, absent counting as 0.
    static DateTime ToListDate(const Token& token) { return FromUnixTime(ToUInt64(token)); }
    // 1970-01-01 00:00 UTC plus `unixTime` milliseconds.
    static DateTime FromUnixTime(quint64 unixTime);
};

}  // namespace rewinda::data
