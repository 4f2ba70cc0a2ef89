/*
 * Takes the player page's view model through a session with every service replaced by a double.
 * Binding a parameter asks for recommendations and asset information; the test then plays the
 * server by calling the stored callbacks, which leads to a started stream, an error page, an error
 * state or a step back. Page callbacks write into one ordered list and messages go to a recorder,
 * so both what happened and in which order can be compared. Later tests cover stale answers,
 * clearing the session and error tracking.
 */
#include <gtest/gtest.h>

#include "data/cms/storage/Progress.h"
#include "data/foundation/Exception.h"
#include "data/foundation/models/ResumeModel.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "playback/PlayerPageViewModel.h"
#include "shell/navigation/PlayerPageModel.h"
#include "support/MessengerRecorder.h"
#include "support/PlayerTestDoubles.h"

namespace rewinda::playback {
namespace {

using namespace Qt::StringLiterals;
using data::TimeSpan;
using namespace testing;

// The answers that the asset service can be made to give. The first four arrive as asset
// information with a status, the HTTP ones through the failure callback, and None leaves the
// request open.
enum class Reply { Ok, Error, ErrorWithoutDescription, OtherStatus, Http403, Http500, None };

class PlayerPageViewModelTest : public ::testing::Test {
protected:
    // Recording is set up once, before the first view model exists; MakeViewModel later empties
    // the recorder but keeps these message types.
    void SetUp() override {
        recorder.Record<shell::PlayerNewSessionMessage>()
            .Record<shell::PlayerAttemptPlayMessage>()
            .Record<shell::PlayerAttemptToResumeNewMessage>()
            .Record<shell::PlayerErrorMessage>()
            .Record<data::NavigateToErrorMessage>();
        MakeViewModel();
    }
    // The container is static, so services registered here would otherwise still be there for the
    // next test.
    void TearDown() override { data::IoC::Clear(); }

    // A fresh view model over fresh doubles; the recorder goes on.
    void MakeViewModel() {
        data::IoC::Clear();
        internet = std::make_shared<FakeInternet>();
        signIn = std::make_shared<FakeSignIn>();
        assets = std::make_shared<FakeAssets>();
        ads = std::make_shared<FakeAds>();
        recommendations = std::make_shared<FakeRecommendations>();
        storage = std::make_shared<FakeStorage>();
        // Done after clearing the container and before the view model is constructed, so the model
        // finds these services and none from an earlier round.
        RegisterViewModelBaseServices(internet);
        recorder.Clear();
        calls.clear();
        vm = std::make_shared<PlayerPageViewModel>(signIn);
        vm->AssetDataProvider = assets;
        vm->InStreamAdvertisingService = ads;
        vm->RecommendationsService = recommendations;
        vm->StorageDevice = storage;
        vm->DateTimeService = clock;
        vm->FreeWheelDeviceIdService = std::make_shared<FakeAdDeviceId>();
        // The page's callbacks only note their name and one telling part of the argument. Since
        // they share one list, a comparison also checks their order: ads, source, show, then
        // resume.
        vm->EnsureAdsUpdated = [this](const QUrl& url) { calls.append(u"ads "_s + url.host()); };
        vm->EnsureSourceUpdated = [this](const QUrl& url) { calls.append(u"source "_s + url.path()); };
        vm->ShowPlayer = [this] { calls.append(u"show"_s); };
        vm->ResumePlayback = [this](std::optional<TimeSpan> at) {
            // No position is written as -1, which keeps it distinct from resuming at 0 s.
            calls.append(u"resume "_s + QString::number(at ? at->TotalSeconds() : -1));
        };
        vm->ChildDialogGoBackEvent.Subscribe([this](shell::CoreViewModel*) { calls.append(u"back"_s); });
    }

    std::shared_ptr<data::EpisodeModel> MakeEpisode() {
        auto episode = std::make_shared<data::EpisodeModel>();
        // The slashes matter: recommendations are asked for with dashes in their place.
        episode->SetProgrammeId(u"1/0101/001"_s);
        episode->SetMediaAssetId(u"asset-1"_s);
        episode->SetBrandTitle(u"Harbour Lights"_s);
        return episode;
    }

    // Wraps the page model in a QVariant the way BindToData expects it; a null episode is allowed,
    // to build an unusable parameter.
    QVariant Parameter(std::shared_ptr<data::EpisodeModel> episode, bool isResume) {
        auto model = std::make_shared<shell::PlayerPageModel>();
        model->SetEpisode(std::move(episode));
        model->SetResumeSelected(isResume);
        model->SetAnalyticsMetadata(u"via_test"_s);
        return QVariant::fromValue(model);
    }

