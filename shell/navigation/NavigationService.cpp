#include "shell/navigation/NavigationService.h"

namespace rewinda::shell {

void NavigationService::SetCurrentFrame(platform::xaml::Frame* frame) {
    if (_currentFrame == frame) {
        return;
    }
    _currentFrame = frame;
    Q_EMIT currentFrameChanged();
}

}  // namespace rewinda::shell
