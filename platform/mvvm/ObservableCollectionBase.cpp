#include "platform/mvvm/ObservableCollectionBase.h"

namespace rewinda::platform::mvvm {

ObservableCollectionBase::ObservableCollectionBase(QObject* parent) : QAbstractListModel(parent) {}

int ObservableCollectionBase::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ItemCount();
}

QVariant ObservableCollectionBase::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role != ModelDataRole) {
        return {};
    }
    return ItemData(index.row());
}

QHash<int, QByteArray> ObservableCollectionBase::roleNames() const {
    return {{ModelDataRole, QByteArrayLiteral("modelData")}};
}

QVariant ObservableCollectionBase::get(int row) const {
    if (row < 0 || row >= ItemCount()) {
        return {};
    }
    return ItemData(row);
}

void ObservableCollectionBase::OnPropertyChanged(QStringView name) {
    emit propertyChanged(name.toString());
    if (name == CountPropertyName) {
        emit countChanged();
    }
}

}  // namespace rewinda::platform::mvvm
