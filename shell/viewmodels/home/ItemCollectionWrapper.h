#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::shell {

// Indexed access to a row's items for layouts that place tiles by position: reading past the end, or
// from a row without items, gives none.
class ItemCollectionWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ Count CONSTANT)

public:
    using Items = std::optional<QList<std::shared_ptr<QObject>>>;

    explicit ItemCollectionWrapper(Items items, QObject* parent = nullptr)
        : QObject(parent), items(std::move(items)) {}

    std::shared_ptr<QObject> Item(int index) const {
        if (!items || index < 0 || index >= items->size()) {
            return nullptr;
        }
        return items->at(index);
    }
    void SetItem(int index, std::shared_ptr<QObject> value) {
        if (items && index >= 0 && index < items->size()) {
            (*items)[index] = std::move(value);
        }
    }
    int Count() const { return items ? int(items->size()) : 0; }

    Q_INVOKABLE QObject* item(int index) const { return CppOwned(Item(index)); }

private:
    Items items;
};

}  // namespace rewinda::shell
