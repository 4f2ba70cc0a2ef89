/*
 * Checks which reports come out of player messages, and under which names, keys and values. A test
 * shapes the shared episode and asset, wraps them in a message with Message<T>() and passes it to
 * Send. The tracking code answers within that call, so the next line can already read the last
 * recorded report through Value, Data and ActionKeys. Player messages are not filtered as
 * duplicates, so a test may send the same one repeatedly without moving the clock. Most
 * expectations follow from the numbers set in SetUp, so a change there shifts results in many
 * tests.
 */
#include "TrackingFixture.h"

#include "data/cms/AssetInformation.h"
#include "shell/messages/PlayerMessages.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using data::TimeSpan;

// Gives every test one complete episode and one complete asset whose values differ where both
// could supply a number: the programme id ends in 001 while the asset says 7. A report therefore
// shows which of the two it was built from.
class PlayerTrackingServiceTest : public TrackingFixture {
protected:
    // The base SetUp has to run first, because it creates and initializes the service that listens
    // for the messages.
    void SetUp() override {
        TrackingFixture::SetUp();
        episode->SetName(u"Episode 4"_s);
        episode->SetSecondaryTitle(u"The Long Night"_s);
        episode->SetWebSafeBrandNameString(u"the-big-show"_s);
        episode->SetProgrammeId(u"53880-001"_s);
        episode->SetSeriesNumber(2);
        episode->SetAgeRating(16);
        episode->SetProgrammeType(data::ProgrammeTypeEnum::Msu);
        // 2.5 days before the server time
        episode->SetTransmissionDate(dateTime->serverNow.AddHours(-60));
        asset->SetContractId(u"53880"_s);
        asset->SetProgrammeNumber(u"7"_s);
        // The duration is a text in seconds: 2760 / 60 = 46 minutes, the figure behind the
        // available-minutes checks below.
        asset->SetDuration(u"2760"_s);
        asset->SetRequestType(u"CATCHUP"_s);
    }

    // Builds a message of type T around the fixture's own episode and asset. The pointers are
    // shared, so a change made to either object after this call also shows in a message built
    // earlier; several tests rely on that. T cannot be deduced and must be named by the caller.
    template <typename T>
    T Message() {
        T message;
        message.SetEpisode(episode);
        message.SetAssetInformation(asset);
        return message;
    }

    // Reads one value of the last report. Qt treats a null and an empty QString as equal, so
    // comparing with an empty text cannot tell a missing key from an empty one; where that
    // matters, the tests ask Data().Contains as well.
    QString Value(const char16_t* key) const { return Data().Value(QStringView(key)); }

    std::shared_ptr<data::EpisodeModel> episode = std::make_shared<data::EpisodeModel>();
    std::shared_ptr<data::AssetInformation> asset = std::make_shared<data::AssetInformation>();
};

TEST_F(PlayerTrackingServiceTest, AnAttemptToPlayCarriesTheVideoValuesAndFourActionKeys) {
    Send(Message<shell::PlayerAttemptPlayMessage>());

    // ASSERT rather than EXPECT ends the test here if nothing was recorded, since all later checks
    // read the last report.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(component->Last().kind, RecordingAnalytics::Kind::Action);
    EXPECT_EQ(component->Last().name, u"tavio.action.video_attempt_to_play_rewinda"_s);
    // QStringList comparison is ordered, so this fixes the sequence of the action keys as well as
    // their presence.
    EXPECT_EQ(ActionKeys(),
              (QStringList{u"tavio.action.general_interaction"_s, u"tavio.action.video_interaction"_s,
                           u"tavio.action.video_attempt_to_play_everything"_s,
                           u"tavio.action.video_attempt_to_play_rewinda"_s}));
    // With no metadata on the message the last part is press_play; the resume test further down
    // shows metadata taking its place.
    EXPECT_EQ(Value(u"tavio.video_interaction_type"), u"rewinda:play:press_play"_s);
    EXPECT_EQ(Value(u"tavio.general_interaction_type"), u"watch_next_available:yes"_s);
    // Put together from the video type, the contract id and the programme number: catchup, 53880
    // and 7. The 7 comes from the asset; the programme id 53880-001 would have given 1.
    EXPECT_EQ(Value(u"&&products"), u";rewinda:catchup:53880-7"_s);
    EXPECT_EQ(Value(u"tavio.main_app_section"), u"player"_s);
    // Hyphens become underscores: the-big-show turns into the_big_show. The title below is
    // lowercased too, and it is taken from the secondary title, not from the name Episode 4.
    EXPECT_EQ(Value(u"tavio.programme_brand"), u"the_big_show"_s);
    EXPECT_EQ(Value(u"tavio.video_title"), u"the_long_night"_s);
    EXPECT_EQ(Value(u"tavio.video_type"), u"catchup"_s);
    EXPECT_EQ(Value(u"tavio.days_since_broadcast"), u"2"_s);  // 2.5 rounds to even
    EXPECT_EQ(Value(u"tavio.series_number"), u"2"_s);
    EXPECT_EQ(Value(u"tavio.qz_programme_type"), u"rewinda:msu"_s);
    EXPECT_EQ(Value(u"tavio.connection_type"), u"wifi"_s);
    EXPECT_EQ(Value(u"tavio.internal_campaign"), QString());
    EXPECT_EQ(Value(u"tavio.video_session_id"), u""_s);  // present, empty until a session starts
    EXPECT_TRUE(Data().Contains(u"tavio.video_session_id"));
    EXPECT_FALSE(Data().Contains(u"tavio.mobile_provider"));
    // the player's keys follow the global ones, products first
    EXPECT_EQ(Data().Keys().indexOf(u"&&products"_s),
              Data().Keys().indexOf(u"tavio.accessibility_settings"_s) + 1);
}

