/*
 * Turns player messages into action reports about the video being played. A handler puts the
 * values of its event into a fresh record, often through a helper shared by similar events, and
 * TrackAction adds the values common to player reports, composes the products text and sends the
 * record under its main action. The session id is the state carried between messages: a
 * new-session message replaces it and later reports repeat it. A message without an episode throws
 * before anything is sent.
 */
#include "analytics/PlayerTrackingService.h"

#include <QMetaEnum>
#include <QRegularExpression>

#include <cmath>

#include "analytics/DataRulesHelper.h"
#include "analytics/InternalCampaignHelper.h"
#include "data/cms/AssetInformation.h"

namespace rewinda::analytics {

using Action = PlayerContextDataAction;
using shell::PlayerBaseMessage;

namespace {

// With the filter off, repeated messages of one type, such as two pauses in quick succession, are
// each reported.
constexpr bool kDuplicateFilter = false;
// These four texts are both reported as the video type and compared in AddVideoGlobalData to
// choose the days-since-broadcast value, so the two uses must share the constants.
const QString kOriginal = QStringLiteral("original");
const QString kPremiere = QStringLiteral("premiere");
const QString kArchive = QStringLiteral("archive");
const QString kCatchup = QStringLiteral("catchup");

// Callers round first, because the cast just drops decimals. The integer step also keeps large
// values readable: QString::number on the double 1234567 would give "1.23457e+06". The value must
// fit a qint64.
QString WholeNumber(double value) {
    return QString::number(static_cast<qint64>(value));
}
// A started minute counts as a whole one: 61 seconds gives "2", exactly 60 gives "1", and zero
// stays "0".
QString MinutesRoundedUp(data::TimeSpan span) {
    return WholeNumber(std::ceil(span.TotalMinutes()));
}
// Counts finished minutes: 119 seconds gives "1".
QString MinutesRoundedDown(data::TimeSpan span) {
    return WholeNumber(std::floor(span.TotalMinutes()));
}
// std::round takes halves away from zero.
QString Seconds(data::TimeSpan span) {
    // 89.5 seconds gives "90", and 89.4 gives "89".
    return WholeNumber(std::round(span.TotalSeconds()));
}
QString YesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString ConnectionTypeText(shell::ConnectionType type) {
    switch (type) {
        case shell::ConnectionType::Wifi:
            return QStringLiteral("wifi");
        case shell::ConnectionType::Lan:
            return QStringLiteral("lan");
        case shell::ConnectionType::Edge:
            return QStringLiteral("edge");
        case shell::ConnectionType::G3:
            return QStringLiteral("3g");
        case shell::ConnectionType::G4:
            return QStringLiteral("4g");
        // Other shares the final return with any value outside the enumeration, so a report has a
        // connection text in every case.
        case shell::ConnectionType::Other:
            break;
    }
    return QStringLiteral("other");
}

// Guards the access to the episode, which the message may lack. The reference points to what the
// message holds, so it must not outlive the message.
const data::EpisodeModel& EpisodeOf(const PlayerBaseMessage& message) {
    if (!message.Episode()) {
        throw data::InvalidOperationException(QStringLiteral("player message without an episode"));
    }
    return *message.Episode();
}

// Needed where the duration is needed, in the play and resume reports. The other reports also work
// without asset information, as VideoType and AddVideoGlobalData fall back to the episode.
const data::AssetInformation& AssetOf(const PlayerBaseMessage& message) {
    if (!message.AssetInformation()) {
        throw data::InvalidOperationException(QStringLiteral("player message without asset information"));
    }
    return *message.AssetInformation();
}

// The asset's duration in minutes; a missing or unreadable duration drops the report.
double AssetDurationMinutes(const PlayerBaseMessage& message) {
    bool ok = false;
    const double seconds = AssetOf(message).Duration().toDouble(&ok);
    if (!ok) {
        throw data::FormatException(QStringLiteral("the asset duration is not a number"));
    }
    return seconds / 60.0;
}

// Returns the first piece of the text that matches. A null text throws, while a text without a
// match does not. The parameter name in the exception fits the callers, which both pass a
// programme id.
QString FirstMatch(const QString& pattern, const QString& text) {
    if (text.isNull()) {
        throw data::ArgumentNullException(QStringLiteral("programmeId"));
    }
    // This option lets \d match digits of other scripts as well; the leading [1-9] still accepts
    // ASCII digits alone.
    const QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
    const auto match = expression.match(text);
    return match.hasMatch() ? match.captured(0) : QStringLiteral("");
}

// Takes the enumerator's name through Qt's meta-object data, so Afp becomes "afp" and renaming an
// enumerator changes the report. A value without a name yields a null key, and its number is
// reported instead.
QString ProgrammeTypeName(data::ProgrammeTypeEnum type) {
    const char* key = QMetaEnum::fromType<data::ProgrammeTypeEnum>().valueToKey(static_cast<int>(type));
    return key ? QString::fromLatin1(key).toLower() : QString::number(static_cast<int>(type));
}

}  // namespace

PlayerTrackingService::PlayerTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService_,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
    std::shared_ptr<InternalCampaignService> internalCampaignService_,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<data::IDateTimeService> dateTimeService_, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)),
      internetConnectionService(std::move(internetConnectionService_)),
      internalCampaignService(std::move(internalCampaignService_)),
      dateTimeService(std::move(dateTimeService_)) {
    // Runs after the member initialisers, so the services are in place when the first message
    // arrives.
    RegisterMessages();
}

