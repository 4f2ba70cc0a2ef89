#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/xaml/Behavior.h"

namespace rewinda::playback {

class ForwardRewindPlugin;

// A trick-play button: its click steps the player's trick-play rate (the subclass says which way), and it
// is disabled while an advert is loading or playing.
class QzFastForwardRewindBehaviourBase : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use QzFastForwardButtonBehaviour or QzRewindButtonBehaviour")
    Q_PROPERTY(rewinda::platform::media::MediaPlayer* player READ Player WRITE SetPlayer NOTIFY playerChanged)

public:
    using Behavior::Behavior;

    platform::media::MediaPlayer* Player() const { return player; }
    void SetPlayer(platform::media::MediaPlayer* value);
    // The player's trick-play plug-in, cached once found.
    ForwardRewindPlugin* Plugin();

signals:
    void playerChanged();

protected:
    void OnAttached() override;
    virtual void OnClick() = 0;

private slots:
    void Button_Click() { OnClick(); }

private:
    void PlayerPropertyChanged();
    void Player_AdvertisingStateChanged();

    QPointer<platform::media::MediaPlayer> player;
    std::weak_ptr<ForwardRewindPlugin> forwardBackwardPlugin;
    QMetaObject::Connection _advertisingConnection;
};

}  // namespace rewinda::playback
