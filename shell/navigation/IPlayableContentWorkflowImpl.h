#pragma once

#include <QObject>
#include <memory>

#include "data/foundation/models/PlayableContentWorkflow.h"

namespace rewinda::platform::xaml {
class Frame;
}

namespace rewinda::shell {

// The sequence that takes one playback request to the player. The container makes a new one for every
// request; the navigate command keeps it in the request's Workflow and disposes it when the next
// request arrives.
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