// A player message without a line here reaches no handler. The message type is not named, because
// the handler's parameter already fixes it.
void PlayerTrackingService::RegisterMessages() {
    using Self = PlayerTrackingService;
    Subscribe(&Self::PlayerAttemptPlayMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerAttemptToResumeNewMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerPlayMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerResumeNewMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerResumePreviousMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerAbandonMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerCompletedMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerErrorMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerAgeRestrictionPromptMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerAgeRestrictionResponseMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerSignInPromptMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerSignInResponseMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerWatchNextMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerMilestone25MessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerMilestone50MessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerMilestone75MessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerPlayheadMovedMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerPauseMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerResumedAfterPauseMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerNewSessionMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerGeoBlockingErrorMessageHandler, kDuplicateFilter);
    Subscribe(&Self::PlayerAdvertErrorMessageHandler, kDuplicateFilter);
}

// The common end of the player reports. Handlers fill their own fields and extra actions first;
// this adds the shared values, the products text and the main action, then sends. A record passed
// in is modified, so it should not be used for a second report, which would repeat its actions.
void PlayerTrackingService::TrackAction(const PlayerBaseMessage& message, PlayerContextDataAction action,
                                        std::shared_ptr<PlayerContextData> record) {
    if (!record) {
        record = std::make_shared<PlayerContextData>();
    }
    // Must come before the products text, which reads the video type, contract number and episode
    // number set here.
    AddVideoGlobalData(message, *record);
    // Catch-up video, contract 12345 and episode 1 give ";rewinda:catchup:12345-1". Passing the
    // three texts to one arg call replaces them in a single pass, so a percent sign inside a value
    // is not taken for a placeholder.
    record->SetProducts(QStringLiteral(";rewinda:%1:%2-%3")
                            .arg(record->VideoType(), record->ContractNumber(), record->EpisodeNumber()));
    // The main action has to be in the list before ToDictionary reads it. It is also the name
    // under which the report is sent.
    record->Actions().append(action);
    adobeAnalyticsService->TrackAction(PlayerContextData::PlayerContextDataActionToKey(action),
                                       record->ToDictionary());
}

// The order of the tests decides when several apply: an Afp programme is "original" even if it is
// also a premiere, and a premiere is not looked at for archive or catch-up.
QString PlayerTrackingService::VideoType(const PlayerBaseMessage& message) const {
    const auto& episode = EpisodeOf(message);
    if (episode.ProgrammeType() == data::ProgrammeTypeEnum::Afp) {
        return kOriginal;
    }
    if (episode.IsPremiere()) {
        return kPremiere;
    }
    // Asset information outranks the episode's own request type. Its type is a text compared
    // exactly, so anything other than "ARCHIVE" counts as catch-up.
    if (message.AssetInformation()) {
        return message.AssetInformation()->RequestType() == u"ARCHIVE" ? kArchive : kCatchup;
    }
    return episode.RequestType() == data::RequestType::ARCHIVE ? kArchive : kCatchup;
}

