#pragma once

#include "playback/behaviours/QzFastForwardRewindBehaviourBase.h"

namespace rewinda::playback {

// A click moves trick play one step faster backward.
class QzRewindButtonBehaviour : public QzFastForwardRewindBehaviourBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using QzFastForwardRewindBehaviourBase::QzFastForwardRewindBehaviourBase;

protected:
    void OnClick() override;
};

}  // namespace rewinda::playback