    // Plays the asset service's part by calling the callbacks that the fake kept from the latest
    // request, so BindToData must come first. Everything runs synchronously and the effects can be
    // checked as soon as this returns.
    void Answer(Reply reply) {
        if (reply == Reply::None) {
            return;
        }
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(assets->done);
        if (reply == Reply::Http403 || reply == Reply::Http500) {
            auto error =
                std::make_shared<data::WebException>(u"refused"_s, data::WebExceptionStatus::ProtocolError);
            error->SetStatusCode(reply == Reply::Http403 ? 403 : 500);
            assets->failed(error);
            return;
        }
        auto info = std::make_shared<data::AssetInformation>();
        info->SetStatus(reply == Reply::Ok            ? u"OK"_s
                        : reply == Reply::OtherStatus ? u"PENDING"_s
                                                      : u"ERROR"_s);
        // Only this reply carries a description; ErrorWithoutDescription has the same ERROR status
        // and has to fall back on the default text.
        if (reply == Reply::Error) {
            info->ServiceReport().SetDescription(u"<b>The programme is no longer available.</b>"_s);
        }
        // The two addresses differ in path, so the recorded source call tells which one was used:
        // the decrypted one, /programme/master.m3u8.
        info->SetStreamUri(QUrl(u"http://media.test/enciphered"_s));
        info->SetDecryptedTokenUri(QUrl(u"http://media.test/programme/master.m3u8?token=t"_s));
        assets->done(info);
    }

