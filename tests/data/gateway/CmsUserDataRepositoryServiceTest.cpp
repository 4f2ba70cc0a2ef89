/*
 * Exercises the viewing positions, completed episodes and account prompt counts kept for each
 * added user. The tests change the repository and then inspect the same user objects it holds, so
 * effects show in memory before any write finishes. Writes go to a recording storage device that
 * keeps each callback until the test completes it, which exposes the chain: one write is
 * outstanding at a time, and its completion starts the next. Dates come from the fixture's fixed
 * clock, so the 30 day limit can be checked to the second.
 */
#include "GatewayJsonFixture.h"

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/Exception.h"
#include "data/gateway/CmsUserDataRepositoryService.h"
#include "support/StubDeployment.h"

namespace rewinda::data {
namespace {

// Records user-record writes; the test completes them.
class RecordingStorageDevice final : public ICmsStorageDevice {
public:
    // One pending write: whose data it was and the callback the repository is waiting for.
    struct Save {
        QString gamerTag;
        SavedCallback callback;
    };
    // The empty overrides drop their callbacks, so a caller waiting for one of these answers would
    // wait for good. The tests here need only the user-data write below.
    void SavePINToTitle(bool, QString, AgeBand, SavedCallback) override {}
    void ParentalPinExists(std::function<void(std::shared_ptr<ParentalControlSettings>)>) override {}
    void SaveUserDataToTitle(QString, std::shared_ptr<QzUserModel> userModel,
                             SavedCallback callback) override {
        // The callback is stored and not called, which leaves the write pending until Complete.
        // The tag is read now, at the time of the call.
        saves.push_back({userModel->GamerTag(), std::move(callback)});
    }
    void RetrieveUserDataFromTitle(QString, std::function<void(std::shared_ptr<QzUserModel>)>) override {}
    void SaveCookiePolicyOfferedToTitle(bool, SavedCallback) override {}
    void CookiePolicyExists(std::function<void(std::shared_ptr<TitleStateSettings>)>) override {}
    void ClientPropertiesExists(std::function<void(const QDomDocument&)>) override {}
    void SaveClientProperties(const QDomDocument&) override {}

    // Completes the oldest write; returns its gamer tag.
    QString Complete(bool success = true) {
        // The entry is copied out and erased before its callback runs, because the callback can
        // start the next write and so append to saves. A reference into the vector could dangle at
        // that point. The queue must not be empty here.
        Save save = saves.front();
        saves.erase(saves.begin());
        save.callback(success);
        return save.gamerTag;
    }
    std::vector<Save> saves;
};

class CmsUserDataRepositoryServiceTest : public testing::GatewayJsonTest {
protected:
    void SetUp() override {
        // The base set-up creates the clock that is handed to the repository below, so it has to
        // run first.
        GatewayJsonTest::SetUp();
        DeploymentSettings::Install(std::make_shared<const DeploymentSettings>(
            DeploymentSettings::FromJson(testing::StubDeploymentJson(), QStringLiteral("stub.json"))));
        // This limit is static and one test lowers it to 0; setting it here gives each test the
        // value 3 again.
        VelmoraCmsSettings::SetAccountLinkingStartupPromptMaxCount(3);
        storage = std::make_shared<RecordingStorageDevice>();
        repository.SetCmsStorageDevice(storage);
        repository.SetDateTimeService(clock);
    }

    // Returns the object that the repository now shares, so a test can read and alter the user's
    // lists directly.
    std::shared_ptr<CmsQzUserModel> AddUser(const QString& tag) {
        auto user = std::make_shared<CmsQzUserModel>();
        user->SetGamerTag(tag);
        repository.AddUser(user);
        return user;
    }

    // With the default of 3600 seconds an episode counts as complete from 3493 seconds on, so
    // positions such as 600 are stored and 3500 is not.
    static std::shared_ptr<EpisodeModel> Episode(const QString& id, int durationSeconds = 3600) {
        auto episode = std::make_shared<EpisodeModel>();
        episode->SetMediaAssetId(id);
        episode->SetDurationTimespan(TimeSpan::FromSeconds(durationSeconds));
        return episode;
    }

