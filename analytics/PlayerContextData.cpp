/*
 * Supplies the texts of a player report: one key for each action and one key for each field of the
 * record. PlayerTrackingService fills a record, appends the actions that apply, and asks for the
 * dictionary once everything is in place. The dictionary is built anew from the current fields on
 * each call, so values set afterwards do not reach one already handed out.
 */
#include "analytics/PlayerContextData.h"

namespace rewinda::analytics {

// The same text serves twice: TrackAction sends it as the name of the report, and ToDictionary
// hands this function to AddActionKeys for the actions in the list. Changing a literal therefore
// changes both places together. With no default label, a compiler that checks enum switches can
// point at an action added without a key.
QString PlayerContextData::PlayerContextDataActionToKey(PlayerContextDataAction action) {
    switch (action) {
        case PlayerContextDataAction::VideoMilestone25:
            return QStringLiteral("tavio.action.video_milestone_25");
        case PlayerContextDataAction::VideoMilestone50:
            return QStringLiteral("tavio.action.video_milestone_50");
        case PlayerContextDataAction::VideoMilestone75:
            return QStringLiteral("tavio.action.video_milestone_75");
        case PlayerContextDataAction::VideoStop:
            return QStringLiteral("tavio.action.video_stop");
        case PlayerContextDataAction::VideoAbandon:
            return QStringLiteral("tavio.action.video_abandon");
        case PlayerContextDataAction::VideoPause:
            return QStringLiteral("tavio.action.video_pause");
        case PlayerContextDataAction::VideoResumeAfterPause:
            return QStringLiteral("tavio.action.video_resume_after_pause");
        case PlayerContextDataAction::VideoAttemptToResumeNewRewinda:
            return QStringLiteral("tavio.action.video_attempt_to_resume_new_rewinda");
        case PlayerContextDataAction::VideoResumeNew:
            return QStringLiteral("tavio.action.video_resume_new");
        case PlayerContextDataAction::VideoResumePrevious:
            return QStringLiteral("tavio.action.video_resume_previous");
        case PlayerContextDataAction::VideoPlayheadMoved:
            return QStringLiteral("tavio.action.video_playhead_moved");
        case PlayerContextDataAction::VideoInteraction:
            return QStringLiteral("tavio.action.video_interaction");
        case PlayerContextDataAction::VideoAttemptToPlayRewinda:
            return QStringLiteral("tavio.action.video_attempt_to_play_rewinda");
        case PlayerContextDataAction::VideoAttemptToPlayEveryting:
            return QStringLiteral("tavio.action.video_attempt_to_play_everything");
        case PlayerContextDataAction::VideoViewsRewinda:
            return QStringLiteral("tavio.action.video_views_rewinda");
        case PlayerContextDataAction::VideoViewsEveryting:
            return QStringLiteral("tavio.action.video_views_everything");
        case PlayerContextDataAction::VideoFatalError:
            return QStringLiteral("tavio.action.video_error_fatal");
        // The key is worded differently from the enumerator; the tracking service picks this value
        // for errors that do not end playback as fatal.
        case PlayerContextDataAction::VideoFatalNonError:
            return QStringLiteral("tavio.action.video_error_non_fatal");
        case PlayerContextDataAction::VideoGeoBlockError:
            return QStringLiteral("tavio.action.video_error_geo");
        // This key ends in "_rewinda" though the enumerator does not, in the manner of the attempt
        // and view actions, which also come as a pair of "_rewinda" and "_everything".
        case PlayerContextDataAction::VideoCompletion:
            return QStringLiteral("tavio.action.video_completion_rewinda");
        case PlayerContextDataAction::VideoCompletionEverything:
            return QStringLiteral("tavio.action.video_completion_everything");
        case PlayerContextDataAction::VideoCompletionCreditFlag:
            return QStringLiteral("tavio.action.video_completion_credit_flag");
        case PlayerContextDataAction::VideoCompletionFixedMilestone:
            return QStringLiteral("tavio.action.video_completion_fixed_milestone");
        case PlayerContextDataAction::SuccessfulSignIn:
            return QStringLiteral("tavio.action.successful_sign_in");
        case PlayerContextDataAction::GeneralInteraction:
            return QStringLiteral("tavio.action.general_interaction");
    }
    // Reached by a number cast to the enumeration that matches no enumerator.
    return {};
}

// Lays the video fields over the base class entries. A new text field needs its macro line in the
// header and a line here, or it can be set but will not be reported.
ContextDictionary PlayerContextData::ToDictionary() const {
    auto dictionary = ContextData::ToDictionary();
    // This key lacks the "tavio." prefix because "&&" is how the Adobe mobile library addresses
    // one of its built-in variables, here the products string. TrackAction composes the value from
    // video type, contract number and episode number.
    AddIfPresent(dictionary, QStringLiteral("&&products"), Products());
    AddIfPresent(dictionary, QStringLiteral("tavio.main_app_section"), MainAppSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.programme_brand"), ProgrammeBrand());
    // Not necessarily a number: the tracking service writes a day count for catch-up videos and a
    // word, such as "archive", for the others.
    AddIfPresent(dictionary, QStringLiteral("tavio.days_since_broadcast"), DaysSinceBroadcast());
    AddIfPresent(dictionary, QStringLiteral("tavio.content_type"), ContentType());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_type"), VideoType());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_title"), VideoTitle());
    AddIfPresent(dictionary, QStringLiteral("tavio.contract_number"), ContractNumber());
    AddIfPresent(dictionary, QStringLiteral("tavio.episode_number"), EpisodeNumber());
    AddIfPresent(dictionary, QStringLiteral("tavio.series_number"), SeriesNumber());
    AddIfPresent(dictionary, QStringLiteral("tavio.online_offline"), OnlineOffline());
    // Some keys are not the field name in snake case, so search for the literal when tracing a
    // reported value: StreamedDownloaded goes out as "streamed_or_downloaded", ProgrammeType as
    // "qz_programme_type" and VideoAgeRestriction as "video_age_restriction_details".
    AddIfPresent(dictionary, QStringLiteral("tavio.streamed_or_downloaded"), StreamedDownloaded());
    AddIfPresent(dictionary, QStringLiteral("tavio.connection_type"), ConnectionType());
    AddIfPresent(dictionary, QStringLiteral("tavio.mobile_provider"), MobileProvider());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_player"), VideoPlayer());
    AddIfPresent(dictionary, QStringLiteral("tavio.audio_description"), AudioDescription());
    AddIfPresent(dictionary, QStringLiteral("tavio.programme_metadata"), ProgrammeMetadata());
    AddIfPresent(dictionary, QStringLiteral("tavio.app_state"), AppState());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_session_id"), VideoSessionId());
    AddIfPresent(dictionary, QStringLiteral("tavio.qz_programme_type"), ProgrammeType());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_interaction_type"), VideoInteractionType());
    // The fields whose keys end in "_mins" hold whole minutes that the tracking service has
    // already rounded, up or down depending on the field and the event.
    AddIfPresent(dictionary, QStringLiteral("tavio.video_time_available_mins"), VideoTimeAvailableMins());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_elapsed_time_mins"), VideoElapsedTimeMins());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_duration_content_watched_mins"),
                 VideoDurationContentWatchedMins());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_total_mins_watched"), VideoTotalMinsWatched());
    // Unlike the minute fields around it, this one is filled with whole seconds, and its key drops
    // the "video_" part.
    AddIfPresent(dictionary, QStringLiteral("tavio.total_time_watched"), VideoTotalTimeWatched());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_age_restriction_details"), VideoAgeRestriction());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_error_message"), VideoErrorMessage());
    AddIfPresent(dictionary, QStringLiteral("tavio.error_code"), ErrorCode());
    AddIfPresent(dictionary, QStringLiteral("tavio.error_category"), ErrorCategory());
    AddIfPresent(dictionary, QStringLiteral("tavio.developer_error_category"), DeveloperErrorCategory());
    AddIfPresent(dictionary, QStringLiteral("tavio.general_interaction_type"), GeneralInteractionType());
    AddIfPresent(dictionary, QStringLiteral("tavio.key_dmf_actions"), KeyDmfActions());
    // Actions are a list, so one report can carry several of them. A completed video, for example,
    // lists VideoCompletionEverything, GeneralInteraction, one of the two completion kinds and
    // VideoCompletion. The list must be complete before this call, which is why TrackAction
    // appends its main action first and builds the dictionary after.
    AddActionKeys(dictionary, _actions, &PlayerContextDataActionToKey);
    return dictionary;
}

}  // namespace rewinda::analytics
