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

// A slice's item list: an item with an episode plays it (a continue-watching item resumes, any other
// starts from the beginning); an item with only a brand opens the brand's page.
// The item's slice type is its own record of it (`sliceType`) or, without one, the type of the slice of the
// list's `dataContext` (the home slice view model).
class SliceItemCollectionPlayOrNavigateBehavior : public ItemClickBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemClickBehaviour::ItemClickBehaviour;
    void OnItemClick(platform::xaml::ItemClickEventArgs* e) override;

private:
    QString SliceTypeOf(const data::SliceItemModel& item) const;
};

}  // namespace rewinda::uikit
