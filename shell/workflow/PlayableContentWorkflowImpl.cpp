/*
 * Drives one play request through sign-in, the resume decision and guidance, then opens the player
 * or closes the dialog that stopped it. Each gate hands back a PendingResult, and OnUi chains the
 * next step onto it, so control moves from one method to the next by callbacks rather than by
 * return. The steps share _wfParameter and _frame, which Dispose clears; a cleared _wfParameter is
 * also the sign that the run has ended. The object must be owned by a shared_ptr, because the
 * callbacks reach it through weak_from_this and would otherwise find nothing and drop their step.
 */
#include "shell/workflow/PlayableContentWorkflowImpl.h"

#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/foundation/Ensure.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/GuidanceDialogModel.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationMap.h"
#include "shell/navigation/models/SignInDialogModel.h"
#include "shell/workflow/PlayableContentViewModel.h"

namespace rewinda::shell {

namespace {

// A stored position counts for resuming while it is at most this many whole days old.
constexpr int kResumeDays = 30;

// The variant holds a shared_ptr<QObject> whatever the model's own class is, so the navigation map
// meets one variant type for sign-in, guidance and player models alike.
QVariant AsParameter(std::shared_ptr<QObject> object) {
    return QVariant::fromValue(std::move(object));
}

}  // namespace

PlayableContentWorkflowImpl::~PlayableContentWorkflowImpl() {
    Dispose();
}

// Runs step on the UI thread once pending is finished. The callback holds the run only weakly, so
// a waiting gate does not keep an abandoned run alive, while the locked self keeps it alive during
// the step, even when that step calls Dispose.
template <typename T, typename F>
void PlayableContentWorkflowImpl::OnUi(PendingResult<T> pending, F step) {
    std::weak_ptr<PlayableContentWorkflowImpl> weak = weak_from_this();
    // Captured on its own because Dispose resets _dispatcher, possibly before the gate answers.
    auto dispatcher = _dispatcher;
    pending.Then([weak, dispatcher, step](const PendingResult<T>& done) {
        dispatcher->CheckBeginInvokeOnUI([weak, step, done] {
            auto self = weak.lock();
            // A disposed run, or one whose gate was cancelled, ends here without navigating.
            if (!self || !self->_wfParameter || done.IsCancelled()) {
                return;
            }
            step(*self, done);
        });
    });
}

void PlayableContentWorkflowImpl::StartPlaybackWorkflow(
    platform::xaml::Frame* frame, std::shared_ptr<data::PlayableContentWorkflow> parameter) {
    // Checked before any member changes, so an absent parameter leaves the object as it was.
    data::Ensure::NotNull(QStringLiteral("parameter"), parameter);
    _dispatcher = data::IoC::Get<IDispatcherHelperService>();
    _signInService = data::IoC::Get<IUserSignIn>();
    _guidanceSessionService = data::IoC::Get<IGuidanceSessionService>();
    _dateTimeService = data::IoC::Get<data::IDateTimeService>();
    _wfParameter = std::move(parameter);
    _frame = frame;

    OnUi(SignInIfRequired(), [](PlayableContentWorkflowImpl& self, const PendingResult<bool>& signedIn) {
        if (!signedIn.Succeeded() || !signedIn.Result()) {
            // ExitWorkflow needs _frame, which Dispose clears, so this order must stay.
            self.ExitWorkflow();
            self.Dispose();
            return;
        }
        self.DecideResume();
    });
}

PendingResult<bool> PlayableContentWorkflowImpl::SignInIfRequired() {
    // An earlier gate is disposed first, which cancels its answer; OnUi drops cancelled answers.
    // The member also keeps the new gate alive, as the gate's own callbacks refer to it weakly.
    if (_signinState) {
        _signinState->Dispose();
    }
    _signinState = std::make_shared<SignInStateImpl>(_signInService, _frame);
    return _signinState->SignInIfRequired(_wfParameter->Episode());
}

// An explicit play-from-start choice settles the matter without any lookup: true gives isResumable
// false, and false gives true. Without a choice the episode's stored progress decides, and a
// failed lookup counts as not resumable.
void PlayableContentWorkflowImpl::DecideResume() {
    // Captures nothing and is copied into the callback below, which can run after this method has
    // returned.
    const auto next = [](PlayableContentWorkflowImpl& self, bool isResumable) {
        self.OnUi(
            self.ShowGuidanceIfRequired(isResumable),
            [isResumable](PlayableContentWorkflowImpl& run, const PendingResult<GuidanceResult>& guidance) {
                run.OnGuidance(isResumable, guidance.Succeeded() ? guidance.Result() : GuidanceResult{});
            });
    };
    if (const auto playFromStart = _wfParameter->PlayFromStart()) {
        next(*this, !*playFromStart);
        return;
    }
    OnUi(IsAssetResumable(_wfParameter->Episode(), *_dateTimeService),
         [next](PlayableContentWorkflowImpl& self, const PendingResult<bool>& resumable) {
             next(self, resumable.Succeeded() && resumable.Result());
         });
}

PendingResult<bool> PlayableContentWorkflowImpl::IsAssetResumable(
    const std::shared_ptr<data::EpisodeModel>& episode, const data::IDateTimeService& dateTimeService) {
    // A resume record on the episode is final: even when it says no, local storage is not
    // consulted.
    if (const auto resume = episode->Resume()) {
        return PendingResult<bool>::FromResult(!resume->Seconds().isEmpty() && !resume->Completed());
    }
    PendingResult<bool> result;
    const QString mediaAssetId = episode->MediaAssetId();
    // The server's time is taken once, before the storage read, so that all entries are measured
    // against the same moment.
    const data::DateTime now = dateTimeService.ServerNow();
    data::IoC::Get<data::ICmsStorageDevice>()->RetrieveUserDataFromTitle(
        QStringLiteral("0"), [result, mediaAssetId, now](std::shared_ptr<data::QzUserModel> user) mutable {
            if (!user) {
                result.TrySetResult(false);
                return;
            }
            // The first entry for this asset that is young enough decides, even if its position is
            // zero, which gives false. An entry aged 30 days and 23 hours counts as 30 days and
            // passes; one aged 31 days is skipped and the search goes on.
            for (const auto& progress : user->ProgressList()) {
                // Whole days, truncated; a date in the future counts as young.
                if (progress && progress->MediaAssetId() == mediaAssetId &&
                    (now - progress->LastUpdateDate()).Days() <= kResumeDays) {
                    result.TrySetResult(progress->Position() > data::TimeSpan());
                    return;
                }
            }
            result.TrySetResult(false);
        });
    return result;
}

PendingResult<GuidanceResult> PlayableContentWorkflowImpl::ShowGuidanceIfRequired(bool isResumable) {
    if (_guidanceState) {
        _guidanceState->Dispose();
    }
    // Kept in a member so that Dispose can cancel a dialog that is still waiting for its answer.
    _guidanceState = data::IoC::Get<GuidanceStateImpl>();
    return _guidanceState->DOGUIDANCE(isResumable, _wfParameter->Episode(), _frame);
}

void PlayableContentWorkflowImpl::OnGuidance(bool isResumable, const GuidanceResult& result) {
    if (!result.CanPlay) {
        ExitWorkflow();
    } else {
        // On the console the accepted episode is remembered, which later lets the guidance gate
        // skip its dialog. This reads _wfParameter and so has to come before Dispose.
        if (data::IoC::Get<data::IDeviceFamily>()->IsXbox()) {
            _guidanceSessionService->SaveEpisode(_wfParameter->Episode());
        }
        // Playing from the start in the dialog overrides a resume point.
        ProgressWorkflowToPlayContent(!isResumable || result.PlayFromStart, result.IsPlayerGuidanceRequired);
    }
    // The run is over: nothing of it needs to stay until the next request.
    Dispose();
}

void PlayableContentWorkflowImpl::ProgressWorkflowToPlayContent(std::optional<bool> playFromStart,
                                                                bool isGuidanceRequired) {
    if (!_frame) {
        return;
    }
    // Read before navigating, since afterwards the current page is no longer the dialog.
    const bool leavingDialog = IsWorkflowDialog(_frame->CurrentSourcePageType());
    auto model =
        std::make_shared<PlayableContentViewModel>(_wfParameter->Episode(), playFromStart.value_or(false),
                                                   _wfParameter->AnalyticsMetadata(), isGuidanceRequired);
    const QVariant parameter = AsParameter(model);
    NavigateToCommand::Navigate(_frame, parameter, QStringLiteral(""));
    // The dialogs that let the request through must not come back when the viewer leaves the player:
    // their answers have been used.
    if (leavingDialog && _frame &&
        _frame->CurrentSourcePageType() == NavigationMap::ResolveNavigationTarget(parameter)) {
        // Works back from the newest entry and stops at the first page that is not a dialog: home,
        // sign-in, guidance becomes home. Older dialogs below another page stay.
        while (!_frame->BackStack().isEmpty() &&
               IsWorkflowDialog(_frame->BackStack().last().SourcePageType)) {
            _frame->RemoveBackStackEntry(_frame->BackStack().size() - 1);
        }
    }
}

void PlayableContentWorkflowImpl::ExitWorkflow() {
    // Only a dialog page of this workflow is closed: a request stopped before any dialog was shown (the
    // asset information could not be read, say) leaves the viewer where they were.
    if (_frame && _frame->CanGoBack() && IsWorkflowDialog(_frame->CurrentSourcePageType())) {
        _frame->GoBack();
    }
}

// Resolves blank models through the navigation map instead of naming pages here, so the test
// follows whatever pages the map assigns. An empty page type is never a dialog, whatever the map
// returns.
bool PlayableContentWorkflowImpl::IsWorkflowDialog(const QString& pageType) const {
    if (pageType.isEmpty()) {
        return false;
    }
    return pageType ==
               NavigationMap::ResolveNavigationTarget(AsParameter(std::make_shared<SignInDialogModel>())) ||
           pageType == NavigationMap::ResolveNavigationTarget(
                           AsParameter(std::make_shared<data::GuidanceDialogModel>()));
}

// Can run repeatedly, as a step, the owner and the destructor may each call it. The gates are
// disposed before they are released, so their pending answers end as cancelled; steps already
// queued then find _wfParameter empty and stop.
void PlayableContentWorkflowImpl::Dispose() {
    if (_guidanceState) {
        _guidanceState->Dispose();
        _guidanceState.reset();
    }
    if (_signinState) {
        _signinState->Dispose();
        _signinState.reset();
    }
    _frame = nullptr;
    _wfParameter.reset();
    _dispatcher.reset();
    _signInService.reset();
}

}  // namespace rewinda::shell
