/*
 * Lists the row's buttons from left to right for callers that search them, and turns Right on
 * see-all into the view model's navigation command.
 */
#include "views/home/HomeSliceXboxView.h"

#include "platform/xaml/XamlTypes.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"

namespace rewinda::views {

QList<QQuickItem*> HomeSliceXboxView::GetButtons() const {
    QList<QQuickItem*> list;
    // Unset or destroyed buttons are skipped, so a position in the result need not match the
    // button's number.
    for (QQuickItem* button : {button1.data(), button2.data(), button3.data(), seeAllButton.data()}) {
        if (button != nullptr) {
            list.append(button);
        }
    }
    return list;
}

void HomeSliceXboxView::seeAllButtonKeyDown(int key) {
    auto* vm = qobject_cast<shell::HomeSliceViewModel*>(_sliceViewModel.data());
    if (key == int(platform::xaml::VirtualKey::Right) && vm != nullptr && vm->NavigateToChildViewCommand()) {
        vm->NavigateToChildViewCommand()->Execute();
    }
}

}  // namespace rewinda::views
