/*
 * Decides whether an episode may go on to the player, and asks the viewer first where that is
 * needed. DOGUIDANCE returns a pending result, which is settled at once or after the parental
 * control settings have arrived. OnParentalControlSettings then either lets the player show the
 * guidance or opens the dialog, whose answer comes back as a message to OnPlay or OnBack. All
 * paths settle the same _tcs; once Dispose has emptied it, later callbacks do nothing. Prompt and
 * response messages are sent alongside and do not hold up the result.
 */
#include "shell/workflow/GuidanceStateImpl.h"

#include "data/foundation/Ensure.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/LogCategories.h"
#include "shell/messages/GuidanceMessages.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/services/IParentalControlService.h"
#include "shell/services/PinRequirement.h"

namespace rewinda::shell {

GuidanceStateImpl::GuidanceStateImpl(std::shared_ptr<IDispatcherHelperService> dispatcher,
                                     std::shared_ptr<IGuidanceSessionService> guidanceSessionService)
    : _dispatcher(std::move(dispatcher)), _guidanceSessionService(std::move(guidanceSessionService)) {
    data::Ensure::NotNull(QStringLiteral("dispatcher"), _dispatcher);
    data::Ensure::NotNull(QStringLiteral("guidanceSessionService"), _guidanceSessionService);
    _tcs.emplace();
    // Kept as a field so that Dispose, which the destructor also runs, can unregister without
    // asking the container.
    _messenger = data::IoC::Get<platform::mvvm::Messenger>();
}

GuidanceStateImpl::~GuidanceStateImpl() {
    Dispose();
}

PendingResult<GuidanceResult> GuidanceStateImpl::DOGUIDANCE(
    bool isResumable, const std::shared_ptr<data::EpisodeModel>& episode, platform::xaml::Frame* frame) {
    data::Ensure::NotNull(QStringLiteral("episode"), episode);
    // After Dispose the caller gets a cancelled result, not one that would stay pending for ever.
    if (!_tcs) {
        PendingResult<GuidanceResult> cancelled;
        cancelled.Cancel();
        return cancelled;
    }
    // This copy has to share its state with _tcs, because Complete may settle _tcs long after the
    // caller has received it. Taking it first also keeps the return value independent of what the
    // steps below do to _tcs.
    PendingResult<GuidanceResult> result = *_tcs;
    _episode = episode;
    // Rating 0 with an empty text needs no dialog. The three values of the result are CanPlay,
    // IsPlayerGuidanceRequired and PlayFromStart, in that order.
    if (episode->AgeRating() <= 0 && episode->Guidance().isEmpty()) {
        Complete({true, false, false});
    } else {
        ShowGuidanceDialog(isResumable, episode, frame);
    }
    return result;
}

void GuidanceStateImpl::ShowGuidanceDialog(bool isResumable,
                                           const std::shared_ptr<data::EpisodeModel>& episode,
                                           platform::xaml::Frame* frame) {
    auto model = std::make_shared<data::GuidanceDialogModel>();
    model->SetGuidance(episode->Guidance());
    model->SetAgeRating(episode->AgeRating());
    model->SetName(episode->Name());
    model->SetBrandTitle(episode->BrandTitle());
    model->SetEpisodeNumber(episode->EpisodeNumber());
    model->SetSeriesNumber(episode->SeriesNumber());
    model->SetComplianceText(episode->ComplianceText());
    model->SetTransmissionDate(episode->TransmissionDate());
    model->SetRequestType(episode->RequestType());
    model->SetAssetIsResumable(isResumable);

    // The settings may arrive after this object or the frame is gone, so neither is held by a
    // plain pointer. weak_from_this works only while a shared pointer owns the object; otherwise
    // it is empty and the result would never be settled here.
    std::weak_ptr<GuidanceStateImpl> weak = weak_from_this();
    QPointer<platform::xaml::Frame> target = frame;
    auto dispatcher = _dispatcher;
    data::IoC::Get<IParentalControlService>()->GetParentalControlSettings(
        [weak, dispatcher, model, target](std::shared_ptr<data::ParentalControlSettings> settings) {
            dispatcher->CheckBeginInvokeOnUI([weak, settings, model, target] {
                if (auto self = weak.lock()) {
                    self->OnParentalControlSettings(settings, model, target);
                }
            });
        });
}

void GuidanceStateImpl::OnParentalControlSettings(
    const std::shared_ptr<data::ParentalControlSettings>& settings,
    const std::shared_ptr<data::GuidanceDialogModel>& model, const QPointer<platform::xaml::Frame>& frame) {
    // Dispose may have run while the settings were being fetched.
    if (!_tcs || !_episode) {
        return;
    }
    // Remembered for OnPlay, which must refuse an answer without a verified PIN.
    _isPinRequired = PinRequirement::IsPinRequired(settings, _episode);
    const bool isXbox = data::IoC::Get<data::IDeviceFamily>()->IsXbox();
    // One of the three conditions is enough for the dialog. On Xbox, with no PIN needed and no
    // guidance due in this session, playback goes on and the second value of the result tells the
    // player to show the guidance itself.
    if (_isPinRequired || !isXbox || _guidanceSessionService->IsPreGuidanceRequired(_episode)) {
        SendPlayerAgeRestrictionPromptMessage(_episode);
        // Registered before navigating, since an answer sent while the dialog opens would
        // otherwise find no handler.
        RegisterGuidanceMessageHandlers();
        // The settings stay out of the dialog's parameter: the dialog asks the service itself.
        NavigateToCommand::Navigate(frame, QVariant::fromValue(std::static_pointer_cast<QObject>(model)),
                                    QStringLiteral(""));
        return;
    }
    Complete({true, true, false});
}

void GuidanceStateImpl::RegisterGuidanceMessageHandlers() {
    // Clears earlier registrations first, so that one answer is not handled twice.
    UnregisterGuidanceMessageHandlers();
    const void* recipient = this;
    std::weak_ptr<GuidanceStateImpl> weak = weak_from_this();
    _messenger->Register<GuidanceDialogPlayMessage>(recipient, [weak](const GuidanceDialogPlayMessage& m) {
        if (auto self = weak.lock()) {
            self->OnPlay(false, m.IsPinVerified());
        }
    });
    _messenger->Register<GuidanceDialogPlayFromStartMessage>(
        recipient, [weak](const GuidanceDialogPlayFromStartMessage& m) {
            if (auto self = weak.lock()) {
                self->OnPlay(true, m.IsPinVerified());
            }
        });
    _messenger->Register<GuidanceDialogBackMessage>(recipient, [weak](const GuidanceDialogBackMessage&) {
        if (auto self = weak.lock()) {
            self->OnBack();
        }
    });
}

void GuidanceStateImpl::UnregisterGuidanceMessageHandlers() {
    // The address of this object is the key under which the handlers were registered. A message
    // type added to the registration must be added here too, or its handler stays behind.
    const void* recipient = this;
    _messenger->Unregister<GuidanceDialogPlayMessage>(recipient);
    _messenger->Unregister<GuidanceDialogPlayFromStartMessage>(recipient);
    _messenger->Unregister<GuidanceDialogBackMessage>(recipient);
}

void GuidanceStateImpl::OnPlay(bool playFromStart, bool isPinVerified) {
    if (!_tcs) {
        return;
    }
    // The handlers stay registered and the result stays pending, so a later answer with a verified
    // PIN is still accepted.
    if (_isPinRequired && !isPinVerified) {
        qCWarning(data::lcNavigation) << "A guidance answer without a verified PIN was ignored";
        return;
    }
    // Done before the result is settled, so a second press in the dialog no longer reaches this
    // object.
    UnregisterGuidanceMessageHandlers();
    if (HasGuidanceToReport(*_episode)) {
        SendPlayerAgeRestrictionResponseMessage(_episode, true);
    }
    Complete({true, false, playFromStart});
}

// Declining needs no PIN. The result is completed with CanPlay false, not cancelled, so the caller
// can tell a refusal from a disposal.
void GuidanceStateImpl::OnBack() {
    if (!_tcs) {
        return;
    }
    UnregisterGuidanceMessageHandlers();
    if (HasGuidanceToReport(*_episode)) {
        SendPlayerAgeRestrictionResponseMessage(_episode, false);
    }
    Complete({false, false, false});
}

void GuidanceStateImpl::TrackRestrictionResponse(const std::shared_ptr<data::EpisodeModel>& episode,
                                                 bool isVideoPlayed) {
    // Accepts a null episode. OnPlay and OnBack need no such test, because _episode is set before
    // their handlers are registered.
    if (episode && HasGuidanceToReport(*episode)) {
        SendPlayerAgeRestrictionResponseMessage(episode, isVideoPlayed);
    }
}

bool GuidanceStateImpl::HasGuidanceToReport(const data::EpisodeModel& episode) {
    // Wider than the test that shows the dialog: guidance of white space alone shows it but is not
    // reported.
    return episode.AgeRating() != 0 || !episode.Guidance().trimmed().isEmpty();
}

void GuidanceStateImpl::Complete(GuidanceResult result) {
    // The first answer counts: a later one is ignored, as is one that comes after Dispose.
    if (_tcs && !_tcs->IsCompleted()) {
        _tcs->SetResult(result);
    }
}

void GuidanceStateImpl::SendPlayerAgeRestrictionPromptMessage(
    const std::shared_ptr<data::EpisodeModel>& episode) {
    // Copied so that the continuation does not need this object, which may be gone before the
    // settings arrive.
    auto messenger = _messenger;
    GetIsPinRequired(episode, [messenger, episode](bool isPinRequired) {
        shell::PlayerAgeRestrictionPromptMessage message;
        message.SetEpisode(episode);
        message.SetIsPinRequired(isPinRequired);
        messenger->Send(message);
    });
}

void GuidanceStateImpl::SendPlayerAgeRestrictionResponseMessage(
    const std::shared_ptr<data::EpisodeModel>& episode, bool isVideoPlayed) {
    auto messenger = _messenger;
    GetIsPinRequired(episode, [messenger, episode, isVideoPlayed](bool isPinRequired) {
        shell::PlayerAgeRestrictionResponseMessage message;
        message.SetEpisode(episode);
        message.SetIsPinRequired(isPinRequired);
        message.SetIsVideoPlayed(isVideoPlayed);
        messenger->Send(message);
    });
}

void GuidanceStateImpl::GetIsPinRequired(const std::shared_ptr<data::EpisodeModel>& episode,
                                         std::function<void(bool)> continuation) {
    // With cached settings the continuation runs before this method returns; otherwise it runs
    // later, through the dispatcher. Callers must be ready for both.
    if (auto cached = data::IoC::Get<ICachedParentalControlService>()->CachedParentalControlSettings()) {
        continuation(PinRequirement::IsPinRequired(cached, episode));
        return;
    }
    auto dispatcher = _dispatcher;
    data::IoC::Get<IParentalControlService>()->GetParentalControlSettings(
        [dispatcher, continuation](std::shared_ptr<data::ParentalControlSettings> settings) {
            // Missing settings count as no PIN.
            const bool pinSet = settings && settings->PinExists();
            dispatcher->CheckBeginInvokeOnUI([continuation, pinSet] { continuation(pinSet); });
        });
}

void GuidanceStateImpl::Dispose() {
    UnregisterGuidanceMessageHandlers();
    if (_tcs) {
        // Cancelled before it is emptied, so that a caller still waiting on its copy is released.
        // A second call finds _tcs empty and only repeats the unregistering.
        _tcs->Cancel();
        _tcs.reset();
    }
}

}  // namespace rewinda::shell
