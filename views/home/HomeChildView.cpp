/*
 * Wires the page's focus: focus given to the page is forwarded through the menu container, and a
 * Left key reported by the grid goes back.
 */
#include "views/home/HomeChildView.h"

#include "app/ViewModelLocator.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/viewmodels/home/HomeChildViewModel.h"
#include "uikit/menus/MultiLevelMenuContainer.h"

namespace rewinda::views {

HomeChildView::HomeChildView(QQuickItem* parent) : CoreView(parent) {
    RestoreFocusedElementOnNavigatingBack = true;
    SetViewModel(app::ViewModelLocator::CreateViewModel<shell::HomeChildViewModel>());
}

void HomeChildView::componentComplete() {
    // The lookup by name waits until here, because the layout's children do not exist yet in the
    // constructor.
    CoreView::componentComplete();
    // Focus handed to the page itself (the menu entering its content) goes to the grid.
    if (auto* container = qobject_cast<uikit::MultiLevelMenuContainer*>(
            FindName(QStringLiteral("multiLevelMenuContainer")))) {
        container->ForwardFocusFrom(this);
    }
}

void HomeChildView::itemGridViewKeyDown(int key) {
    if (key == int(platform::xaml::VirtualKey::Left)) {
        GoBack();
    }
}

}  // namespace rewinda::views
