#pragma once

#include <QString>
#include <QVariant>

namespace rewinda::shell {

// The application's persisted key-value store; a key never written reads as an invalid QVariant.
class IAppLocalSettings {
public:
    virtual ~IAppLocalSettings() = default;
    virtual QVariant Get(const QString& key) const = 0;
    // An invalid or null value clears the key.
    virtual void Set(const QString& key, const QVariant& value) = 0;
};

}  // namespace rewinda::shell
