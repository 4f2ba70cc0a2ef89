#include "platform/mvvm/ObservableObject.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QReadWriteLock>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace rewinda::platform::mvvm {

namespace {

struct NotifyTable {
    QHash<QString, int> byProperty;  // property name -> notify method index
    std::vector<int> all;            // every distinct notify method, in declaration order
};

std::shared_ptr<const NotifyTable> BuildTable(const QMetaObject* meta) {
    auto table = std::make_shared<NotifyTable>();
    // QObject's own objectName is not a bound property.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal()) {
            continue;
        }
        const int index = property.notifySignalIndex();
        table->byProperty.insert(QString::fromLatin1(property.name()), index);
        if (std::find(table->all.begin(), table->all.end(), index) == table->all.end()) {
            table->all.push_back(index);
        }
    }
    return table;
}

// Meta-objects live as long as the program, so the tables are kept for good.
std::shared_ptr<const NotifyTable> TableFor(const QMetaObject* meta) {
    static QReadWriteLock lock;
    static QHash<const QMetaObject*, std::shared_ptr<const NotifyTable>> tables;
    {
        QReadLocker reader(&lock);
        const auto it = tables.constFind(meta);
        if (it != tables.constEnd()) {
            return *it;
        }
    }
    auto table = BuildTable(meta);
    QWriteLocker writer(&lock);
    return *tables.insert(meta, std::move(table));
}

QString LowerFirst(QStringView name) {
    QString result = name.toString();
    if (!result.isEmpty()) {
        result[0] = result[0].toLower();
    }
    return result;
}

void EmitNotify(QObject* object, int methodIndex) {
    const QMetaMethod signal = object->metaObject()->method(methodIndex);
    if (signal.parameterCount() == 0) {
        signal.invoke(object, Qt::DirectConnection);
        return;
    }
    // A notify signal that carries the new value: pass the current value of the first property using it.
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.notifySignalIndex() == methodIndex) {
            const QVariant value = property.read(object);
            signal.invoke(object, Qt::DirectConnection,
                          QGenericArgument(value.metaType().name(), value.constData()));
            return;
        }
    }
}

}  // namespace

ObservableObject::ObservableObject(QObject* parent) : QObject(parent) {}

void ObservableObject::RaisePropertyChanged(QStringView name) {
    emit propertyChanged(name.toString());
    const auto table = TableFor(metaObject());
    if (name.isEmpty()) {
        for (const int index : table->all) {
            EmitNotify(this, index);
        }
        return;
    }
    auto it = table->byProperty.constFind(LowerFirst(name));
    if (it == table->byProperty.constEnd()) {
        it = table->byProperty.constFind(name.toString());
    }
    if (it != table->byProperty.constEnd()) {
        EmitNotify(this, *it);
    }
}

}  // namespace rewinda::platform::mvvm
