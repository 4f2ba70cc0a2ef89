#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/media/MediaPlayer.h"
#include "platform/xaml/Behavior.h"

namespace rewinda::playback {

// Keeps a control-panel play button's look in step with the player: "Paused" while play is possible (the
// play glyph shows), "Playing" otherwise. The button declares both visual states.
class QzPlayButtonBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(rewinda::platform::media::MediaPlayer* viewModel READ ViewModel WRITE SetViewModel NOTIFY
                   viewModelChanged)

public:
    using Behavior::Behavior;

    platform::media::MediaPlayer* ViewModel() const { return _viewModel; }
    void SetViewModel(platform::media::MediaPlayer* value);
    void ViewModelCurrentStateChanged();

signals:
    void viewModelChanged();

protected:
    void OnAttached() override { ViewModelCurrentStateChanged(); }

private:
    QPointer<platform::media::MediaPlayer> _viewModel;
    QMetaObject::Connection _stateConnection;
};

}  // namespace rewinda::playback
