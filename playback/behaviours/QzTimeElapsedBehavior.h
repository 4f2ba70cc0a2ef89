/*
 * Gives the shared time binding the player's position and formats it through PlayerTimeFormat, the
 * converter the total-duration behaviour also uses, so the two texts share one format.
 */
#pragma once

#include "playback/behaviours/QzTimeBehaviourBase.h"
#include "uikit/converters/Converters.h"

namespace rewinda::playback {

// Shows the elapsed time as minutes and seconds.
class QzTimeElapsedBehavior : public QzTimeBehaviourBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QzTimeBehaviourBase::QzTimeBehaviourBase;

protected:
    Path BindingPath() const override { return Path::Position; }
    QVariant Convert(const QVariant& time) const override {
        return uikit::converters::PlayerTimeFormat(time);
    }
};

}  // namespace rewinda::playback
