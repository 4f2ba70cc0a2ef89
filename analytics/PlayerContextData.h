/*
 * Declares the record behind one player report: optional texts plus a list of actions. The
 * tracking service sets the texts that an event knows and appends the actions it counts as;
 * ToDictionary then turns both into the reported keys and values.
 */
#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// What is sent for an action comes from PlayerContextDataActionToKey, not from the number or the
// enumerator's name. A new action needs a case there.
enum class PlayerContextDataAction {
    VideoMilestone25 = 0,
    VideoMilestone50 = 1,
    VideoMilestone75 = 2,
    VideoStop = 3,
    VideoAbandon = 4,
    VideoPause = 5,
    VideoResumeAfterPause = 6,
    VideoAttemptToResumeNewRewinda = 7,
    VideoResumeNew = 8,
    VideoResumePrevious = 9,
    VideoPlayheadMoved = 10,
    VideoInteraction = 11,
    VideoAttemptToPlayRewinda = 12,
    VideoAttemptToPlayEveryting = 13,
    VideoViewsRewinda = 14,
    VideoViewsEveryting = 15,
    VideoFatalError = 16,
    VideoFatalNonError = 17,
    VideoGeoBlockError = 18,
    VideoCompletion = 19,
    VideoCompletionEverything = 20,
    VideoCompletionCreditFlag = 21,
    VideoCompletionFixedMilestone = 22,
    SuccessfulSignIn = 23,
    GeneralInteraction = 24,
};

// The video values of a player report.
class PlayerContextData : public ContextData {
public:
    // The action's key; null for a value without one.
    static QString PlayerContextDataActionToKey(PlayerContextDataAction action);

    // Reads the fields and the action list without changing them, so it can be called again after
    // more values are set.
    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(MainAppSection);
    REWINDA_CONTEXT_TEXT(ProgrammeBrand);
    REWINDA_CONTEXT_TEXT(DaysSinceBroadcast);
    REWINDA_CONTEXT_TEXT(ContentType);
    REWINDA_CONTEXT_TEXT(VideoTitle);
    REWINDA_CONTEXT_TEXT(VideoType);
    REWINDA_CONTEXT_TEXT(ContractNumber);
    REWINDA_CONTEXT_TEXT(EpisodeNumber);
    REWINDA_CONTEXT_TEXT(SeriesNumber);
    REWINDA_CONTEXT_TEXT(OnlineOffline);
    REWINDA_CONTEXT_TEXT(StreamedDownloaded);
    REWINDA_CONTEXT_TEXT(ConnectionType);
    REWINDA_CONTEXT_TEXT(MobileProvider);
    REWINDA_CONTEXT_TEXT(VideoPlayer);
    REWINDA_CONTEXT_TEXT(AudioDescription);
    REWINDA_CONTEXT_TEXT(ProgrammeMetadata);
    REWINDA_CONTEXT_TEXT(AppState);
    REWINDA_CONTEXT_TEXT(VideoSessionId);
    REWINDA_CONTEXT_TEXT(ProgrammeType);
    REWINDA_CONTEXT_TEXT(VideoInteractionType);
    REWINDA_CONTEXT_TEXT(VideoTimeAvailableMins);
    REWINDA_CONTEXT_TEXT(VideoElapsedTimeMins);
    REWINDA_CONTEXT_TEXT(VideoTotalMinsWatched);
    // Whole seconds, while the fields ending in Mins hold whole minutes.
    REWINDA_CONTEXT_TEXT(VideoTotalTimeWatched);
    REWINDA_CONTEXT_TEXT(VideoDurationContentWatchedMins);
    REWINDA_CONTEXT_TEXT(VideoAgeRestriction);
    REWINDA_CONTEXT_TEXT(VideoErrorMessage);
    REWINDA_CONTEXT_TEXT(ErrorCode);
    REWINDA_CONTEXT_TEXT(ErrorCategory);
    REWINDA_CONTEXT_TEXT(DeveloperErrorCategory);
    REWINDA_CONTEXT_TEXT(GeneralInteractionType);
    REWINDA_CONTEXT_TEXT(KeyDmfActions);
    // Composed from VideoType, ContractNumber and EpisodeNumber, so those three must be set first.
    REWINDA_CONTEXT_TEXT(Products);

public:
    // Gives the list itself, so callers append to it in place; an action appended twice is listed
    // twice.
    QList<PlayerContextDataAction>& Actions() { return _actions; }
    const QList<PlayerContextDataAction>& Actions() const { return _actions; }

private:
    // Starts empty; TrackAction appends the report's main action last, after the extra ones that a
    // handler adds.
    QList<PlayerContextDataAction> _actions;
};

}  // namespace rewinda::analytics
