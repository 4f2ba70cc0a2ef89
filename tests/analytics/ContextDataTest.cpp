/*
 * Checks the dictionaries that analytics records turn into, and the global data that a tracking
 * service adds to a record. The ContextData tests fill a record through its setters and action
 * list, call ToDictionary and compare the keys as an ordered list, so a moved key fails as surely
 * as a misspelt one. The GlobalData tests build a probe from fake services and let it fill an
 * empty record. Several checks separate an absent value, whose key is missing, from an empty one,
 * whose key is present.
 */
#include <gtest/gtest.h>

#include "TrackingFixture.h"
#include "analytics/ErrorContextData.h"
#include "analytics/NavigationContextData.h"
#include "analytics/PlayerContextData.h"
#include "analytics/SearchContextData.h"
#include "analytics/SignInContextData.h"
#include "analytics/VaultiaContextData.h"

namespace rewinda::analytics {
namespace {

using namespace Qt::StringLiterals;
using A = PlayerContextDataAction;

TEST(ContextData, EmitsBaseKeysThenOwnKeysThenActionsInTheirFixedOrder) {
    // The setters run in another order than the expected keys, so a dictionary that merely kept
    // the order of the calls would fail: key_dmf_actions is set first but comes out after the
    // other values, just before the action.
    PlayerContextData record;
    record.SetKeyDmfActions(u"k"_s);
    record.SetVideoTitle(u"t"_s);
    record.SetVideoType(u"catchup"_s);
    record.SetProducts(u";p"_s);
    record.SetVideoTotalTimeWatched(u"3"_s);
    record.SetVideoDurationContentWatchedMins(u"2"_s);
    record.SetPreviousPageName(u"prev"_s);
    record.SetPlatform(u"windows10"_s);
    record.Actions() << A::VideoPause;

    EXPECT_EQ(record.ToDictionary().Keys(),
              (QStringList{u"tavio.platform"_s, u"tavio.previous_page_name"_s, u"&&products"_s,
                           u"tavio.video_type"_s, u"tavio.video_title"_s,
                           u"tavio.video_duration_content_watched_mins"_s, u"tavio.total_time_watched"_s,
                           u"tavio.key_dmf_actions"_s, u"tavio.action.video_pause"_s}));
}

TEST(ContextData, EmitsAnEmptyTextButNotAnAbsentOne) {
    NavigationContextData record;
    // The literal is empty but not null. That difference decides whether the key appears: the
    // fields left unset are null and add nothing, so this key stands alone.
    record.SetAppSubSection(u""_s);
    const auto dictionary = record.ToDictionary();
    EXPECT_EQ(dictionary.Keys(), QStringList{u"tavio.app_sub_section"_s});
    EXPECT_EQ(dictionary.Value(u"tavio.app_sub_section"), u""_s);
}

TEST(ContextData, EmitsEachDistinctActionOnceAtItsFirstPosition) {
    PlayerContextData record;
    // Actions keep the order in which they were added, unlike the value fields, whose order is
    // fixed by the record. The enumerator is spelt Everyting, but the key it yields says
    // everything.
    record.Actions() << A::GeneralInteraction << A::VideoInteraction << A::VideoAttemptToPlayEveryting
                     << A::VideoAttemptToPlayRewinda;
    const auto dictionary = record.ToDictionary();
    EXPECT_EQ(dictionary.Keys(),
              (QStringList{u"tavio.action.general_interaction"_s, u"tavio.action.video_interaction"_s,
                           u"tavio.action.video_attempt_to_play_everything"_s,
                           u"tavio.action.video_attempt_to_play_rewinda"_s}));
    // An action carries its own key as its value.
    EXPECT_EQ(dictionary.Value(u"tavio.action.video_interaction"), u"tavio.action.video_interaction"_s);

    PlayerContextData repeated;
    // Four additions leave two keys: the second VideoMilestone25 is a repeat, and 99 matches no
    // action, so it is skipped without an empty key.
    repeated.Actions() << A::VideoMilestone25 << A::VideoMilestone25 << A::VideoPause << static_cast<A>(99);
    EXPECT_EQ(repeated.ToDictionary().Keys(),
              (QStringList{u"tavio.action.video_milestone_25"_s, u"tavio.action.video_pause"_s}));
}

TEST(ContextData, EveryRecordKeepsItsOwnKeyOrder) {
    SearchContextData search;
    search.SetSearchClickedResult(u"c"_s);
    search.SetMainAppSection(u"m"_s);
    // UnsuccessfulSearchNew is added first and stays first, while the two text fields above swap
    // places because the record puts main_app_section before search_clicked_result.
    search.Actions() << SearchContextDataAction::UnsuccessfulSearchNew
                     << SearchContextDataAction::GeneralInteraction;
    EXPECT_EQ(
        search.ToDictionary().Keys(),
        (QStringList{u"tavio.main_app_section"_s, u"tavio.search_clicked_result"_s,
                     u"tavio.action.unsuccessful_search_new"_s, u"tavio.action.general_interaction"_s}));

    // Set in exactly the reverse of the expected order.
    VaultiaContextData vaultia;
    vaultia.SetProgrammeBrand(u"b"_s);
    vaultia.SetMainAppSection(u"m"_s);
    vaultia.SetGeneralInteractionType(u"g"_s);
    EXPECT_EQ(vaultia.ToDictionary().Keys(),
              (QStringList{u"tavio.general_interaction_type"_s, u"tavio.main_app_section"_s,
                           u"tavio.programme_brand"_s}));

    ErrorContextData error;
    // Here the action key is an ordinary text field and not an entry in an action list. It still
    // comes out after full_url, although it is set first.
    error.SetActionHttpRequestError(u"tavio.action.http_request_error"_s);
    error.SetFullUrl(u"u"_s);
    EXPECT_EQ(error.ToDictionary().Keys(),
              (QStringList{u"tavio.full_url"_s, u"tavio.action.http_request_error"_s}));

    SignInContextData signIn;
    signIn.SetGeneralInteractionType(u"g"_s);
    signIn.Actions() << SignInContextDataAction::MyListPrompt;
    EXPECT_EQ(signIn.ToDictionary().Keys(),
              (QStringList{u"tavio.general_interaction_type"_s, u"tavio.action.my_list:prompt"_s}));
}

TEST(ContextData, ActionKeysAreFixed) {
    // Keys are part of the reported data and can't be derived from the enumerator names:
    // VideoFatalNonError gives video_error_non_fatal, and some keys contain colons. Renaming an
    // enumerator must leave its key as it is.
    EXPECT_EQ(PlayerContextData::PlayerContextDataActionToKey(A::VideoAttemptToResumeNewRewinda),
              u"tavio.action.video_attempt_to_resume_new_rewinda"_s);
    EXPECT_EQ(PlayerContextData::PlayerContextDataActionToKey(A::VideoFatalNonError),
              u"tavio.action.video_error_non_fatal"_s);
    // A number without a key gives a null string, which is what lets ToDictionary leave such an
    // action out.
    EXPECT_TRUE(PlayerContextData::PlayerContextDataActionToKey(static_cast<A>(25)).isNull());
    EXPECT_EQ(
        VaultiaContextData::VaultiaContextDataActionToKey(VaultiaContextDataAction::MyListAddNotSignedIn),
        u"tavio.action.my_list:add:not_signed_in"_s);
    EXPECT_EQ(NavigationContextData::NavigationTrackingStatesToKey(NavigationTrackingStates::Welcome),
              u"welcome_to_rewinda"_s);
    // Search is a valid state, yet it has no key here, so callers must expect null for named
    // states too.
    EXPECT_TRUE(
        NavigationContextData::NavigationTrackingStatesToKey(NavigationTrackingStates::Search).isNull());
    // The campaign has a table of its own: Collections is reported as header_box_sets, not under
    // the word collections.
    EXPECT_EQ(NavigationContextData::NavigationTrackingStatesToInternalCampaign(
                  NavigationTrackingStates::Collections),
              u"header_box_sets"_s);
}

// A tracking service reduced to its global data.
class GlobalDataProbe final : public BaseTrackingService {
public:
    // The two null arguments stand for collaborators that collecting global data does without, so
    // the tests only vary the first three services, any of which may be null as well.
    GlobalDataProbe(std::shared_ptr<shell::IDeviceInfo> info,
                    std::shared_ptr<shell::IAnalyticsDeviceIdService> id,
                    std::shared_ptr<data::ISignInService> signIn)
        : BaseTrackingService(std::move(info), std::move(id), std::move(signIn), nullptr,
                              {std::make_shared<platform::mvvm::Messenger>(), nullptr}) {}
};

// Starts from a new record on each call, so keys from an earlier call can't hide a value that has
// since gone missing.
ContextDictionary GlobalData(const GlobalDataProbe& probe) {
    ContextData record;
    probe.AddGlobalData(record);
    return record.ToDictionary();
}

std::shared_ptr<data::UserToken> TokenFor(const QString& uuid) {
    auto token = std::make_shared<data::UserToken>();
    token->SetUserUuid(uuid);
    return token;
}

TEST(GlobalData, OnTheConsoleReportsTheSignInState) {
    auto info = std::make_shared<testing::FakeDeviceInfo>();
    // The device family selects the console branch: it makes the platform xbox_one and lets the
    // sign-in state be reported.
    info->family = u"Windows.Xbox"_s;
    auto signIn = std::make_shared<testing::FakeSignInService>();
    GlobalDataProbe probe(info, std::make_shared<testing::FakeAnalyticsDeviceId>(), signIn);

    auto data = GlobalData(probe);
    EXPECT_EQ(probe.Platform(), u"xbox_one"_s);
    EXPECT_EQ(data.Keys(),
              (QStringList{u"tavio.platform"_s, u"tavio.os_version"_s, u"tavio.app_version_number"_s,
                           u"tavio.authentication_status"_s, u"tavio.viewer_guid"_s,
                           u"tavio.adobe_analytics_visitor_id"_s, u"tavio.app_build_number"_s,
                           u"tavio.specific_device_name"_s, u"tavio.accessibility_settings"_s}));
    EXPECT_EQ(data.Value(u"tavio.authentication_status"), u"not_signed_in"_s);
    // Without a token the viewer id is not left out but repeats the status text.
    EXPECT_EQ(data.Value(u"tavio.viewer_guid"), u"not_signed_in"_s);
    // The device name is lower-cased and joined with underscores, but the blank inside it stays,
    // so the text rules for page and brand names are not applied here.
    EXPECT_EQ(data.Value(u"tavio.specific_device_name"), u"contoso_box one_windows.xbox"_s);
    EXPECT_EQ(data.Value(u"tavio.app_build_number"), u"1.2.3.4"_s);
    EXPECT_EQ(data.Value(u"tavio.accessibility_settings"), u"tts-na:ad-na:cc-na:sub-na"_s);

    // The token changes after the probe was built, and the second call sees it, so the sign-in
    // state must be read each time and not be kept from construction.
    signIn->token = TokenFor(u"uuid-42"_s);
    data = GlobalData(probe);
    EXPECT_EQ(data.Value(u"tavio.authentication_status"), u"signed_in"_s);
    EXPECT_EQ(data.Value(u"tavio.viewer_guid"), u"uuid-42"_s);
}

TEST(GlobalData, ElsewhereRegistrationIsUnavailableEvenWhenSignedIn) {
    auto signIn = std::make_shared<testing::FakeSignInService>();
    signIn->token = TokenFor(u"uuid-42"_s);
    // The fake device info is left at its defaults, which give windows10. A token is present, but
    // off the console it must not reach the viewer id.
    GlobalDataProbe probe(std::make_shared<testing::FakeDeviceInfo>(), nullptr, signIn);
    const auto data = GlobalData(probe);
    EXPECT_EQ(probe.Platform(), u"windows10"_s);
    EXPECT_EQ(data.Value(u"tavio.authentication_status"), u"registration_unavailable"_s);
    EXPECT_EQ(data.Value(u"tavio.viewer_guid"), u"registration_unavailable"_s);
    // With no id service the key is missing altogether, in contrast to the sign-in values, which
    // fall back to a text.
    EXPECT_FALSE(data.Contains(u"tavio.adobe_analytics_visitor_id"));
}

TEST(GlobalData, WithoutDeviceInfoTheDeviceValuesAreAbsent) {
    GlobalDataProbe probe(nullptr, nullptr, nullptr);
    const auto data = GlobalData(probe);
    EXPECT_EQ(probe.Platform(), u"windows10"_s);
    // The name is still put together from missing parts, so only its two separators remain,
    // whereas the version keys below disappear.
    EXPECT_EQ(data.Value(u"tavio.specific_device_name"), u"__"_s);
    EXPECT_FALSE(data.Contains(u"tavio.os_version"));
    EXPECT_FALSE(data.Contains(u"tavio.app_version_number"));
    EXPECT_EQ(data.Value(u"tavio.authentication_status"), u"registration_unavailable"_s);
}

}  // namespace
}  // namespace rewinda::analytics
