#pragma once

#include "playback/behaviours/QzTimeBehaviourBase.h"
#include "uikit/converters/Converters.h"

namespace rewinda::playback {

// Shows the seconds part of the elapsed time, two digits.
class QzTimeSecondsElapsedBehavior : public QzTimeBehaviourBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QzTimeBehaviourBase::QzTimeBehaviourBase;

protected:
    Path BindingPath() const override { return Path::Position; }
    QVariant Convert(const QVariant& time) const override {
        return uikit::converters::PlayerTimeFormatSeconds(time);
    }
};

}  // namespace rewinda::playback
