#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"
#include "uikit/behaviours/navigation/ItemClickBehaviour.h"

namespace rewinda::platform::xaml {
class ItemClickEventArgs;
}

namespace rewinda::data {
class SliceItemModel;
}

namespace rewinda::uikit {

// Moves focus to the right of the list a moment after an item click.
class RightOnActionBehavior : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;
};

}  // namespace rewinda::uikit