// The campaign message arrives on its own and its values wait for the next attempt. That attempt
// reports them and clears them, so the same campaign is not counted for a second playback.
TEST_F(PlayerTrackingServiceTest, AttemptsTakeThePendingCampaignAndTheMetadata) {
    shell::InternalCampaignValueMessage campaign;
    campaign.SetInternalCampaignValue(u"watch_next_p1"_s);
    campaign.SetExtraInternalCampaignValue(u"extra"_s);
    Send(campaign);
    auto resume = Message<shell::PlayerAttemptToResumeNewMessage>();
    resume.SetAnalyticsMetadata(u"via_credit_squeeze:autoplay"_s);
    Send(resume);

    EXPECT_EQ(component->Last().name, u"tavio.action.video_attempt_to_resume_new_rewinda"_s);
    // The metadata is appended as it stands, including its own colon, after rewinda:play:.
    EXPECT_EQ(Value(u"tavio.video_interaction_type"), u"rewinda:play:via_credit_squeeze:autoplay"_s);
    EXPECT_EQ(Value(u"tavio.internal_campaign"), u"watch_next_p1"_s);
    EXPECT_EQ(Value(u"tavio.extra_internal_campaign"), u"extra"_s);

    Send(Message<shell::PlayerAttemptPlayMessage>());  // the value was used up
    EXPECT_FALSE(Data().Contains(u"tavio.internal_campaign"));
}

// Resuming at the old position clears the waiting campaign but leaves it out of the report.
TEST_F(PlayerTrackingServiceTest, ResumingFromThePreviousPositionUsesUpTheCampaignWithoutReportingIt) {
    shell::InternalCampaignValueMessage campaign;
    campaign.SetInternalCampaignValue(u"home_p2"_s);
    Send(campaign);
    auto resume = Message<shell::PlayerResumePreviousMessage>();
    resume.SetVideoPosition(TimeSpan(0, 10, 30));
    Send(resume);
    EXPECT_EQ(component->Last().name, u"tavio.action.video_resume_previous"_s);
    EXPECT_FALSE(Data().Contains(u"tavio.internal_campaign"));

    // The second attempt is what proves the clearing. Without it, a campaign that was merely left
    // out and still waiting would pass the check above.
    Send(Message<shell::PlayerAttemptPlayMessage>());
    EXPECT_FALSE(Data().Contains(u"tavio.internal_campaign"));
}

