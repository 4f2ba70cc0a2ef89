/*
 * Exercises the session that remembers which ratings a viewer has accepted for a programme, so
 * that guidance is not asked for again within thirty minutes. A save records brand and rating
 * through the JSON storage and starts the timer; a later query is waved through only while the
 * timer is active and a record for that brand covers the rating. The listener ties messages to the
 * timer, restarting it when the player is left and ending it when another viewer signs in. Stored
 * settings are what carries a session from one run to the next.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/services/AppLocalSettings.h"
#include "shell/services/GuidanceSessionListenerService.h"
#include "shell/services/GuidanceSessionService.h"
#include "shell/services/GuidanceSessionTimerService.h"
#include "shell/services/JsonStorageService.h"
#include "support/FakeDateTimeService.h"
#include "support/InMemoryLocalSettings.h"

using namespace rewinda;
using data::DateTime;
using data::TimeSpan;
using shell::GuidanceSessionService;
using shell::GuidanceSessionTimerService;

namespace {

std::shared_ptr<data::EpisodeModel> Episode(const QString& brand, int rating, const QString& guidance = {}) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetWebSafeBrandNameString(brand);
    episode->SetAgeRating(rating);
    episode->SetGuidance(guidance);
    return episode;
}

// Members are initialised in declaration order, so store has to come before settings, which is
// built from it. The base is written ::testing because rewinda has a testing namespace of its own.
struct GuidanceSessionFixture : ::testing::Test {
    std::shared_ptr<rewinda::testing::InMemoryLocalSettings> store =
        std::make_shared<rewinda::testing::InMemoryLocalSettings>();
    std::shared_ptr<shell::AppLocalSettings> settings = std::make_shared<shell::AppLocalSettings>(store);
    std::shared_ptr<rewinda::testing::FakeDateTimeService> clock =
        std::make_shared<rewinda::testing::FakeDateTimeService>();
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    std::shared_ptr<GuidanceSessionTimerService> timer;
    std::shared_ptr<shell::GuidanceSessionListenerService> listener;
    std::shared_ptr<GuidanceSessionService> service;

    void SetUp() override { Restart(); }

    // A new run of the application over the same stored settings.
    void Restart() {
        // The messenger stays the same across runs, so the old service and listener are let go
        // before a new listener is built on it; otherwise both could react to one message.
        service.reset();
        listener.reset();
        timer = std::make_shared<GuidanceSessionTimerService>(settings, clock);
        listener = std::make_shared<shell::GuidanceSessionListenerService>(timer, messenger);
        service = std::make_shared<GuidanceSessionService>(
            timer, listener, std::make_shared<shell::JsonStorageService>(settings));
    }

    // Keeps the order the service holds its records in, so tests can check eviction as well as
    // content.
    QStringList StoredBrands() const {
        QStringList brands;
        for (const auto& c : service->SessionContainers()) {
            brands.append(c.WebSafeBrandNameString());
        }
        return brands;
    }
};

}  // namespace

TEST_F(GuidanceSessionFixture, AcceptedRatingCoversLowerRatingsOfTheSameProgrammeWithinTheSession) {
    service->SaveEpisode(Episode(QStringLiteral("brand-a"), 18));
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 18)));
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("Brand-A"), 16)));  // case counts
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-b"), 12)));

    service->SaveEpisode(Episode(QStringLiteral("brand-b"), 16));
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-b"), 18)));
    // Raising the accepted rating from 16 to 18 updates the record for brand-b: the list below
    // still names it once, after brand-a.
    service->SaveEpisode(Episode(QStringLiteral("brand-b"), 18));
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-b"), 18)));
    EXPECT_EQ(StoredBrands(), (QStringList{QStringLiteral("brand-a"), QStringLiteral("brand-b")}));
}

TEST_F(GuidanceSessionFixture, SessionEndsAtExactlyThirtyMinutesAndTheNextSaveStartsAfresh) {
    service->SaveEpisode(Episode(QStringLiteral("brand-a"), 16));
    // One tick short of thirty minutes the session still holds. The single tick added next lands
    // exactly on the limit and ends it, so the limit itself lies outside the session.
    clock->Advance(TimeSpan::FromMinutes(30) - TimeSpan(1));
    EXPECT_TRUE(timer->IsActive());
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));
    clock->Advance(TimeSpan(1));
    EXPECT_FALSE(timer->IsActive());
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));

    // The save after expiry drops the old records before adding its own; otherwise the restarted
    // timer would make the expired acceptance of brand-a valid again.
    service->SaveEpisode(Episode(QStringLiteral("brand-b"), 12));
    EXPECT_EQ(StoredBrands(), QStringList{QStringLiteral("brand-b")});
    EXPECT_TRUE(timer->IsActive());
}

TEST_F(GuidanceSessionFixture, TwentyFirstProgrammeDropsTheOldestRecord) {
    // Twenty records fit, so saving brand-21 pushes out brand-1 and leaves brand-2 first and
    // brand-21 last.
    for (int i = 1; i <= 21; ++i) {
        service->SaveEpisode(Episode(QStringLiteral("brand-%1").arg(i), 12));
    }
    ASSERT_EQ(service->SessionContainers().size(), GuidanceSessionService::maxItems);
    EXPECT_EQ(StoredBrands().first(), u"brand-2");
    EXPECT_EQ(StoredBrands().last(), u"brand-21");
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-1"), 12)));

    // The stored form is what the next run reads back.
    Restart();
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-21"), 12)));
    EXPECT_EQ(StoredBrands().size(), 20);
    // The prefix is compared as text, so key order and compact layout matter here as much as the
    // values.
    EXPECT_TRUE(
        store->Get(QStringLiteral("guidanceSession"))
            .toString()
            .startsWith(QStringLiteral(R"([{"GuidanceLevel":12,"WebSafeBrandNameString":"brand-2"},)")));
}

TEST_F(GuidanceSessionFixture, EpisodeWithoutRatingOrGuidanceIsNotRecordedAndDoesNotRestartTheSession) {
    // Rating 0 with guidance of only spaces leaves nothing to accept. In the second save the
    // guidance text alone is enough, although the rating is again 0.
    service->SaveEpisode(Episode(QStringLiteral("brand-a"), 0, QStringLiteral("  ")));
    EXPECT_TRUE(service->SessionContainers().isEmpty());
    EXPECT_FALSE(timer->IsActive());

    service->SaveEpisode(Episode(QStringLiteral("brand-b"), 0, QStringLiteral("Strong language")));
    EXPECT_EQ(StoredBrands(), QStringList{QStringLiteral("brand-b")});
    EXPECT_TRUE(timer->IsActive());
}

TEST_F(GuidanceSessionFixture, StoredStartIsUtcTextHonouredOnceAfterARestart) {
    service->SaveEpisode(Episode(QStringLiteral("brand-a"), 16));
    const QString stored = store->Get(QStringLiteral("guidanceSessionStart")).toString();
    EXPECT_EQ(stored, u"2026-01-15T12:00:00.0000000Z");

    Restart();
    // The clock moves to 12:10, yet SessionStart must still be 12:00: the new run continues the
    // old session instead of beginning one at the restart.
    clock->Advance(TimeSpan::FromMinutes(10));
    EXPECT_FALSE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));
    EXPECT_EQ(timer->SessionStart()->Ticks(), DateTime(2026, 1, 15, 12, 0, 0).Ticks());
    EXPECT_FALSE(store->Get(QStringLiteral("guidanceSessionStart")).isValid());

    // The stored start was removed once it was used and nothing has been saved since, so this run
    // has no session, although only ten minutes have passed since the save.
    Restart();
    EXPECT_FALSE(timer->IsActive());
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));
}

TEST_F(GuidanceSessionFixture, UnreadableStoredStateCountsAsNone) {
    // Both values are present but unusable: text that is no date, and valid JSON with a word where
    // the level needs a number. The service must carry on as if neither existed, and the bad start
    // is cleared from the store.
    settings->Set(QStringLiteral("guidanceSessionStart"), QStringLiteral("not a date"));
    settings->Set(QStringLiteral("guidanceSession"), QStringLiteral("[{\"GuidanceLevel\":\"high\"}]"));
    Restart();
    EXPECT_FALSE(timer->IsActive());
    EXPECT_FALSE(store->Get(QStringLiteral("guidanceSessionStart")).isValid());
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 12)));
    EXPECT_TRUE(service->SessionContainers().isEmpty());
}

TEST_F(GuidanceSessionFixture, ListenerRestartsOnLeavingThePlayerAndEndsForAnotherViewer) {
    const auto signIn = [&](const QString& uuid) {
        shell::SignedInMessage message;
        message.SetUserUuid(uuid);
        messenger->Send(message);
    };
    // Nothing is heard before the service is first asked.
    messenger->Send(shell::PlayerNavigatedFromMessage{});
    EXPECT_FALSE(timer->IsActive());

    service->SaveEpisode(Episode(QStringLiteral("brand-a"), 16));
    clock->Advance(TimeSpan::FromMinutes(29));
    // Leaving the player at minute 29 restarts the thirty minutes. At minute 58 the session is
    // therefore 29 minutes old, where the save alone would have run out at minute 30.
    messenger->Send(shell::PlayerNavigatedFromMessage{});
    clock->Advance(TimeSpan::FromMinutes(29));
    EXPECT_TRUE(timer->IsActive());

    signIn(QStringLiteral("viewer-a"));  // the first sign-in of a run keeps the session
    EXPECT_TRUE(timer->IsActive());
    signIn(QStringLiteral("viewer-a"));
    EXPECT_TRUE(timer->IsActive());
    // A uuid that differs from the last one heard ends the session, so one viewer's acceptance
    // does not serve the next.
    signIn(QStringLiteral("viewer-b"));
    EXPECT_FALSE(timer->IsActive());
    EXPECT_TRUE(service->IsPreGuidanceRequired(Episode(QStringLiteral("brand-a"), 16)));
}

TEST_F(GuidanceSessionFixture, NullArgumentsNameTheirParameter) {
    // Gives an empty string when nothing is thrown, so a missing check shows up as a failed name
    // comparison.
    const auto paramOf = [](auto&& call) {
        try {
            call();
        } catch (const data::ArgumentNullException& e) {
            return e.ParamName();
        }
        return QString();
    };
    EXPECT_EQ(paramOf([&] { service->IsPreGuidanceRequired(nullptr); }), u"episodeModel");
    EXPECT_EQ(paramOf([&] { service->SaveEpisode(nullptr); }), u"episodeModel");
    EXPECT_EQ(paramOf([&] { GuidanceSessionTimerService(settings, nullptr); }), u"dateTimeService");
    // Two arguments are null and the listener is the one reported, so it is checked before the
    // storage.
    EXPECT_EQ(paramOf([&] { GuidanceSessionService(timer, nullptr, nullptr); }),
              u"guidanceSessionListenerService");
    EXPECT_EQ(paramOf([&] { shell::GuidanceSessionContainer().IsSameBrand(nullptr); }), u"episodeModel");
}
