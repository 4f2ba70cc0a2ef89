#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "data/cms/storage/ParentalControlSettings.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GuidanceDialogModel.h"
#include "platform/di/Inject.h"
#include "platform/mvvm/Messenger.h"
#include "platform/xaml/Frame.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IGuidanceSessionService.h"
#include "shell/services/PendingResult.h"
#include "shell/workflow/GuidanceResult.h"

namespace rewinda::shell {

// The guidance gate: an episode with an age rating or guidance text shows the guidance dialog (asking
// for the parental-control PIN where the settings protect the rating) and waits for the viewer's answer.
// On the games console a programme accepted recently, with no PIN needed, skips the dialog and leaves
// the guidance to the player.
class GuidanceStateImpl : public std::enable_shared_from_this<GuidanceStateImpl> {
public:
    using Inject = platform::di::Deps<IDispatcherHelperService, IGuidanceSessionService>;
    // Fails with ArgumentNullException "dispatcher", then "guidanceSessionService".
    GuidanceStateImpl(std::shared_ptr<IDispatcherHelperService> dispatcher,
                      std::shared_ptr<IGuidanceSessionService> guidanceSessionService);
    ~GuidanceStateImpl();
    GuidanceStateImpl(const GuidanceStateImpl&) = delete;
    GuidanceStateImpl& operator=(const GuidanceStateImpl&) = delete;

    PendingResult<GuidanceResult> DOGUIDANCE(bool isResumable,
                                             const std::shared_ptr<data::EpisodeModel>& episode,
                                             platform::xaml::Frame* frame);
    // Reports the viewer's answer for `episode` as the dialog handlers do.
    void TrackRestrictionResponse(const std::shared_ptr<data::EpisodeModel>& episode, bool isVideoPlayed);
    // Stops listening and cancels a pending answer.
    void Dispose();

private:
    void ShowGuidanceDialog(bool isResumable, const std::shared_ptr<data::EpisodeModel>& episode,
                            platform::xaml::Frame* frame);
    void OnParentalControlSettings(const std::shared_ptr<data::ParentalControlSettings>& settings,
                                   const std::shared_ptr<data::GuidanceDialogModel>& model,
                                   const QPointer<platform::xaml::Frame>& frame);
    void RegisterGuidanceMessageHandlers();
    void UnregisterGuidanceMessageHandlers();
    void OnPlay(bool playFromStart, bool isPinVerified);
    void OnBack();
    void Complete(GuidanceResult result);

    void SendPlayerAgeRestrictionPromptMessage(const std::shared_ptr<data::EpisodeModel>& episode);
    void SendPlayerAgeRestrictionResponseMessage(const std::shared_ptr<data::EpisodeModel>& episode,
                                                 bool isVideoPlayed);
    void GetIsPinRequired(const std::shared_ptr<data::EpisodeModel>& episode,
                          std::function<void(bool)> continuation);
    static bool HasGuidanceToReport(const data::EpisodeModel& episode);

    std::shared_ptr<IDispatcherHelperService> _dispatcher;
    std::shared_ptr<IGuidanceSessionService> _guidanceSessionService;
    std::optional<PendingResult<GuidanceResult>> _tcs;
    std::shared_ptr<data::EpisodeModel> _episode;
    // Whether the dialog shown needs the PIN; its answer then counts only with a verified PIN.
    bool _isPinRequired = false;
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
};

}  // namespace rewinda::shell
