#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringView>

namespace rewinda::platform::mvvm {

enum class CollectionChangedAction { Add, Remove, Replace, Move, Reset };

// The untyped half of ObservableCollection: the list model QML sees (one role, `modelData`, and a
// `count` property) and the by-name property notifications "Count" and "Item[]".
class ObservableCollectionBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles { ModelDataRole = Qt::UserRole + 1 };

    static constexpr QStringView CountPropertyName = u"Count";
    static constexpr QStringView ItemArrayPropertyName = u"Item[]";

    explicit ObservableCollectionBase(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at `row` as QML sees it.
    Q_INVOKABLE QVariant get(int row) const;

signals:
    void propertyChanged(const QString& name);
    void countChanged();

protected:
    virtual int ItemCount() const = 0;
    virtual QVariant ItemData(int row) const = 0;

    // Announces a property change; "Count" also emits `countChanged`. Derived collections may swallow.
    virtual void OnPropertyChanged(QStringView name);
};

}  // namespace rewinda::platform::mvvm
