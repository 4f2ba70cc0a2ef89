#include "playback/behaviours/QzFastForwardRewindBehaviourBase.h"

#include <QQuickItem>

#include "playback/plugins/ForwardRewindPlugin.h"

namespace rewinda::playback {

void QzFastForwardRewindBehaviourBase::OnAttached() {
    QObject* button = AssociatedObject();
    if (button && button->metaObject()->indexOfSignal("clicked()") >= 0) {
        Track(connect(button, SIGNAL(clicked()), this, SLOT(Button_Click())));
    }
    Player_AdvertisingStateChanged();
}

void QzFastForwardRewindBehaviourBase::SetPlayer(platform::media::MediaPlayer* value) {
    if (value == player) {
        return;
    }
    player = value;
    forwardBackwardPlugin.reset();
    PlayerPropertyChanged();
    emit playerChanged();
}

void QzFastForwardRewindBehaviourBase::PlayerPropertyChanged() {
    disconnect(_advertisingConnection);
    if (!player) {
        return;
    }
    _advertisingConnection = connect(player, &platform::media::MediaPlayer::advertisingStateChanged, this,
                                     &QzFastForwardRewindBehaviourBase::Player_AdvertisingStateChanged);
    Player_AdvertisingStateChanged();
}

void QzFastForwardRewindBehaviourBase::Player_AdvertisingStateChanged() {
    auto* button = qobject_cast<QQuickItem*>(AssociatedObject());
    if (button && player) {
        button->setEnabled(player->AdvertisingState() == platform::media::AdvertisingState::None);
    }
}

ForwardRewindPlugin* QzFastForwardRewindBehaviourBase::Plugin() {
    if (auto cached = forwardBackwardPlugin.lock()) {
        return cached.get();
    }
    if (!player) {
        return nullptr;
    }
    auto found = player->FindPlugin<ForwardRewindPlugin>();
    forwardBackwardPlugin = found;
    return found.get();
}

}  // namespace rewinda::playback