// Fills the values that player reports have in common. It runs after the handler, and the fields
// set here are none of those that handlers fill themselves, such as times, errors and interaction
// types.
void PlayerTrackingService::AddVideoGlobalData(const PlayerBaseMessage& message,
                                               PlayerContextData& record) const {
    AddGlobalData(record);
    record.SetMainAppSection(QStringLiteral("player"));
    record.SetContentType(QStringLiteral("rewinda"));
    record.SetOnlineOffline(QStringLiteral("online"));
    record.SetStreamedDownloaded(QStringLiteral("streamed"));
    record.SetVideoPlayer(QStringLiteral("rewinda_app_player"));
    record.SetAudioDescription(QStringLiteral("audio_description:not_used"));
    record.SetAppState(QStringLiteral("app_state:full_screen"));
    record.SetVideoSessionId(videoSessionId);
    record.SetConnectionType(ConnectionTypeText(
        Require(internetConnectionService, "IInternetConnectionService").GetConnectionType()));

    // Throws when the message has no episode, which ends the report before it is sent.
    const auto& episode = EpisodeOf(message);
    record.SetProgrammeBrand(DataRulesHelper::ApplyTextRules(episode.WebSafeBrandNameString()));
    const QString videoType = VideoType(message);
    record.SetVideoType(videoType);
    // The title falls back from the secondary title to the episode's name and then to the brand
    // name, each step taken when the text before it is null or empty.
    QString title = episode.SecondaryTitle();
    if (title.isEmpty()) {
        title = episode.Name().isEmpty() ? episode.WebSafeBrandNameString() : episode.Name();
    }
    record.SetVideoTitle(DataRulesHelper::ApplyTextRules(title));

    // A day count is reported for catch-up videos; an original gives "original_commission", and
    // premiere and archive repeat the video type.
    if (videoType == kCatchup) {
        // Full points in time are subtracted, not dates. A broadcast 60 hours ago is 2.5 days and
        // gives "2", while 84 hours is 3.5 days and gives "4".
        const auto sinceBroadcast =
            Require(dateTimeService, "IDateTimeService").ServerNow().Subtract(episode.TransmissionDate());
        // std::nearbyint follows the default rounding mode: halves to even.
        record.SetDaysSinceBroadcast(WholeNumber(std::nearbyint(sinceBroadcast.TotalDays())));
    } else if (videoType == kOriginal) {
        record.SetDaysSinceBroadcast(QStringLiteral("original_commission"));
    } else {
        record.SetDaysSinceBroadcast(videoType);
    }

    if (const auto& asset = message.AssetInformation()) {
        record.SetContractNumber(asset->ContractId());
        record.SetEpisodeNumber(asset->ProgrammeNumber());
    } else {
        // Without asset information both numbers are cut from the programme id. From "12345/001"
        // the first pattern takes the leading digits "12345", and the second takes the digits that
        // run to the end, starting at a non-zero one, so "1". An id of digits alone gives the same
        // number for both.
        record.SetContractNumber(FirstMatch(QStringLiteral("^[1-9]\\d*"), episode.ProgrammeId()));
        record.SetEpisodeNumber(FirstMatch(QStringLiteral("[1-9]\\d*$"), episode.ProgrammeId()));
    }
    // Zero stands for a series number that is not known.
    record.SetSeriesNumber(episode.SeriesNumber() == 0 ? QStringLiteral("unknown")
                                                       : QString::number(episode.SeriesNumber()));
    record.SetProgrammeType(QStringLiteral("rewinda:") + ProgrammeTypeName(episode.ProgrammeType()));
}

// Marks a play or resume report that came after a guidance overlay, for example
// "guidance:16:overlay_displayed" for an age rating of 16. It replaces an interaction type already
// in the record and must run before TrackAction, which sends it.
void PlayerTrackingService::AddGuidanceOverlay(const PlayerBaseMessage& message, bool displayed,
                                               PlayerContextData& record) const {
    if (!displayed) {
        return;
    }
    record.SetVideoInteractionType(
        QStringLiteral("guidance:%1:overlay_displayed").arg(EpisodeOf(message).AgeRating()));
    record.Actions().append(Action::VideoInteraction);
}

