#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rewinda::platform::analytics {

// The context data of one report: text keys with text values, kept in the order they were added
// (the order is part of what a report says). Adding a key that is already there replaces its value
// in place.
class ContextDictionary {
public:
    struct Entry {
        QString key;
        QString value;

        bool operator==(const Entry&) const = default;
    };

    void Add(const QString& key, const QString& value);

    bool Contains(QStringView key) const;
    // The value under `key`; a null text when the key is absent.
    QString Value(QStringView key) const;
    QStringList Keys() const;
    const QList<Entry>& Entries() const { return _entries; }
    qsizetype Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.isEmpty(); }

    // An array of {"key", "value"} objects, in order.
    QJsonArray ToJson() const;

    bool operator==(const ContextDictionary&) const = default;

private:
    QList<Entry> _entries;
};

}  // namespace rewinda::platform::analytics
