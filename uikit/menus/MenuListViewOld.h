#pragma once

#include "MenuListBase.h"

namespace rewinda::uikit {

// The lean menu list: item states only (no navigation entry); an item without a container is skipped,
// and the states are applied again a moment after the items change.
class MenuListViewOld : public MenuListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MenuListViewOld(QObject* parent = nullptr) : MenuListBase(parent) {}

protected:
    bool RetriesMissingContainers() const override { return false; }
    void OnItemsChanged() override;
};

}  // namespace rewinda::uikit