// Shared by the first-play and resume-as-new attempts, which differ in their main action alone.
// Three extra actions go along with it, so the report lists four.
void PlayerTrackingService::TrackAttempt(const PlayerBaseMessage& message, const QString& analyticsMetadata,
                                         PlayerContextDataAction action) {
    auto record = std::make_shared<PlayerContextData>();
    InternalCampaignHelper::AddInternalCampaignValues(record.get(), internalCampaignService.get());
    // The test is for null, not for empty: a null text gives "rewinda:play:press_play", while
    // other texts are appended to the prefix as they are.
    record->SetVideoInteractionType(analyticsMetadata.isNull()
                                        ? QStringLiteral("rewinda:play:press_play")
                                        : QStringLiteral("rewinda:play:") + analyticsMetadata);
    record->SetGeneralInteractionType(QStringLiteral("watch_next_available:yes"));
    record->Actions() << Action::GeneralInteraction << Action::VideoInteraction
                      << Action::VideoAttemptToPlayEveryting;
    TrackAction(message, action, record);
}

// Shared by both kinds of resume. The message needs asset information with a readable duration,
// since the remaining time is computed from it.
void PlayerTrackingService::TrackResume(const PlayerBaseMessage& message, data::TimeSpan position,
                                        bool guidanceDisplayed,
                                        const QList<PlayerContextDataAction>& extraActions,
                                        PlayerContextDataAction action) {
    auto record = std::make_shared<PlayerContextData>();
    // Elapsed time is rounded down and remaining time up, so the two add up to the length of a
    // video with whole minutes. At 10.5 of 90 minutes, the report says "10" elapsed and "80"
    // available, from 79.5.
    record->SetVideoElapsedTimeMins(MinutesRoundedDown(position));
    record->SetVideoTimeAvailableMins(
        WholeNumber(std::ceil(AssetDurationMinutes(message) - position.TotalMinutes())));
    record->Actions() << extraActions;
    AddGuidanceOverlay(message, guidanceDisplayed, *record);
    TrackAction(message, action, record);
}

// Shared by the milestone, pause and playhead reports, whose one value of their own is the
// recently watched time in seconds.
void PlayerTrackingService::TrackRecentTimeWatched(const PlayerBaseMessage& message,
                                                   data::TimeSpan recentTimeWatched,
                                                   PlayerContextDataAction action) {
    auto record = std::make_shared<PlayerContextData>();
    record->SetVideoTotalTimeWatched(Seconds(recentTimeWatched));
    TrackAction(message, action, record);
}

void PlayerTrackingService::PlayerAttemptPlayMessageHandler(const shell::PlayerAttemptPlayMessage& message) {
    TrackAttempt(message, message.AnalyticsMetadata(), Action::VideoAttemptToPlayRewinda);
}

void PlayerTrackingService::PlayerAttemptToResumeNewMessageHandler(
    const shell::PlayerAttemptToResumeNewMessage& message) {
    TrackAttempt(message, message.AnalyticsMetadata(), Action::VideoAttemptToResumeNewRewinda);
}

void PlayerTrackingService::PlayerPlayMessageHandler(const shell::PlayerPlayMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    // The whole duration is available at the start, rounded up: 5430 seconds is 90.5 minutes and
    // gives "91". A duration that cannot be read throws here, so the view is not reported.
    record->SetVideoTimeAvailableMins(WholeNumber(std::ceil(AssetDurationMinutes(message))));
    record->Actions().append(Action::VideoViewsEveryting);
    AddGuidanceOverlay(message, message.IsGuidanceOverlayDisplayed(), *record);
    TrackAction(message, Action::VideoViewsRewinda, record);
}

void PlayerTrackingService::PlayerResumeNewMessageHandler(const shell::PlayerResumeNewMessage& message) {
    // Both view actions go along, so resuming as new counts as a view as well.
    // PlayerResumePreviousMessageHandler passes no extra actions and so adds no view.
    TrackResume(message, message.VideoPosition(), message.IsGuidanceOverlayDisplayed(),
                {Action::VideoViewsEveryting, Action::VideoViewsRewinda}, Action::VideoResumeNew);
}

void PlayerTrackingService::PlayerResumePreviousMessageHandler(
    const shell::PlayerResumePreviousMessage& message) {
    // A resumed video does not credit the campaign that led to it, but the value is used up.
    if (internalCampaignService) {
        // This comes before the report, so the value is gone even if TrackResume throws over a
        // missing episode or duration.
        internalCampaignService->ReadAndRemoveValue();
    }
    TrackResume(message, message.VideoPosition(), message.IsGuidanceOverlayDisplayed(), {},
                Action::VideoResumePrevious);
}

