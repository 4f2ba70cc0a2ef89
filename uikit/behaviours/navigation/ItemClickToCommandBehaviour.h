/*
 * Declares a list behaviour that hands the clicked item to a command set from QML.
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

// Runs `commandOnClick` with the clicked item.
class ItemClickToCommandBehaviour : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* commandOnClick MEMBER _command)

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

protected:
    // Differs from the base class, which answers true here.
    bool EnablesItemClicks() const override { return false; }

private:
    // Not owned: the QPointer reads as null once the command object is destroyed elsewhere.
    QPointer<QObject> _command;
};

}  // namespace rewinda::uikit