    std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeRecommendations> recommendations = std::make_shared<FakeRecommendations>();
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    // Not replaced by MakeViewModel, so record ages are reckoned against the same clock that the
    // view model reads.
    std::shared_ptr<FakeServerClock> clock = std::make_shared<FakeServerClock>();
    MessengerRecorder recorder;
    std::shared_ptr<PlayerPageViewModel> vm;
    QStringList calls;
};

// Each row is one complete session from binding to the answer. It combines who is signed in, how
// old the resume record is and what the server replies, and lists all visible effects.
TEST_F(PlayerPageViewModelTest, FromAssetInformationToStreamStart) {
    struct Case {
        const char* name;
        bool signedIn;
        bool isResume;
        // Signed in: the gateway's resume record; otherwise the local progress record.
        int resumeSeconds;
        // Age of the record against the fake clock. It decides whether a resume is announced when
        // signed in, and whether it happens at all when signed out.
        TimeSpan updatedAgo;
        Reply reply;
        QStringList expectedCalls;
        int attemptPlay, attemptResume;
        // A default-constructed QString is null, which is how the rows without an error page are
        // told apart.
        QString errorMessage;  // null: no error page
        bool geoBlocked, serviceError;
    };
    const QString defaultMessage = u"The programme is not currently available.  Please try again later"_s;
    // The calls of every successful start; a resume adds one more at the end, after the player is
    // shown.
    const QStringList started{u"ads ads.test"_s, u"source /programme/master.m3u8"_s, u"show"_s};
    // The resume rows sit on either side of two limits. Signed in, a record 31 minutes old sends
    // the resume message while one of exactly 30 resumes silently. Signed out, 30 days and 20
    // hours still resumes, but at 31 days the play starts from the beginning and counts as a play
    // attempt.
    const std::vector<Case> cases = {
        {"signed in, from the start",
         true,
         false,
         600,
         TimeSpan::FromMinutes(31),
         Reply::Ok,
         started,
         1,
         0,
         {},
         false,
         false},
        {"signed in, resume updated 31 min ago",
         true,
         true,
         600,
         TimeSpan::FromMinutes(31),
         Reply::Ok,
         started + QStringList{u"resume 600"_s},
         0,
         1,
         {},
         false,
         false},
        {"signed in, resume updated 30 min ago",
         true,
         true,
         600,
         TimeSpan::FromMinutes(30),
         Reply::Ok,
         started + QStringList{u"resume 600"_s},
         0,
         0,
         {},
         false,
         false},
        {"signed out, local progress 30 days 20 h old",
         false,
         true,
         120,
         TimeSpan::FromHours(30 * 24 + 20),
         Reply::Ok,
         started + QStringList{u"resume 120"_s},
         0,
         1,
         {},
         false,
         false},
        {"signed out, local progress 31 days old",
         false,
         true,
         120,
         TimeSpan::FromDays(31),
         Reply::Ok,
         started,
         1,
         0,
         {},
         false,
         false},
        {"signed out, from the start",
         false,
         false,
         120,
         TimeSpan::FromDays(1),
         Reply::Ok,
         started,
         1,
         0,
         {},
         false,
         false},
        {"ERROR with a description",
         false,
         false,
         0,
         {},
         Reply::Error,
         {},
         1,
         0,
         u"<b>The programme is no longer available.</b>"_s,
         false,
         true},
        {"ERROR without a description",
         true,
         false,
         0,
         {},
         Reply::ErrorWithoutDescription,
         {},
         1,
         0,
         defaultMessage,
         false,
         true},
        {"another status", false, false, 0, {}, Reply::OtherStatus, {u"back"_s}, 1, 0, {}, false, false},
        {"HTTP 403", false, false, 0, {}, Reply::Http403, {}, 0, 0, {}, true, false},
        {"HTTP 500", true, false, 0, {}, Reply::Http500, {}, 0, 0, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing may carry over between rows, so each gets new doubles, an empty call list and an
        // empty recorder.
        MakeViewModel();
        signIn->signedIn = c.signedIn;
        auto episode = MakeEpisode();
        // Both the episode's resume record and the stored local progress are filled with the same
        // values, whether or not the row is signed in; the model has to pick its source.
        auto resume = std::make_shared<data::ResumeModel>();
        resume->SetSeconds(QString::number(c.resumeSeconds));
        resume->SetLastModified(clock->now - c.updatedAgo);
        episode->SetResume(resume);
        auto user = std::make_shared<data::CmsQzUserModel>();
        auto progress = std::make_shared<data::CmsProgress>();
        // Matches the media asset id from MakeEpisode, which ties the local record to this
        // episode.
        progress->SetMediaAssetId(u"asset-1"_s);
        progress->SetPosition(TimeSpan::FromSeconds(c.resumeSeconds));
        progress->SetLastUpdateDate(clock->now - c.updatedAgo);
        user->ProgressList().append(progress);
        storage->user = user;

        vm->BindToData(Parameter(episode, c.isResume));
        // Recommendations are requested on binding, before the asset service has answered.
        EXPECT_EQ(recommendations->asked, QStringList{u"1-0101-001"_s});
        ASSERT_EQ(assets->requested.size(), 1u);
        Answer(c.reply);

        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(recorder.Count<shell::PlayerAttemptPlayMessage>(), c.attemptPlay);
        EXPECT_EQ(recorder.Count<shell::PlayerAttemptToResumeNewMessage>(), c.attemptResume);
        // An HTTP failure brings no asset information and so no new session, whereas an ERROR
        // status does open one.
        const bool answered = c.reply != Reply::Http403 && c.reply != Reply::Http500;
        EXPECT_EQ(recorder.Count<shell::PlayerNewSessionMessage>(), answered ? 1 : 0);
        const auto errors = recorder.Messages<data::NavigateToErrorMessage>();
        // ASSERT because errors[0] is read below; a wrong count must stop here.
        ASSERT_EQ(errors.size(), c.errorMessage.isNull() ? 0u : 1u);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].Data()->Title(), u"Programme not available"_s);
            EXPECT_EQ(errors[0].Data()->Message(), c.errorMessage);
        }
        EXPECT_EQ(vm->IsGeoBlockingError(), c.geoBlocked);
        EXPECT_EQ(vm->IsServiceError(), c.serviceError);
        if (c.reply == Reply::Ok) {
            EXPECT_EQ(vm->VisualStateName(), u"PlayerVisible"_s);
            EXPECT_EQ(ads->deviceId, u"ad-device-1"_s);
            EXPECT_EQ(vm->AdSource(), ads->answer);
            // Resumed rows may have sent no play message. The expected value is then compared with
            // itself, so the metadata is checked only where there is a message to read.
            EXPECT_EQ(recorder.Messages<shell::PlayerAttemptPlayMessage>().empty()
                          ? u"via_test"_s
                          : recorder.Messages<shell::PlayerAttemptPlayMessage>()[0].AnalyticsMetadata(),
                      u"via_test"_s);
        }
    }
}

