#include "playback/behaviours/QzTimeBehaviourBase.h"

#include "data/foundation/TimeSpan.h"

namespace rewinda::playback {

using namespace Qt::StringLiterals;
using platform::media::MediaPlayer;

void QzTimeBehaviourBase::SetViewModel(MediaPlayer* value) {
    if (value == _viewModel) {
        return;
    }
    disconnect(_binding);
    _viewModel = value;
    if (value) {
        _binding =
            BindingPath() == Path::Position
                ? connect(value, &MediaPlayer::positionChanged, this, &QzTimeBehaviourBase::UpdateText)
                : connect(value, &MediaPlayer::durationChanged, this, &QzTimeBehaviourBase::UpdateText);
    }
    emit viewModelChanged();
    UpdateText();
}

void QzTimeBehaviourBase::UpdateText() {
    QObject* element = AssociatedObject();
    if (!element) {
        return;
    }
    if (!_viewModel) {
        element->setProperty("text", QString());
        return;
    }
    const qint64 ms = BindingPath() == Path::Position ? _viewModel->PositionMs() : _viewModel->DurationMs();
    const QVariant text = Convert(QVariant::fromValue(data::TimeSpan::FromMilliseconds(double(ms))));
    element->setProperty("text", text.toString());
}

}  // namespace rewinda::playback