void PlayerTrackingService::PlayerAbandonMessageHandler(const shell::PlayerAbandonMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    record->SetVideoElapsedTimeMins(MinutesRoundedUp(message.ElapsedTime()));
    record->SetVideoTotalMinsWatched(MinutesRoundedUp(message.TotalContentWatched()));
    record->SetVideoTotalTimeWatched(Seconds(message.RecentTimeWatched()));
    record->SetVideoDurationContentWatchedMins(MinutesRoundedUp(message.DurationContentWatched()));
    TrackAction(message, Action::VideoAbandon, record);
}

void PlayerTrackingService::PlayerCompletedMessageHandler(const shell::PlayerCompletedMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    record->SetVideoTotalMinsWatched(MinutesRoundedUp(message.TotalContentWatched()));
    record->SetVideoTotalTimeWatched(Seconds(message.RecentTimeWatched()));
    record->SetVideoDurationContentWatchedMins(MinutesRoundedUp(message.DurationContentWatched()));
    // Two answers share one field, split by a bar, as in
    // "next_episode_available:yes|credit_squeeze_available:no".
    record->SetGeneralInteractionType(
        QStringLiteral("next_episode_available:%1|credit_squeeze_available:%2")
            .arg(YesNo(message.IsNextEpisodeAvailable()), YesNo(message.IsCreditSqueezeAvailable())));
    // The same flag that is reported as text also picks the completion kind, so the two agree. The
    // parentheses are needed because << binds tighter than the conditional operator.
    record->Actions() << Action::VideoCompletionEverything << Action::GeneralInteraction
                      << (message.IsCreditSqueezeAvailable() ? Action::VideoCompletionCreditFlag
                                                             : Action::VideoCompletionFixedMilestone);
    TrackAction(message, Action::VideoCompletion, record);
}

void PlayerTrackingService::PlayerErrorMessageHandler(const shell::PlayerErrorMessage& message) {
    const QString& errorMessage = message.ErrorMessage();
    // Stays in use when the message is null, empty or made of white space, so the error code has a
    // word in those cases too.
    QString firstWord = QStringLiteral("error");
    if (!errorMessage.trimmed().isEmpty()) {
        // Takes the text up to the first space, or all of it when there is none: "Timeout while
        // loading" gives "Timeout", to which the text rules are then applied.
        const auto blank = errorMessage.indexOf(u' ');
        firstWord = blank < 0 ? errorMessage : errorMessage.left(blank);
    }
    firstWord = DataRulesHelper::ApplyTextRules(firstWord);

    auto record = std::make_shared<PlayerContextData>();
    // The first word serves as both error message and error code. The full text, after the text
    // rules, goes into the developer category below.
    record->SetVideoErrorMessage(QStringLiteral("content:") + firstWord);
    record->SetErrorCode(QStringLiteral("content:") + firstWord);
    record->SetErrorCategory(QStringLiteral("content:content"));
    record->SetDeveloperErrorCategory(QStringLiteral("content:") +
                                      DataRulesHelper::ApplyTextRules(errorMessage));
    // The time is added for fatal errors alone; a non-fatal report leaves the field unset.
    if (message.IsFatal()) {
        record->SetVideoTotalTimeWatched(Seconds(message.RecentTimeWatched()));
    }
    TrackAction(message, message.IsFatal() ? Action::VideoFatalError : Action::VideoFatalNonError, record);
}

void PlayerTrackingService::PlayerAgeRestrictionPromptMessageHandler(
    const shell::PlayerAgeRestrictionPromptMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    // A required PIN makes it a restriction and otherwise it is guidance, so a rating of 16 gives
    // "restriction:16:prompt" or "guidance:16:prompt".
    record->SetVideoAgeRestriction(
        QStringLiteral("%1:%2:prompt")
            .arg(message.IsPinRequired() ? QStringLiteral("restriction") : QStringLiteral("guidance"))
            .arg(EpisodeOf(message).AgeRating()));
    TrackAction(message, Action::VideoInteraction, record);
}