TEST_F(PlayerPageViewModelTest, WithoutAUsableParameterThePageGoesBackAndNothingIsAsked) {
    // An empty variant, one of the wrong type, and a proper model without an episode.
    for (const QVariant& parameter : {QVariant(), QVariant(u"text"_s), Parameter(nullptr, true)}) {
        calls.clear();
        vm->BindToData(parameter);
        EXPECT_EQ(calls, QStringList{u"back"_s});
    }
    // Checked once after the loop, as the fakes keep the requests of all three rounds.
    EXPECT_TRUE(assets->requested.empty());
    EXPECT_TRUE(recommendations->asked.isEmpty());
}

TEST_F(PlayerPageViewModelTest, AGeoBlockIsRaisedOnceAndAStaleAnswerOfAClearedSessionIsDropped) {
    int raised = 0;
    QObject::connect(vm.get(), &PlayerPageViewModel::isGeoBlockingErrorChanged, [&] { ++raised; });
    vm->BindToData(Parameter(MakeEpisode(), false));
    // Binding may raise the signal itself, so only the raises caused by the answer are counted.
    const int before = raised;
    Answer(Reply::Http403);
    EXPECT_EQ(raised - before, 1);

    vm->ClearCachedState();
    vm->BindToData(Parameter(MakeEpisode(), false));
    // A copy of the callback, held as a slow request would hold it while the session is cleared
    // underneath.
    auto staleDone = assets->done;
    vm->ClearCachedState();
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    staleDone(info);
    // The late OK starts nothing: no ads, no source and no player, and no session is announced
    // either.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(recorder.Count<shell::PlayerNewSessionMessage>(), 0);
}

TEST_F(PlayerPageViewModelTest, ASqueezePointIsTakenAndClearingResetsTheSession) {
    vm->BindToData(Parameter(MakeEpisode(), false));
    auto info = std::make_shared<data::AssetInformation>();
    info->SetStatus(u"OK"_s);
    // 1440 s is 24:00; the value has to come through to the view model unchanged.
    info->SetEndCreditSqueezeIn(TimeSpan::FromSeconds(1440));
    assets->done(info);
    ASSERT_TRUE(vm->EndCreditSqueezeIn());
    EXPECT_EQ(*vm->EndCreditSqueezeIn(), TimeSpan::FromSeconds(1440));
    // Recommendations arrive through a callback of their own, independent of the asset answer, and
    // have to be there before clearing can be shown to remove them.
    recommendations->callback({std::make_shared<data::RecommendationModel>()});
    ASSERT_TRUE(vm->RecommendedItems());

    // Clearing drops the episode, the asset information, the recommendations and the source. The
    // tracking flag must go down as well, or the next session would look already tracked.
    vm->ClearCachedState();
    EXPECT_FALSE(vm->Episode());
    EXPECT_FALSE(vm->AssetInformation());
    EXPECT_FALSE(vm->RecommendedItems());
    EXPECT_TRUE(vm->Source().isEmpty());
    EXPECT_FALSE(vm->HasTrackedVideoPlayOrResume());
}

// An action set before the page has loaded waits for OnLoaded, which runs it and must then forget
// it, since the page can be loaded again.
TEST_F(PlayerPageViewModelTest, ADeferredGuidanceActionRunsOnceWhenLoaded) {
    int runs = 0;
    vm->showGuidanceDialogAction = [&] { ++runs; };
    vm->OnLoaded();
    vm->OnLoaded();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(vm->IsLoaded());
}

TEST_F(PlayerPageViewModelTest, MediaErrorsAreReportedOnlyForAKnownSession) {
    // Nothing has been bound yet, so there is no episode to attach the error to and it is dropped.
    vm->TrackVideoError(u"MF_MEDIA_ENGINE_ERR_DECODE"_s, true, TimeSpan::FromSeconds(3));
    EXPECT_EQ(recorder.Count<shell::PlayerErrorMessage>(), 0);
    vm->BindToData(Parameter(MakeEpisode(), false));
    Answer(Reply::Ok);
    // The same call again, now with a session in place, so the session alone makes the difference.
    vm->TrackVideoError(u"MF_MEDIA_ENGINE_ERR_DECODE"_s, true, TimeSpan::FromSeconds(3));
    const auto errors = recorder.Messages<shell::PlayerErrorMessage>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].IsFatal());
    // The message carries the very episode object of the session, not merely an equal one.
    EXPECT_EQ(errors[0].Episode(), vm->Episode());
}

}  // namespace
}  // namespace rewinda::playback
