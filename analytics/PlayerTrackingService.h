#pragma once

#include <QRandomGenerator>

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/InternalCampaignService.h"
#include "analytics/PlayerContextData.h"
#include "data/foundation/IDateTimeService.h"
#include "playback/messages/PlayerMessages.h"
#include "shell/services/IInternetConnectionService.h"

namespace rewinda::analytics {

// Reports every player message as one video action with the video's context data. No duplicate filter:
// every message counts.
class PlayerTrackingService final : public BaseTrackingService {
public:
    PlayerTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                          std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                          std::shared_ptr<shell::IInternetConnectionService> internetConnectionService,
                          std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                          std::shared_ptr<InternalCampaignService> internalCampaignService,
                          std::shared_ptr<data::ISignInService> signInService,
                          std::shared_ptr<data::IDateTimeService> dateTimeService,
                          TrackingEnvironment environment = {});

    void TrackAction(const playback::PlayerBaseMessage& message, PlayerContextDataAction action,
                     std::shared_ptr<PlayerContextData> record = nullptr);

    // The session id reported with every action; empty until the first new session.
    const QString& VideoSessionId() const { return videoSessionId; }

private:
    void RegisterMessages();
    void AddVideoGlobalData(const playback::PlayerBaseMessage& message, PlayerContextData& record) const;
    QString VideoType(const playback::PlayerBaseMessage& message) const;
    void AddGuidanceOverlay(const playback::PlayerBaseMessage& message, bool displayed,
                            PlayerContextData& record) const;
    void TrackAttempt(const playback::PlayerBaseMessage& message, const QString& analyticsMetadata,
                      PlayerContextDataAction action);
    void TrackResume(const playback::PlayerBaseMessage& message, data::TimeSpan position,
                     bool guidanceDisplayed, const QList<PlayerContextDataAction>& extraActions,
                     PlayerContextDataAction action);
    void TrackRecentTimeWatched(const playback::PlayerBaseMessage& message, data::TimeSpan recentTimeWatched,
                                PlayerContextDataAction action);

    void PlayerAttemptPlayMessageHandler(const playback::PlayerAttemptPlayMessage& message);
    void PlayerAttemptToResumeNewMessageHandler(const playback::PlayerAttemptToResumeNewMessage& message);
    void PlayerPlayMessageHandler(const playback::PlayerPlayMessage& message);
    void PlayerResumeNewMessageHandler(const playback::PlayerResumeNewMessage& message);
    void PlayerResumePreviousMessageHandler(const playback::PlayerResumePreviousMessage& message);
    void PlayerAbandonMessageHandler(const playback::PlayerAbandonMessage& message);
    void PlayerCompletedMessageHandler(const playback::PlayerCompletedMessage& message);
    void PlayerErrorMessageHandler(const playback::PlayerErrorMessage& message);
    void PlayerAgeRestrictionPromptMessageHandler(const playback::PlayerAgeRestrictionPromptMessage& message);
    void PlayerAgeRestrictionResponseMessageHandler(
        const playback::PlayerAgeRestrictionResponseMessage& message);
    void PlayerSignInPromptMessageHandler(const playback::PlayerSignInPromptMessage& message);
    void PlayerSignInResponseMessageHandler(const playback::PlayerSignInResponseMessage& message);
    void PlayerWatchNextMessageHandler(const playback::PlayerWatchNextMessage& message);
    void PlayerMilestone25MessageHandler(const playback::PlayerMilestone25Message& message);
    void PlayerMilestone50MessageHandler(const playback::PlayerMilestone50Message& message);
    void PlayerMilestone75MessageHandler(const playback::PlayerMilestone75Message& message);
    void PlayerPlayheadMovedMessageHandler(const playback::PlayerPlayheadMovedMessage& message);
    void PlayerPauseMessageHandler(const playback::PlayerPauseMessage& message);
    void PlayerResumedAfterPauseMessageHandler(const playback::PlayerResumedAfterPauseMessage& message);
    void PlayerNewSessionMessageHandler(const playback::PlayerNewSessionMessage& message);
    void PlayerGeoBlockingErrorMessageHandler(const playback::PlayerGeoBlockingErrorMessage& message);
    void PlayerAdvertErrorMessageHandler(const playback::PlayerAdvertErrorMessage& message);

    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService;
    std::shared_ptr<InternalCampaignService> internalCampaignService;
    std::shared_ptr<data::IDateTimeService> dateTimeService;
    QString videoSessionId = QStringLiteral("");
    QRandomGenerator random = QRandomGenerator::securelySeeded();
};

}  // namespace rewinda::analytics