// At 10:30 of a 46 minute asset, 630 of 2760 seconds have gone and 2130 remain. That is 10.5 and
// 35.5 minutes, reported as 10 and 36, which fits rounding halves to the even number.
TEST_F(PlayerTrackingServiceTest, ResumingReportsElapsedAndAvailableMinutes) {
    auto resume = Message<shell::PlayerResumeNewMessage>();
    resume.SetVideoPosition(TimeSpan(0, 10, 30));
    resume.SetIsGuidanceOverlayDisplayed(true);
    Send(resume);
    EXPECT_EQ(component->Last().name, u"tavio.action.video_resume_new"_s);
    EXPECT_EQ(Value(u"tavio.video_elapsed_time_mins"), u"10"_s);
    EXPECT_EQ(Value(u"tavio.video_time_available_mins"), u"36"_s);
    // The 16 is the episode's age rating from SetUp; the overlay flag on the message supplies the
    // rest.
    EXPECT_EQ(Value(u"tavio.video_interaction_type"), u"guidance:16:overlay_displayed"_s);
    EXPECT_EQ(ActionKeys(),
              (QStringList{u"tavio.action.video_views_everything"_s, u"tavio.action.video_views_rewinda"_s,
                           u"tavio.action.video_interaction"_s, u"tavio.action.video_resume_new"_s}));
}

// Play and resume reports state the minutes available, so they are dropped when the duration is
// not a number or there is no asset. Other player messages, such as pause, are still reported
// without an asset.
TEST_F(PlayerTrackingServiceTest, PlayAndResumeNeedAReadableAssetDuration) {
    auto play = Message<shell::PlayerPlayMessage>();
    Send(play);
    EXPECT_EQ(Value(u"tavio.video_time_available_mins"), u"46"_s);
    EXPECT_EQ(ActionKeys(),
              (QStringList{u"tavio.action.video_views_everything"_s, u"tavio.action.video_views_rewinda"_s}));

    // Empties the recorder so that the final check sees only what the next three sends produce.
    component->Clear();
    // The play message above holds this same asset, so it need not be rebuilt to carry the
    // unreadable duration.
    asset->SetDuration(u"forty"_s);
    Send(play);
    play.SetAssetInformation(nullptr);
    Send(play);
    auto resume = Message<shell::PlayerResumeNewMessage>();
    resume.SetAssetInformation(nullptr);
    Send(resume);
    EXPECT_TRUE(Calls().empty());
}

// Two rules meet in one report. Recent time is in seconds and rounds halves up: 12.5 gives 13 and
// 12.4 gives 12. The minute values round up to the next whole minute: 20:01 gives 21, 59 seconds
// give 1, and exactly 5:00 stays 5.
TEST_F(PlayerTrackingServiceTest, TimesAreRoundedAsEachValueRequires) {
    struct Case {
        double recentSeconds;
        const char16_t* totalTimeWatched;
    };
    for (const auto& c : {Case{12.5, u"13"}, Case{12.4, u"12"}, Case{0, u"0"}}) {
        auto abandon = Message<shell::PlayerAbandonMessage>();
        abandon.SetRecentTimeWatched(TimeSpan::FromSeconds(c.recentSeconds));
        abandon.SetElapsedTime(TimeSpan(0, 20, 1));
        abandon.SetTotalContentWatched(TimeSpan(0, 5, 0));
        abandon.SetDurationContentWatched(TimeSpan::FromSeconds(59));
        Send(abandon);
        EXPECT_EQ(component->Last().name, u"tavio.action.video_abandon"_s);
        EXPECT_EQ(Value(u"tavio.total_time_watched"), QString::fromUtf16(c.totalTimeWatched));
        EXPECT_EQ(Value(u"tavio.video_elapsed_time_mins"), u"21"_s);
        EXPECT_EQ(Value(u"tavio.video_total_mins_watched"), u"5"_s);
        EXPECT_EQ(Value(u"tavio.video_duration_content_watched_mins"), u"1"_s);
    }
}

// Both answers are always written out, next episode first, with no for a flag that was not set.
// The action keys vary with the flags: the credit flag key appears in the first report, the fixed
// milestone key in the second.
TEST_F(PlayerTrackingServiceTest, CompletionNamesTheCreditSqueezeAndNextEpisode) {
    auto completed = Message<shell::PlayerCompletedMessage>();
    completed.SetIsCreditSqueezeAvailable(true);
    Send(completed);
    EXPECT_EQ(component->Last().name, u"tavio.action.video_completion_rewinda"_s);
    EXPECT_EQ(Value(u"tavio.general_interaction_type"),
              u"next_episode_available:no|credit_squeeze_available:yes"_s);
    EXPECT_EQ(ActionKeys(), (QStringList{u"tavio.action.video_completion_everything"_s,
                                         u"tavio.action.general_interaction"_s,
                                         u"tavio.action.video_completion_credit_flag"_s,
                                         u"tavio.action.video_completion_rewinda"_s}));

    // Reuses the message with both flags turned round, so the two halves of the text are each seen
    // as yes and as no.
    completed.SetIsCreditSqueezeAvailable(false);
    completed.SetIsNextEpisodeAvailable(true);
    Send(completed);
    EXPECT_EQ(Value(u"tavio.general_interaction_type"),
              u"next_episode_available:yes|credit_squeeze_available:no"_s);
    EXPECT_TRUE(ActionKeys().contains(u"tavio.action.video_completion_fixed_milestone"_s));
}

