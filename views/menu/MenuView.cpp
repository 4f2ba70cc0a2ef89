#include "views/menu/MenuView.h"

#include "data/foundation/IoC.h"
#include "shell/navigation/NavigationService.h"

namespace rewinda::views {

MenuView::MenuView(QQuickItem* parent) : Page(parent) {}

void MenuView::SetContentFrame(platform::xaml::Frame* frame) {
    if (_contentFrame == frame) {
        return;
    }
    _contentFrame = frame;
    data::IoC::Get<shell::NavigationService>()->SetCurrentFrame(frame);
    Q_EMIT contentFrameChanged();
}

}  // namespace rewinda::views
