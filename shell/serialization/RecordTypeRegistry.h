#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace rewinda::shell {

// The closed set of record types that stored or received text may name. A record is a QObject with a
// default constructor whose writable Qt properties are its data; it travels in a QVariant as
// std::shared_ptr<T>, and in lists as QList<std::shared_ptr<T>>. A type that is not registered here can
// never be created from text.
class RecordTypeRegistry {
public:
    struct Entry {
        QString name;
        const QMetaObject* metaObject = nullptr;
        QMetaType pointerType;  // std::shared_ptr<T>
        QMetaType listType;     // QList<std::shared_ptr<T>>
        std::function<std::shared_ptr<QObject>()> create;
        std::function<std::shared_ptr<QObject>(const QVariant&)> toObject;
        std::function<QVariant(const std::shared_ptr<QObject>&)> fromObject;
        std::function<std::vector<std::shared_ptr<QObject>>(const QVariant&)> listToObjects;
        std::function<QVariant(const std::vector<std::shared_ptr<QObject>>&)> objectsToList;
    };

    // Registers T under its class name without namespace ("EpisodeModel"); a second registration of the
    // name replaces the first.
    // `name` replaces the class name where two record classes share one in different namespaces.
    template <typename T>
    void Add(const QString& name = {}) {
        Entry entry;
        entry.metaObject = &T::staticMetaObject;
        entry.name = name.isEmpty() ? ShortName(entry.metaObject) : name;
        entry.pointerType = QMetaType::fromType<std::shared_ptr<T>>();
        entry.listType = QMetaType::fromType<QList<std::shared_ptr<T>>>();
        entry.create = [] { return std::static_pointer_cast<QObject>(std::make_shared<T>()); };
        entry.toObject = [](const QVariant& v) {
            return std::static_pointer_cast<QObject>(v.value<std::shared_ptr<T>>());
        };
        entry.fromObject = [](const std::shared_ptr<QObject>& o) {
            return QVariant::fromValue(std::dynamic_pointer_cast<T>(o));
        };
        entry.listToObjects = [](const QVariant& v) {
            std::vector<std::shared_ptr<QObject>> objects;
            for (const auto& item : v.value<QList<std::shared_ptr<T>>>()) {
                objects.push_back(item);
            }
            return objects;
        };
        entry.objectsToList = [](const std::vector<std::shared_ptr<QObject>>& objects) {
            QList<std::shared_ptr<T>> list;
            for (const auto& o : objects) {
                list.append(std::dynamic_pointer_cast<T>(o));
            }
            return QVariant::fromValue(list);
        };
        Insert(std::move(entry));
    }

    const Entry* FindByName(const QString& name) const;
    // The entry whose pointer type or list type is `type`.
    const Entry* FindByPointerType(QMetaType type) const;
    const Entry* FindByListType(QMetaType type) const;
    // The most derived registered type of an object.
    const Entry* FindFor(const QObject& object) const;

    QStringList Names() const;

    // The record types of session state and navigation parameters, with the records they hold.
    static const RecordTypeRegistry& Default();

    static QString ShortName(const QMetaObject* metaObject);

private:
    void Insert(Entry entry);
    std::vector<Entry> _entries;
};

}  // namespace rewinda::shell