    std::shared_ptr<RecordingStorageDevice> storage;
    CmsUserDataRepositoryService repository;
};

TEST_F(CmsUserDataRepositoryServiceTest, AppliesTheCompletionThresholds) {
    struct Case {
        int duration;
        int position;
        bool complete;
    };
    // Of 3600 seconds, 3492 is exactly 97 percent and not yet complete; of 180, the same share is
    // 174.6, between the two cases. The 120 second pair shows that short episodes follow another
    // rule: 116 is below 97 percent but completes with 4 seconds left, while 5 seconds left is not
    // enough.
    const Case cases[] = {
        {120, 115, false}, {120, 116, true},    {180, 174, false},
        {180, 175, true},  {3600, 3492, false}, {3600, 3493, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CmsUserDataRepositoryService::HasReachedCompleteThreshold(
                      TimeSpan::FromSeconds(c.duration), TimeSpan::FromSeconds(c.position)),
                  c.complete)
            << c.duration << "/" << c.position;
    }
}

TEST_F(CmsUserDataRepositoryServiceTest, WithoutUsersNothingIsAnsweredOrWritten) {
    const auto episode = Episode(QStringLiteral("e"));
    repository.SetProgress(episode, TimeSpan::FromSeconds(10));
    repository.SaveAllProgressInformationToDataStore();
    EXPECT_FALSE(repository.GetProgress(episode).has_value());
    EXPECT_FALSE(repository.GetCompleted(episode));
    EXPECT_FALSE(repository.CanPromptUserToAssociateAccount(QStringLiteral("0")));
    EXPECT_TRUE(storage->saves.empty());
    // A null tag is an argument error even without users, whereas the unknown tag "0" above just
    // answers false.
    EXPECT_THROW(repository.CanPromptUserToAssociateAccount(QString()), ArgumentNullException);
    EXPECT_THROW(repository.StopService(), NotImplementedException);
}

TEST_F(CmsUserDataRepositoryServiceTest, RecordsPositionsForEveryUserAndWritesThemOneAtATime) {
    const auto first = AddUser(QStringLiteral("a"));
    const auto second = AddUser(QStringLiteral("b"));
    const auto episode = Episode(QStringLiteral("e"));
    repository.SetProgress(episode, TimeSpan::FromSeconds(600));
    ASSERT_EQ(first->ProgressList().size(), 1);
    // Every user gets an entry of their own, stamped with the server clock and not with a time
    // supplied by the caller.
    EXPECT_EQ(second->ProgressList().front()->Position(), TimeSpan::FromSeconds(600));
    EXPECT_EQ(second->ProgressList().front()->LastUpdateDate(), kServerNow);

    repository.SetProgress(episode, TimeSpan::FromSeconds(700));  // a second save while the first is writing
    // Four writes are due, a and b for each of the two calls, but only the first has reached the
    // device. The order a, b, a, b below shows that the second round waits behind the first.
    ASSERT_EQ(storage->saves.size(), 1u);
    EXPECT_EQ(storage->Complete(), QStringLiteral("a"));
    EXPECT_EQ(storage->Complete(false), QStringLiteral("b"));  // a failed write does not stop the chain
    EXPECT_EQ(storage->Complete(), QStringLiteral("a"));
    EXPECT_EQ(storage->Complete(), QStringLiteral("b"));
    EXPECT_TRUE(storage->saves.empty());
    // The second position replaced the first in the existing entry instead of adding another.
    EXPECT_EQ(first->ProgressList().size(), 1);

    repository.SetProgress(episode, TimeSpan::FromSeconds(3500));  // complete: removed, not marked completed
    EXPECT_TRUE(first->ProgressList().isEmpty());
    EXPECT_TRUE(second->ProgressList().isEmpty());
    // Reaching the end only clears the position; an episode counts as completed through
    // SetCompleted.
    EXPECT_FALSE(repository.GetCompleted(episode));
    // The removal is saved as well. The chain had run empty, so its first write starts at once,
    // with the second user's still to follow.
    EXPECT_EQ(storage->saves.size(), 1u);
}

TEST_F(CmsUserDataRepositoryServiceTest, AnswersTheNewestPositionWithTheFirstUserWinningTies) {
    const auto first = AddUser(QStringLiteral("a"));
    const auto second = AddUser(QStringLiteral("b"));
    // Both ages are 0, so the two entries carry the same date and only the order of the users can
    // decide between them.
    for (const auto& [user, seconds, age] : {std::tuple{first, 10, 0}, std::tuple{second, 20, 0}}) {
        auto entry = std::make_shared<CmsProgress>();
        entry->SetMediaAssetId(QStringLiteral("e"));
        entry->SetTotalSeconds(seconds);
        entry->SetLastUpdateDate(kServerNow.AddDays(-age));
        user->ProgressList().append(entry);
    }
    const auto record = repository.GetProgress(Episode(QStringLiteral("e")));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Current(), TimeSpan::FromSeconds(10));
    // One second newer is enough for the second user's 20 seconds to win, although the first
    // user's entry is still there.
    second->ProgressList().front()->SetLastUpdateDate(kServerNow.AddSeconds(1));
    EXPECT_EQ(repository.GetProgress(Episode(QStringLiteral("e")))->Current(), TimeSpan::FromSeconds(20));
    // This lookup compares ids with exact case, so "E" does not find "e".
    EXPECT_FALSE(repository.GetProgress(Episode(QStringLiteral("E"))).has_value());
}

TEST_F(CmsUserDataRepositoryServiceTest, DropsPositionsOlderThanThirtyDays) {
    const auto user = AddUser(QStringLiteral("a"));
    // The limit is inclusive: an entry exactly 30 days old stays, and one a single second older
    // goes.
    for (const auto& [id, date] : {std::pair{u"kept", kServerNow.AddDays(-30)},
                                   std::pair{u"dropped", kServerNow.AddDays(-30).AddSeconds(-1)}}) {
        auto entry = std::make_shared<CmsProgress>();
        entry->SetMediaAssetId(QString::fromUtf16(id));
        entry->SetLastUpdateDate(date);
        user->ProgressList().append(entry);
    }
    // Saving is what prunes the list; the old entry is present until this call.
    repository.SaveAllProgressInformationToDataStore();
    ASSERT_EQ(user->ProgressList().size(), 1);
    EXPECT_EQ(user->ProgressList().front()->MediaAssetId(), QStringLiteral("kept"));
}

TEST_F(CmsUserDataRepositoryServiceTest, CountsCompletionsAndPrompts) {
    const auto user = AddUser(QStringLiteral("a"));
    const auto episode = Episode(QStringLiteral("e"));
    repository.SetCompleted(episode);
    repository.SetCompleted(episode);
    // Completions are not merged: completing the same episode twice leaves two entries.
    // RemoveCompleted then takes away one, so the episode still counts as completed.
    EXPECT_EQ(user->CompletedList().size(), 2);
    repository.RemoveCompleted(episode);
    EXPECT_TRUE(repository.GetCompleted(episode));

    EXPECT_TRUE(repository.CanPromptUserToAssociateAccount(QStringLiteral("a")));
    // False adds one to the count, while true lifts it straight to the maximum of 3, which ends
    // the prompting.
    repository.IncrementActiveUserAssociationPromptCount(QStringLiteral("a"), false);
    EXPECT_EQ(user->AccountLinkingStartupPromptCount(), 1);
    repository.IncrementActiveUserAssociationPromptCount(QStringLiteral("a"), true);
    EXPECT_EQ(user->AccountLinkingStartupPromptCount(), 3);
    EXPECT_FALSE(repository.CanPromptUserToAssociateAccount(QStringLiteral("a")));
    // An unknown tag is ignored without an exception.
    repository.IncrementActiveUserAssociationPromptCount(QStringLiteral("nobody"), true);
    // With a maximum of 0 even a user who was never prompted is refused, since the count has to be
    // below the maximum.
    VelmoraCmsSettings::SetAccountLinkingStartupPromptMaxCount(0);
    user->SetAccountLinkingStartupPromptCount(0);
    EXPECT_FALSE(repository.CanPromptUserToAssociateAccount(QStringLiteral("a")));
}

TEST_F(CmsUserDataRepositoryServiceTest, BatchResetMergesResumePointsIgnoringCase) {
    const auto user = AddUser(QStringLiteral("a"));
    auto stored = std::make_shared<CmsProgress>();
    stored->SetMediaAssetId(QStringLiteral("Show-1"));
    stored->SetTotalSeconds(5);
    user->ProgressList().append(stored);
    // Differs from the stored id only in case, so the batch updates that entry in place: 5 seconds
    // become 90 and the id keeps its stored spelling.
    auto same = Episode(QStringLiteral("show-1"));
    same->SetResumeSec(90);
    same->SetResumeSecLastUpdated(kServerNow.AddDays(-1));
    auto fresh = Episode(QStringLiteral("show-2"));
    fresh->SetResumeSec(30);
    fresh->SetResumeSecLastUpdated(kServerNow);
    // At 31 days this resume point is past the limit and leaves no entry. The episode without a
    // resume point adds none either.
    auto stale = Episode(QStringLiteral("show-3"));
    stale->SetResumeSec(30);
    stale->SetResumeSecLastUpdated(kServerNow.AddDays(-31));
    repository.BatchResetProgressList({same, fresh, stale, Episode(QStringLiteral("no-resume"))});

    ASSERT_EQ(user->ProgressList().size(), 2);
    EXPECT_EQ(stored->MediaAssetId(), QStringLiteral("Show-1"));
    EXPECT_EQ(stored->Position(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(user->ProgressList()[1]->MediaAssetId(), QStringLiteral("show-2"));
    // The merge ignores case but GetProgress does not: "show-1" misses the entry stored as
    // "Show-1".
    EXPECT_FALSE(repository.GetProgress(same).has_value());
    // The whole batch leads to one write for the user, not one for each episode.
    EXPECT_EQ(storage->saves.size(), 1u);
}

TEST_F(CmsUserDataRepositoryServiceTest, ANullEpisodeIsAnArgumentError) {
    // With a user present, a null episode cannot go unnoticed merely because there are no lists to
    // work on.
    AddUser(QStringLiteral("ann"));
    const std::shared_ptr<EpisodeModel> none;
    EXPECT_THROW(repository.SetProgress(none, TimeSpan::FromSeconds(5)), ArgumentNullException);
    EXPECT_THROW(repository.SetProgressInCacheOnly(none, TimeSpan::FromSeconds(5)), ArgumentNullException);
    EXPECT_THROW(repository.RemoveProgress(none), ArgumentNullException);
    EXPECT_THROW(repository.RemoveProgressFromCacheOnly(none), ArgumentNullException);
    EXPECT_THROW(repository.GetProgress(none), ArgumentNullException);
    EXPECT_THROW(repository.SetCompleted(none), ArgumentNullException);
    EXPECT_THROW(repository.RemoveCompleted(none), ArgumentNullException);
    EXPECT_THROW(repository.RemovedCompletedFromCacheOnly(none), ArgumentNullException);
    EXPECT_THROW(repository.GetCompleted(none), ArgumentNullException);
    // The argument check comes before any saving, so a rejected call leaves no write behind.
    EXPECT_TRUE(storage->saves.empty());
}

TEST_F(CmsUserDataRepositoryServiceTest, AWriteCompletingAfterTheRepositoryIsGoneTouchesNothing) {
    // Held by pointer so that the test can destroy it while its write is still pending.
    auto shortLived = std::make_unique<CmsUserDataRepositoryService>();
    shortLived->SetCmsStorageDevice(storage);
    shortLived->SetDateTimeService(clock);
    auto user = std::make_shared<CmsQzUserModel>();
    user->SetGamerTag(QStringLiteral("ann"));
    shortLived->AddUser(user);
    shortLived->SetProgress(Episode(QStringLiteral("e")), TimeSpan::FromSeconds(60));
    ASSERT_EQ(storage->saves.size(), 1u);
    // The stored callback now outlives the repository. Completing the write must not reach into
    // the destroyed object to look for the next tag.
    shortLived.reset();
    EXPECT_EQ(storage->Complete(), QStringLiteral("ann"));  // nothing left to take the next tag
}

}  // namespace
}  // namespace rewinda::data
