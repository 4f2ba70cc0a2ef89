#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "platform/xaml/Frame.h"
#include "shell/navigation/IPlayableContentWorkflowImpl.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IGuidanceSessionService.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/PendingResult.h"
#include "shell/workflow/GuidanceStateImpl.h"
#include "shell/workflow/SignInStateImpl.h"

namespace rewinda::shell {

// Takes one request to play through its gates, in order: a mandatory sign-in on the games console, the
// decision whether playback resumes, and the guidance dialog with the PIN check. When every gate lets it
// through the frame shows the player; when one stops it, a dialog page the run left on top is closed
// and the run ends. Every step runs on the UI thread.
class PlayableContentWorkflowImpl final : public IPlayableContentWorkflowImpl,
                                          public std::enable_shared_from_this<PlayableContentWorkflowImpl> {
    Q_OBJECT

public:
    PlayableContentWorkflowImpl() = default;
    ~PlayableContentWorkflowImpl() override;

    // Fails with ArgumentNullException "parameter"; otherwise returns at once.
    void StartPlaybackWorkflow(platform::xaml::Frame* frame,
                               std::shared_ptr<data::PlayableContentWorkflow> parameter) override;
    void Dispose() override;

    // The resume decision for an episode without a play-from-start choice: its gateway resume record
    // when it has one, else a locally stored position under 31 days old.
    static PendingResult<bool> IsAssetResumable(const std::shared_ptr<data::EpisodeModel>& episode,
                                                const data::IDateTimeService& dateTimeService);

private:
    template <typename T, typename F>
    void OnUi(PendingResult<T> pending, F step);

    PendingResult<bool> SignInIfRequired();
    void DecideResume();
    PendingResult<GuidanceResult> ShowGuidanceIfRequired(bool isResumable);
    void OnGuidance(bool isResumable, const GuidanceResult& result);
    void ProgressWorkflowToPlayContent(std::optional<bool> playFromStart, bool isGuidanceRequired);
    void ExitWorkflow();
    bool IsWorkflowDialog(const QString& pageType) const;

    std::shared_ptr<IDispatcherHelperService> _dispatcher;
    std::shared_ptr<IUserSignIn> _signInService;
    QPointer<platform::xaml::Frame> _frame;
    std::shared_ptr<data::PlayableContentWorkflow> _wfParameter;
    std::shared_ptr<SignInStateImpl> _signinState;
    std::shared_ptr<GuidanceStateImpl> _guidanceState;
    std::shared_ptr<IGuidanceSessionService> _guidanceSessionService;
    std::shared_ptr<data::IDateTimeService> _dateTimeService;
};

}  // namespace rewinda::shell