// The code is the first word of the text, the developer category the whole text, both lowercased
// and prefixed with content:. Spaces become underscores, so Network timeout occurred gives network
// and network_timeout_occurred. An underscore does not end a word, so MEDIA_ERR_DECODE stays whole
// in both.
TEST_F(PlayerTrackingServiceTest, ErrorsReportTheFirstWordAndTheWholeText) {
    struct Case {
        QString message;
        bool fatal;
        QString action;
        QString code;
        QString developer;
    };
    const Case cases[] = {
        {u"Network timeout occurred"_s, false, u"tavio.action.video_error_non_fatal"_s, u"content:network"_s,
         u"content:network_timeout_occurred"_s},
        {u"MEDIA_ERR_DECODE"_s, true, u"tavio.action.video_error_fatal"_s, u"content:media_err_decode"_s,
         u"content:media_err_decode"_s},
        {u"   "_s, false, u"tavio.action.video_error_non_fatal"_s, u"content:error"_s, u"content:"_s},
        {QString(), true, u"tavio.action.video_error_fatal"_s, u"content:error"_s, u"content:"_s},
    };
    for (const auto& c : cases) {
        auto error = Message<shell::PlayerErrorMessage>();
        error.SetErrorMessage(c.message);
        error.SetIsFatal(c.fatal);
        error.SetRecentTimeWatched(TimeSpan::FromSeconds(3));
        Send(error);
        // The streamed text names the failing row, as the loop would otherwise not show which case
        // it was in.
        EXPECT_EQ(component->Last().name, c.action) << c.message.toStdString();
        EXPECT_EQ(Value(u"tavio.error_code"), c.code);
        EXPECT_EQ(Value(u"tavio.video_error_message"), c.code);
        EXPECT_EQ(Value(u"tavio.error_category"), u"content:content"_s);
        EXPECT_EQ(Value(u"tavio.developer_error_category"), c.developer);
        // The watched time is set on every message here but reported only for fatal errors.
        EXPECT_EQ(Data().Contains(u"tavio.total_time_watched"), c.fatal);
    }
}

// Each of these messages is reported under the same action name and differs in one key, which the
// table names along with its value.
TEST_F(PlayerTrackingServiceTest, InteractionsBeforePlaybackAreVideoInteractions) {
    struct Case {
        // Send picks the message type at compile time, so the rows hide it behind a function to
        // let one table hold different types. The lambdas capture by reference; the messages are
        // declared before the table and outlive the loop.
        std::function<void()> send;
        const char16_t* key;
        QString value;
    };
    auto prompt = Message<shell::PlayerAgeRestrictionPromptMessage>();
    prompt.SetIsPinRequired(true);
    auto response = Message<shell::PlayerAgeRestrictionResponseMessage>();
    response.SetIsVideoPlayed(false);
    auto signedIn = Message<shell::PlayerSignInResponseMessage>();
    signedIn.SetIsSignedIn(true);
    auto watchNext = Message<shell::PlayerWatchNextMessage>();
    watchNext.SetIsCreditSqueeze(true);
    const Case cases[] = {
        {[&] { Send(prompt); }, u"tavio.video_age_restriction_details", u"restriction:16:prompt"_s},
        {[&] { Send(response); }, u"tavio.video_age_restriction_details", u"guidance:16:exit"_s},
        {[&] { Send(Message<shell::PlayerSignInPromptMessage>()); }, u"tavio.video_interaction_type",
         u"sign_in:prompt"_s},
        {[&] { Send(signedIn); }, u"tavio.video_interaction_type", u"sign_in:response:successful"_s},
        {[&] { Send(Message<shell::PlayerSignInResponseMessage>()); }, u"tavio.video_interaction_type",
         u"sign_in:response:back"_s},
        {[&] { Send(watchNext); }, u"tavio.video_interaction_type", u"rewinda:overlay:credit_squeeze"_s},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(component->Last().name, u"tavio.action.video_interaction"_s);
        EXPECT_EQ(Value(c.key), c.value);
    }
    // These two checks read the report of the last row, watch next, so that row has to stay at the
    // end of the table.
    EXPECT_EQ(Value(u"tavio.general_interaction_type"), u"next_episode_available:no"_s);
    EXPECT_EQ(ActionKeys(),
              (QStringList{u"tavio.action.general_interaction"_s, u"tavio.action.video_interaction"_s}));
    // A successful sign-in adds an action key of its own in front, although the report's name
    // stays the video interaction.
    Send(signedIn);
    EXPECT_EQ(ActionKeys(),
              (QStringList{u"tavio.action.successful_sign_in"_s, u"tavio.action.video_interaction"_s}));
}

