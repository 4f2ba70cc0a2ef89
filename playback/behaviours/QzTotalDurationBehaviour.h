/*
 * Differs from the elapsed-time behaviour in the path alone: it names Duration instead of
 * Position, and the value goes through the same PlayerTimeFormat converter, so both texts match.
 */
#pragma once

#include "playback/behaviours/QzTimeBehaviourBase.h"
#include "uikit/converters/Converters.h"

namespace rewinda::playback {

// Shows the programme's duration as minutes and seconds.
class QzTotalDurationBehaviour : public QzTimeBehaviourBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QzTimeBehaviourBase::QzTimeBehaviourBase;

protected:
    Path BindingPath() const override { return Path::Duration; }
    QVariant Convert(const QVariant& time) const override {
        return uikit::converters::PlayerTimeFormat(time);
    }
};

}  // namespace rewinda::playback
