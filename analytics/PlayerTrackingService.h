/*
 * Declares a listener that turns player messages into analytics actions. Each handler takes one
 * message type, while the helpers and TrackAction take the base message, which lets a single
 * helper serve several message types. A PlayerContextData record carries the values of one report.
 * The session id lasts from message to message, and the helpers marked const can read it but not
 * replace it.
 */
#pragma once

#include <QRandomGenerator>

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/InternalCampaignService.h"
#include "analytics/PlayerContextData.h"
#include "data/foundation/IDateTimeService.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/services/IInternetConnectionService.h"

namespace rewinda::analytics {

// Reports every player message as one video action with the video's context data. No duplicate filter:
// every message counts.
class PlayerTrackingService final : public BaseTrackingService {
public:
    // The connection, campaign and date services are kept in fields below; the other services have
    // no field in this class. The analytics service comes before the campaign and sign-in services
    // here, whereas the search and sign-in listeners take it after the sign-in service, so an
    // argument list copied from them has the wrong order.
    PlayerTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                          std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                          std::shared_ptr<shell::IInternetConnectionService> internetConnectionService,
                          std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                          std::shared_ptr<InternalCampaignService> internalCampaignService,
                          std::shared_ptr<data::ISignInService> signInService,
                          std::shared_ptr<data::IDateTimeService> dateTimeService,
                          TrackingEnvironment environment = {});

    // Leaving out record passes null, so a caller builds one only when it has values of its own to
    // add. The record is shared and not const, so it can gain values during the call; use a new
    // one for each report.
    void TrackAction(const shell::PlayerBaseMessage& message, PlayerContextDataAction action,
                     std::shared_ptr<PlayerContextData> record = nullptr);

    // The session id reported with every action; empty until the first new session.
    const QString& VideoSessionId() const { return videoSessionId; }

private:
    void RegisterMessages();
    void AddVideoGlobalData(const shell::PlayerBaseMessage& message, PlayerContextData& record) const;
    QString VideoType(const shell::PlayerBaseMessage& message) const;
    // The caller decides whether the overlay counts as displayed. The result goes into record, so
    // call this before the record is turned into a dictionary.
    void AddGuidanceOverlay(const shell::PlayerBaseMessage& message, bool displayed,
                            PlayerContextData& record) const;
    void TrackAttempt(const shell::PlayerBaseMessage& message, const QString& analyticsMetadata,
                      PlayerContextDataAction action);
    // extraActions is separate from action, so one resume can report more than one action; pass an
    // empty list when there is nothing to add.
    void TrackResume(const shell::PlayerBaseMessage& message, data::TimeSpan position, bool guidanceDisplayed,
                     const QList<PlayerContextDataAction>& extraActions, PlayerContextDataAction action);
    // Takes a length of viewing, while TrackResume takes a position in the video. Both are a
    // TimeSpan, so the compiler will not catch a mix-up.
    void TrackRecentTimeWatched(const shell::PlayerBaseMessage& message, data::TimeSpan recentTimeWatched,
                                PlayerContextDataAction action);

    void PlayerAttemptPlayMessageHandler(const shell::PlayerAttemptPlayMessage& message);
    void PlayerAttemptToResumeNewMessageHandler(const shell::PlayerAttemptToResumeNewMessage& message);
    void PlayerPlayMessageHandler(const shell::PlayerPlayMessage& message);
    void PlayerResumeNewMessageHandler(const shell::PlayerResumeNewMessage& message);
    void PlayerResumePreviousMessageHandler(const shell::PlayerResumePreviousMessage& message);
    void PlayerAbandonMessageHandler(const shell::PlayerAbandonMessage& message);
    void PlayerCompletedMessageHandler(const shell::PlayerCompletedMessage& message);
    void PlayerErrorMessageHandler(const shell::PlayerErrorMessage& message);
    void PlayerAgeRestrictionPromptMessageHandler(const shell::PlayerAgeRestrictionPromptMessage& message);
    void PlayerAgeRestrictionResponseMessageHandler(
        const shell::PlayerAgeRestrictionResponseMessage& message);
    void PlayerSignInPromptMessageHandler(const shell::PlayerSignInPromptMessage& message);
    void PlayerSignInResponseMessageHandler(const shell::PlayerSignInResponseMessage& message);
    void PlayerWatchNextMessageHandler(const shell::PlayerWatchNextMessage& message);
    void PlayerMilestone25MessageHandler(const shell::PlayerMilestone25Message& message);
    void PlayerMilestone50MessageHandler(const shell::PlayerMilestone50Message& message);
    void PlayerMilestone75MessageHandler(const shell::PlayerMilestone75Message& message);
    void PlayerPlayheadMovedMessageHandler(const shell::PlayerPlayheadMovedMessage& message);
    void PlayerPauseMessageHandler(const shell::PlayerPauseMessage& message);
    void PlayerResumedAfterPauseMessageHandler(const shell::PlayerResumedAfterPauseMessage& message);
    void PlayerNewSessionMessageHandler(const shell::PlayerNewSessionMessage& message);
    void PlayerGeoBlockingErrorMessageHandler(const shell::PlayerGeoBlockingErrorMessage& message);
    void PlayerAdvertErrorMessageHandler(const shell::PlayerAdvertErrorMessage& message);

    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService;
    // The same object is given to the navigation listener, so both work with one campaign state.
    std::shared_ptr<InternalCampaignService> internalCampaignService;
    std::shared_ptr<data::IDateTimeService> dateTimeService;
    // VideoSessionId() returns a reference to this field, so a caller that needs an id after the
    // next session starts must copy it.
    QString videoSessionId = QStringLiteral("");
    // Seeded from the system's secure source. A default-constructed QRandomGenerator starts from a
    // fixed seed and would repeat the same sequence on every run.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
};

}  // namespace rewinda::analytics
