#include "views/home/HomeChildView.h"

#include "app/ViewModelLocator.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/viewmodels/home/HomeChildViewModel.h"

namespace rewinda::views {

HomeChildView::HomeChildView(QQuickItem* parent) : CoreView(parent) {
    RestoreFocusedElementOnNavigatingBack = true;
    SetViewModel(app::ViewModelLocator::CreateViewModel<shell::HomeChildViewModel>());
}

void HomeChildView::itemGridViewKeyDown(int key) {
    if (key == int(platform::xaml::VirtualKey::Left)) {
        GoBack();
    }
}

}  // namespace rewinda::views
