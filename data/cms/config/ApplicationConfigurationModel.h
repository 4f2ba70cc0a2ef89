#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// One read of the remote configuration: its entries (ordinal, case-sensitive keys, document order)
// and the environment's key values.
class ApplicationConfigurationModel {
public:
    using Entry = QPair<QString, QString>;

    QzEnvironment Environment = QzEnvironment::PROD;
    QString ServiceKey;
    QByteArray EncryptionKey;
    QByteArray IV;

    // Throws ArgumentException when the key is there already.
    void Add(const QString& key, const QString& value);
    // Throws KeyNotFoundException.
    QString Get(const QString& key) const;
    bool Contains(const QString& key) const;
    const QList<Entry>& Entries() const { return _entries; }

private:
    QList<Entry> _entries;
};

}  // namespace rewinda::data
