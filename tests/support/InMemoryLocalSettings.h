#pragma once

#include <QHash>

#include "platform/storage/LocalSettings.h"

namespace rewinda::testing {

// LocalSettings in memory, with the same type rules as the file store.
class InMemoryLocalSettings final : public platform::storage::LocalSettings {
public:
    QVariant Get(const QString& key) const override { return _values.value(key); }
    bool Set(const QString& key, const QVariant& value) override;
    QStringList Keys() const override;

    int Writes() const { return _writes; }

private:
    QHash<QString, QVariant> _values;
    int _writes = 0;
};

}  // namespace rewinda::testing
