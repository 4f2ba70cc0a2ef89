#pragma once

#include <QObject>
#include <memory>

#include "data/foundation/models/PlayableContentWorkflow.h"

namespace rewinda::platform::xaml {
class Frame;
}

namespace rewinda::shell {

// The sequence that takes one playback request to the player; a new one serves every request.
class IPlayableContentWorkflowImpl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the run and returns at once.
    virtual void StartPlaybackWorkflow(platform::xaml::Frame* frame,
                                       std::shared_ptr<data::PlayableContentWorkflow> parameter) = 0;
    // Ends the run: a run still waiting on a gate stops without navigating.
    virtual void Dispose() = 0;
};

}  // namespace rewinda::shell
