#pragma once

#include <QHash>
#include <QSet>

#include "platform/storage/StorageFolder.h"

namespace rewinda::testing {

// A StorageFolder in memory. FailWritesTo(name) makes writes of that file fail (the old content stays).
class InMemoryFolder final : public platform::storage::StorageFolder {
public:
    std::optional<QByteArray> ReadFile(const QString& name) const override;
    bool WriteFile(const QString& name, const QByteArray& content) override;
    bool DeleteFile(const QString& name) override;
    bool FileExists(const QString& name) const override;

    void FailWritesTo(const QString& name) { _failing.insert(name); }
    QStringList Names() const;

private:
    QHash<QString, QByteArray> _files;
    QSet<QString> _failing;
};

}  // namespace rewinda::testing
