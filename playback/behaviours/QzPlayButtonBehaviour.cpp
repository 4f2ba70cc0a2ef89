#include "playback/behaviours/QzPlayButtonBehaviour.h"

#include <QQuickItem>

#include "platform/xaml/VisualStateManager.h"

namespace rewinda::playback {

using namespace Qt::StringLiterals;

void QzPlayButtonBehaviour::SetViewModel(platform::media::MediaPlayer* value) {
    if (value == _viewModel) {
        return;
    }
    disconnect(_stateConnection);
    _viewModel = value;
    if (value) {
        // The play-resume command's availability changes only with the player's state.
        _stateConnection = connect(value, &platform::media::MediaPlayer::currentStateChanged, this,
                                   &QzPlayButtonBehaviour::ViewModelCurrentStateChanged);
    }
    emit viewModelChanged();
    ViewModelCurrentStateChanged();
}

void QzPlayButtonBehaviour::ViewModelCurrentStateChanged() {
    auto* button = qobject_cast<QQuickItem*>(AssociatedObject());
    if (!_viewModel || !button) {
        return;
    }
    platform::xaml::VisualStateManager::GoToState(
        button, _viewModel->IsPlayResumeEnabled() ? u"Paused"_s : u"Playing"_s, true);
}

}  // namespace rewinda::playback
