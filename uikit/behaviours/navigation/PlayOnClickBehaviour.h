/*
 * Declares an item-click behaviour for playback that replaces the base class's attach condition,
 * which is true by default, with its own.
 */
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

// Plays the clicked episode; with `isXboxOnly`, only on the console.
class PlayOnClickBehaviour : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isXboxOnly MEMBER _isXboxOnly)

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

protected:
    bool ShouldAttach() const override;

private:
    // False by default, so the console restriction has to be requested from QML.
    bool _isXboxOnly = false;
};

}  // namespace rewinda::uikit
