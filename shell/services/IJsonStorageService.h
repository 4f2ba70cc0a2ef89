#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

namespace rewinda::shell {

// How a type becomes JSON and back. Records that are stored through IJsonStorageService specialise
// this; FromJson returns nothing when the value does not fit the type.
template <typename T, typename = void>
struct JsonCodec;

template <>
struct JsonCodec<QString> {
    static QJsonValue ToJson(const QString& v) { return v.isNull() ? QJsonValue() : QJsonValue(v); }
    static std::optional<QString> FromJson(const QJsonValue& j) {
        if (j.isNull()) {
            return QString();
        }
        return j.isString() ? std::optional<QString>(j.toString()) : std::nullopt;
    }
};

template <>
struct JsonCodec<bool> {
    static QJsonValue ToJson(bool v) { return v; }
    static std::optional<bool> FromJson(const QJsonValue& j) {
        return j.isBool() ? std::optional<bool>(j.toBool()) : std::nullopt;
    }
};

template <typename T>
struct JsonCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static QJsonValue ToJson(T v) { return double(v); }
    static std::optional<T> FromJson(const QJsonValue& j) {
        if (!j.isDouble()) {
            return std::nullopt;
        }
        const double d = j.toDouble();
        if constexpr (std::is_integral_v<T>) {
            if (d != double(T(d))) {
                return std::nullopt;
            }
        }
        return T(d);
    }
};

template <typename E>
struct JsonCodec<QList<E>> {
    static QJsonValue ToJson(const QList<E>& list) {
        QJsonArray array;
        for (const E& e : list) {
            array.append(JsonCodec<E>::ToJson(e));
        }
        return array;
    }
    static std::optional<QList<E>> FromJson(const QJsonValue& j) {
        if (j.isNull()) {
            return QList<E>();
        }
        if (!j.isArray()) {
            return std::nullopt;
        }
        QList<E> list;
        for (const QJsonValue& item : j.toArray()) {
            auto e = JsonCodec<E>::FromJson(item);
            if (!e) {
                return std::nullopt;
            }
            list.append(std::move(*e));
        }
        return list;
    }
};

// Values kept as JSON text under a local-settings key (not in files).
class IJsonStorageService {
public:
    virtual ~IJsonStorageService() = default;

    // Writes the value as compact JSON text under `key`; store failures reach the caller.
    virtual void SaveJson(const QString& key, const QJsonValue& value) = 0;
    // The value stored under `key`; nothing when absent or when the text is not JSON.
    virtual std::optional<QJsonValue> LoadJson(const QString& key) const = 0;

    template <typename T>
    void Save(const QString& key, const T& value) {
        SaveJson(key, JsonCodec<T>::ToJson(value));
    }
    // The type's default (empty list, zero, null text) when absent or unreadable.
    template <typename T>
    T Load(const QString& key) const {
        if (auto json = LoadJson(key)) {
            if (auto value = JsonCodec<T>::FromJson(*json)) {
                return *value;
            }
        }
        return T{};
    }
};

}  // namespace rewinda::shell
