#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariant>

#include "platform/media/MediaPlayer.h"
#include "platform/xaml/Behavior.h"

namespace rewinda::playback {

// Binds a text element's text to one time of the player (its position or its duration) through one of
// the player time converters; the binding follows each new player.
class QzTimeBehaviourBase : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the time behaviours")
    Q_PROPERTY(rewinda::platform::media::MediaPlayer* viewModel READ ViewModel WRITE SetViewModel NOTIFY
                   viewModelChanged)

public:
    enum class Path { Position, Duration };

    using Behavior::Behavior;

    platform::media::MediaPlayer* ViewModel() const { return _viewModel; }
    void SetViewModel(platform::media::MediaPlayer* value);

signals:
    void viewModelChanged();

protected:
    void OnAttached() override { UpdateText(); }
    virtual Path BindingPath() const = 0;
    virtual QVariant Convert(const QVariant& time) const = 0;

private:
    void UpdateText();

    QPointer<platform::media::MediaPlayer> _viewModel;
    QMetaObject::Connection _binding;
};

}  // namespace rewinda::playback
