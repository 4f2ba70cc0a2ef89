#pragma once

#include <QString>

#include <memory>

#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/EpisodeModel.h"
#include "shell/messages/MessageField.h"

namespace rewinda::data {
class AssetInformation;
}

// What happens during a playback session, for analytics. Each is sent as its own type; a recent time
// watched is the viewing time since the previous message that carried one.
namespace rewinda::shell {

// The episode and asset information of the session; the player view model fills both in each message.
class PlayerBaseMessage {
public:
    virtual ~PlayerBaseMessage() = default;

    REWINDA_MESSAGE_FIELD(std::shared_ptr<data::EpisodeModel>, Episode);
    REWINDA_MESSAGE_FIELD(std::shared_ptr<const data::AssetInformation>, AssetInformation);
};

// The asset information of a new session arrived.
class PlayerNewSessionMessage {};

// The player page is being left.
class PlayerNavigatedFromMessage {};

class PlayerAttemptPlayMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(QString, AnalyticsMetadata);
};

class PlayerAttemptToResumeNewMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(QString, AnalyticsMetadata);
};

class PlayerPlayMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(bool, IsGuidanceOverlayDisplayed);
};

class PlayerResumeNewMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(data::TimeSpan, VideoPosition);
    REWINDA_MESSAGE_FIELD(bool, IsGuidanceOverlayDisplayed);
};

class PlayerResumePreviousMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(data::TimeSpan, VideoPosition);
    REWINDA_MESSAGE_FIELD(bool, IsGuidanceOverlayDisplayed);
};

class PlayerPauseMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
};

class PlayerResumedAfterPauseMessage : public PlayerBaseMessage {};

class PlayerPlayheadMovedMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
};

// The base of the three milestone messages; never sent itself.
class PlayerMilestoneMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
};

class PlayerMilestone25Message : public PlayerMilestoneMessage {};
class PlayerMilestone50Message : public PlayerMilestoneMessage {};
class PlayerMilestone75Message : public PlayerMilestoneMessage {};

class PlayerCompletedMessage : public PlayerBaseMessage {
    // The position less the position playback started or resumed from.
    REWINDA_MESSAGE_FIELD(data::TimeSpan, DurationContentWatched);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, TotalContentWatched);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
    REWINDA_MESSAGE_FIELD(bool, IsNextEpisodeAvailable);
    REWINDA_MESSAGE_FIELD(bool, IsCreditSqueezeAvailable);
};

class PlayerWatchNextMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(bool, IsNextEpisodeAvailable);
    REWINDA_MESSAGE_FIELD(bool, IsCreditSqueeze);
};

class PlayerAbandonMessage : public PlayerBaseMessage {
    // The player's position when the page was left.
    REWINDA_MESSAGE_FIELD(data::TimeSpan, ElapsedTime);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, DurationContentWatched);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, TotalContentWatched);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
};

class PlayerErrorMessage : public PlayerBaseMessage {
    // The platform's error text.
    REWINDA_MESSAGE_FIELD(QString, ErrorMessage);
    REWINDA_MESSAGE_FIELD(bool, IsFatal);
    REWINDA_MESSAGE_FIELD(data::TimeSpan, RecentTimeWatched);
};

class PlayerAgeRestrictionPromptMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(bool, IsPinRequired);
};

class PlayerAgeRestrictionResponseMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(bool, IsVideoPlayed);
    REWINDA_MESSAGE_FIELD(bool, IsPinRequired);
};

class PlayerSignInPromptMessage : public PlayerBaseMessage {};

class PlayerSignInResponseMessage : public PlayerBaseMessage {
    REWINDA_MESSAGE_FIELD(bool, IsSignedIn);
};

// Declared for analytics; nothing sends them.
class PlayerAdvertErrorMessage : public PlayerBaseMessage {};
class PlayerGeoBlockingErrorMessage : public PlayerBaseMessage {};

}  // namespace rewinda::shell