void PlayerTrackingService::PlayerAgeRestrictionResponseMessageHandler(
    const shell::PlayerAgeRestrictionResponseMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    // Starts with the same two parts as the prompt, so a prompt and its answer can be matched:
    // "guidance:16:accept" if the video was played, "guidance:16:exit" if not.
    record->SetVideoAgeRestriction(
        QStringLiteral("%1:%2:%3")
            .arg(message.IsPinRequired() ? QStringLiteral("restriction") : QStringLiteral("guidance"))
            .arg(EpisodeOf(message).AgeRating())
            .arg(message.IsVideoPlayed() ? QStringLiteral("accept") : QStringLiteral("exit")));
    TrackAction(message, Action::VideoInteraction, record);
}

void PlayerTrackingService::PlayerSignInPromptMessageHandler(
    const shell::PlayerSignInPromptMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    record->SetVideoInteractionType(QStringLiteral("sign_in:prompt"));
    TrackAction(message, Action::VideoInteraction, record);
}

void PlayerTrackingService::PlayerSignInResponseMessageHandler(
    const shell::PlayerSignInResponseMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    // A sign-in that succeeded is counted as an action of its own; otherwise the report carries
    // just the interaction, with "sign_in:response:back".
    if (message.IsSignedIn()) {
        record->Actions().append(Action::SuccessfulSignIn);
    }
    record->SetVideoInteractionType(QStringLiteral("sign_in:response:") + (message.IsSignedIn()
                                                                               ? QStringLiteral("successful")
                                                                               : QStringLiteral("back")));
    TrackAction(message, Action::VideoInteraction, record);
}

void PlayerTrackingService::PlayerWatchNextMessageHandler(const shell::PlayerWatchNextMessage& message) {
    auto record = std::make_shared<PlayerContextData>();
    record->Actions().append(Action::GeneralInteraction);
    // The parentheses keep the choice to the last part of the text, since + binds tighter than the
    // conditional operator. The result is "rewinda:overlay:credit_squeeze" or
    // "rewinda:overlay:watch_next".
    record->SetVideoInteractionType(
        QStringLiteral("rewinda:overlay:") +
        (message.IsCreditSqueeze() ? QStringLiteral("credit_squeeze") : QStringLiteral("watch_next")));
    record->SetGeneralInteractionType(QStringLiteral("next_episode_available:") +
                                      YesNo(message.IsNextEpisodeAvailable()));
    TrackAction(message, Action::VideoInteraction, record);
}

void PlayerTrackingService::PlayerMilestone25MessageHandler(const shell::PlayerMilestone25Message& message) {
    TrackRecentTimeWatched(message, message.RecentTimeWatched(), Action::VideoMilestone25);
}

void PlayerTrackingService::PlayerMilestone50MessageHandler(const shell::PlayerMilestone50Message& message) {
    TrackRecentTimeWatched(message, message.RecentTimeWatched(), Action::VideoMilestone50);
}

void PlayerTrackingService::PlayerMilestone75MessageHandler(const shell::PlayerMilestone75Message& message) {
    TrackRecentTimeWatched(message, message.RecentTimeWatched(), Action::VideoMilestone75);
}

void PlayerTrackingService::PlayerPlayheadMovedMessageHandler(
    const shell::PlayerPlayheadMovedMessage& message) {
    TrackRecentTimeWatched(message, message.RecentTimeWatched(), Action::VideoPlayheadMoved);
}

void PlayerTrackingService::PlayerPauseMessageHandler(const shell::PlayerPauseMessage& message) {
    TrackRecentTimeWatched(message, message.RecentTimeWatched(), Action::VideoPause);
}

void PlayerTrackingService::PlayerResumedAfterPauseMessageHandler(
    const shell::PlayerResumedAfterPauseMessage& message) {
    // With no record passed, TrackAction creates one, so this report holds the shared values and
    // its one action.
    TrackAction(message, Action::VideoResumeAfterPause);
}

// Sends no report itself. It has to arrive before the messages of the session it opens, because
// reports copy whichever id is current when they are made.
void PlayerTrackingService::PlayerNewSessionMessageHandler(const shell::PlayerNewSessionMessage&) {
    // The upper bound is exclusive, so ids run from 0 to 2147483646. They are drawn at random and
    // not checked against earlier ones.
    videoSessionId = QString::number(random.bounded(2147483647));
}

void PlayerTrackingService::PlayerGeoBlockingErrorMessageHandler(
    const shell::PlayerGeoBlockingErrorMessage&) {}

void PlayerTrackingService::PlayerAdvertErrorMessageHandler(const shell::PlayerAdvertErrorMessage&) {}

}  // namespace rewinda::analytics
