#pragma once

#include <QHash>

#include "platform/storage/LocalSettings.h"

namespace rewinda::platform::storage {

// LocalSettings kept in one JSON file, rewritten atomically after each change. A missing file reads as
// empty; a damaged one is moved aside (".damaged-<time>") and reads as empty. When a write fails, the
// change stays in memory for this run and the failure is logged.
class JsonLocalSettings final : public LocalSettings {
public:
    // `filePath` defaults to the settings file of DataLocation::Root().
    explicit JsonLocalSettings(QString filePath = {});

    QVariant Get(const QString& key) const override;
    bool Set(const QString& key, const QVariant& value) override;
    QStringList Keys() const override;

    const QString& FilePath() const { return _filePath; }

private:
    void Load();
    bool Save() const;

    QString _filePath;
    QHash<QString, QVariant> _values;
};

}  // namespace rewinda::platform::storage
