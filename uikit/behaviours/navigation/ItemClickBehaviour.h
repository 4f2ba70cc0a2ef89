#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"

namespace rewinda::platform::xaml {
class ItemClickEventArgs;
}

namespace rewinda::data {
class SliceItemModel;
}

namespace rewinda::uikit {

// Base of the behaviours that react to a list's item clicks (the list is the element they are declared in).
class ItemClickBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ItemClickBehaviour is a base type")

public:
    using Behavior::Behavior;
    virtual void OnItemClick(platform::xaml::ItemClickEventArgs* e) = 0;

protected:
    void OnAttached() override;
    // Whether attaching switches the list's item clicks on (and subscribes at all).
    virtual bool EnablesItemClicks() const { return true; }
    virtual bool ShouldAttach() const { return true; }
};

}  // namespace rewinda::uikit
