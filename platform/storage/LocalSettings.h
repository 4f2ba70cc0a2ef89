#pragma once

#include <QStringList>
#include <QVariant>

namespace rewinda::platform::storage {

// The application's flat key-value store that survives restarts. Values keep their type: bool, int
// (32-bit), qlonglong, uint, qulonglong, double, QString and QDateTime. A key never written, or
// written with a null or invalid QVariant, reads as an invalid QVariant (absent). UI thread only.
class LocalSettings {
public:
    virtual ~LocalSettings() = default;

    virtual QVariant Get(const QString& key) const = 0;

    // Stores `value` (a null or invalid one clears the key). Returns false, and changes nothing, for a
    // value of a type the store does not keep.
    virtual bool Set(const QString& key, const QVariant& value) = 0;

    virtual QStringList Keys() const = 0;

    // True for the value types listed above and for a null or invalid value.
    static bool IsStorable(const QVariant& value);
};

}  // namespace rewinda::platform::storage