TEST_F(PlayerTrackingServiceTest, ProgressMessagesCarryTheRecentTimeWatched) {
    struct Case {
        std::function<void(TimeSpan)> send;
        QString action;
    };
    const Case cases[] = {
        {[&](TimeSpan t) {
             auto m = Message<shell::PlayerMilestone25Message>();
             m.SetRecentTimeWatched(t);
             Send(m);
         },
         u"tavio.action.video_milestone_25"_s},
        {[&](TimeSpan t) {
             auto m = Message<shell::PlayerMilestone50Message>();
             m.SetRecentTimeWatched(t);
             Send(m);
         },
         u"tavio.action.video_milestone_50"_s},
        {[&](TimeSpan t) {
             auto m = Message<shell::PlayerMilestone75Message>();
             m.SetRecentTimeWatched(t);
             Send(m);
         },
         u"tavio.action.video_milestone_75"_s},
        {[&](TimeSpan t) {
             auto m = Message<shell::PlayerPlayheadMovedMessage>();
             m.SetRecentTimeWatched(t);
             Send(m);
         },
         u"tavio.action.video_playhead_moved"_s},
        {[&](TimeSpan t) {
             auto m = Message<shell::PlayerPauseMessage>();
             m.SetRecentTimeWatched(t);
             Send(m);
         },
         u"tavio.action.video_pause"_s},
    };
    for (const auto& c : cases) {
        c.send(TimeSpan::FromSeconds(89.5));
        EXPECT_EQ(component->Last().name, c.action);
        EXPECT_EQ(Value(u"tavio.total_time_watched"), u"90"_s);
    }
    // Resuming after a pause has no watched time to report, so the key must be absent and not left
    // over from the pause just before it.
    Send(Message<shell::PlayerResumedAfterPauseMessage>());
    EXPECT_EQ(component->Last().name, u"tavio.action.video_resume_after_pause"_s);
    EXPECT_FALSE(Data().Contains(u"tavio.total_time_watched"));
}

// Starting a session makes no report; it only changes the id that later ones carry. The id then
// stays the same until another session starts, as the two pauses show.
TEST_F(PlayerTrackingServiceTest, ANewSessionGivesLaterReportsANewSessionId) {
    Send(shell::PlayerNewSessionMessage{});
    EXPECT_TRUE(Calls().empty());
    Send(Message<shell::PlayerPauseMessage>());
    const QString first = Value(u"tavio.video_session_id");
    bool ok = false;
    const qint64 number = first.toLongLong(&ok);
    // The conversion also returns 0 for an empty or non-numeric text, which would pass the range
    // check below, so the flag must be checked as well.
    EXPECT_TRUE(ok);
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 2147483647);
    Send(Message<shell::PlayerPauseMessage>());
    EXPECT_EQ(Value(u"tavio.video_session_id"), first);
}

// Both messages carry a full episode and asset, so their silence cannot come from missing data.
TEST_F(PlayerTrackingServiceTest, GeoBlockingAndAdvertErrorsAreNotReported) {
    Send(Message<shell::PlayerGeoBlockingErrorMessage>());
    Send(Message<shell::PlayerAdvertErrorMessage>());
    EXPECT_TRUE(Calls().empty());
}

