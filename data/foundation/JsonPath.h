#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace rewinda::data {

// A compiled JSONPath expression over QJsonValue, limited to what the gateway replies need:
//   $            the root (optional: "brand.title" reads like "$.brand.title")
//   .name ['name'] ["name"]   a member of an object
//   ..           recursive descent: the next selector applies to the node and every descendant
//   [n]          an array element (n >= 0)
//   * [*]        every member value or array element
//   [?(@.a.b == 'x')]         the elements (or member values) whose member compares true with a literal
//                             (==, !=, <, <=, >, >=; string, number, true, false, null)
// Anything else (slices, unions, negative indices, scripts, && and ||, regular expressions) fails at
// construction with NotSupportedException; a malformed expression fails with FormatException. Results keep
// array order; object members are visited in QJsonObject's key order.
class JsonPath {
public:
    explicit JsonPath(QStringView expression);
    ~JsonPath();
    JsonPath(const JsonPath&);
    JsonPath& operator=(const JsonPath&);
    JsonPath(JsonPath&&) noexcept;
    JsonPath& operator=(JsonPath&&) noexcept;

    const QString& Expression() const { return _expression; }

    QList<QJsonValue> Evaluate(const QJsonValue& root) const;
    // The first match, absent when nothing matches.
    std::optional<QJsonValue> EvaluateFirst(const QJsonValue& root) const;

    // Compile-and-evaluate conveniences for one-off expressions.
    static QList<QJsonValue> Select(const QJsonValue& root, QStringView expression);
    static std::optional<QJsonValue> SelectFirst(const QJsonValue& root, QStringView expression);

    struct Step;

private:
    QString _expression;
    std::vector<Step> _steps;
};

}  // namespace rewinda::data