// Without an asset the numbers come from the programme id: 53880-001 gives contract 53880 and
// episode 1, with the leading zeros gone. The request type is then read from the episode.
TEST_F(PlayerTrackingServiceTest, VideoTypeAndNumbersFollowTheEpisodeWithoutAssetInformation) {
    struct Case {
        data::ProgrammeTypeEnum type;
        bool premiere;
        data::RequestType request;
        QString videoType;
        QString days;
        QString products;
    };
    // The rows show the precedence. The Afp type gives original even for a premiere, a premiere
    // outranks the catchup request, and archive or catchup follow from the request type. Only
    // catchup reports a number of days; the others put a label in its place.
    const Case cases[] = {
        {data::ProgrammeTypeEnum::Afp, true, data::RequestType::CATCHUP, u"original"_s,
         u"original_commission"_s, u";rewinda:original:53880-1"_s},
        {data::ProgrammeTypeEnum::Ssu, true, data::RequestType::CATCHUP, u"premiere"_s, u"premiere"_s,
         u";rewinda:premiere:53880-1"_s},
        {data::ProgrammeTypeEnum::Ssu, false, data::RequestType::ARCHIVE, u"archive"_s, u"archive"_s,
         u";rewinda:archive:53880-1"_s},
        {data::ProgrammeTypeEnum::Ssu, false, data::RequestType::CATCHUP, u"catchup"_s, u"2"_s,
         u";rewinda:catchup:53880-1"_s},
    };
    // Zero stands for no series and is reported as unknown.
    episode->SetSeriesNumber(0);
    for (const auto& c : cases) {
        episode->SetProgrammeType(c.type);
        episode->SetIsPremiere(c.premiere);
        episode->SetRequestType(c.request);
        auto pause = Message<shell::PlayerPauseMessage>();
        pause.SetAssetInformation(nullptr);
        Send(pause);
        EXPECT_EQ(Value(u"tavio.video_type"), c.videoType);
        EXPECT_EQ(Value(u"tavio.days_since_broadcast"), c.days);
        EXPECT_EQ(Value(u"&&products"), c.products);
        EXPECT_EQ(Value(u"tavio.contract_number"), u"53880"_s);
        EXPECT_EQ(Value(u"tavio.episode_number"), u"1"_s);
        EXPECT_EQ(Value(u"tavio.series_number"), u"unknown"_s);
    }
}

// Only the exact text ARCHIVE selects archive; the lowercase spelling falls through to catchup.
TEST_F(PlayerTrackingServiceTest, TheAssetsRequestTypeDecidesArchiveCaseSensitively) {
    asset->SetRequestType(u"ARCHIVE"_s);
    Send(Message<shell::PlayerPauseMessage>());
    EXPECT_EQ(Value(u"tavio.video_type"), u"archive"_s);
    asset->SetRequestType(u"archive"_s);
    Send(Message<shell::PlayerPauseMessage>());
    EXPECT_EQ(Value(u"tavio.video_type"), u"catchup"_s);
}

// A report needs an episode, and without an asset it also needs a programme id to take its numbers
// from. If either is absent nothing is sent.
TEST_F(PlayerTrackingServiceTest, ReportsAreDroppedWithoutWhatTheyNeed) {
    auto noEpisode = Message<shell::PlayerPauseMessage>();
    noEpisode.SetEpisode(nullptr);
    Send(noEpisode);
    episode->SetProgrammeId(QString());
    auto noProgrammeId = Message<shell::PlayerPauseMessage>();
    noProgrammeId.SetAssetInformation(nullptr);
    Send(noProgrammeId);
    EXPECT_TRUE(Calls().empty());

    // The message built above shares this episode, so it picks up the new id without being
    // rebuilt. The id is now present, which is enough for a report, with only the separating
    // hyphen left in the products value.
    episode->SetProgrammeId(u"abc"_s);  // a text without digits gives empty numbers
    Send(noProgrammeId);
    EXPECT_EQ(Value(u"&&products"), u";rewinda:catchup:-"_s);
}

// The type is read anew for each report, so changing the fake between sends is enough. The value
// 42 matches no enumerator and shows that unknown types end up as other.
TEST_F(PlayerTrackingServiceTest, ConnectionTypesHaveTheirNames) {
    const std::pair<shell::ConnectionType, QString> cases[] = {
        {shell::ConnectionType::Lan, u"lan"_s},     {shell::ConnectionType::Edge, u"edge"_s},
        {shell::ConnectionType::G3, u"3g"_s},       {shell::ConnectionType::G4, u"4g"_s},
        {shell::ConnectionType::Other, u"other"_s}, {static_cast<shell::ConnectionType>(42), u"other"_s}};
    for (const auto& [type, name] : cases) {
        connection->type = type;
        Send(Message<shell::PlayerResumedAfterPauseMessage>());
        EXPECT_EQ(Value(u"tavio.connection_type"), name);
    }
}

}  // namespace
}  // namespace rewinda::testing
