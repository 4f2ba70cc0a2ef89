/*
 * Exercises the favourites repository's five-second cache, its change announcements and its
 * pending results. Repository calls queue up in FakeFavouritesService; the test takes the oldest
 * one, runs its stored success or error step, and then looks at the pending result and the cache.
 * Steps answered on the main thread take effect at once, while those answered on another thread
 * wait in the manual scheduler until RunPending.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <thread>

#include "data/foundation/Exception.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/services/UserFavouritesRepository.h"
#include "support/FakeClock.h"
#include "support/ManualScheduler.h"

using namespace rewinda;
using shell::FavouritesList;
using shell::UserFavouritesRepository;

namespace {

// Holds every call's steps until the test answers it.
class FakeFavouritesService final : public data::IUserFavouritesService {
public:
    // One unanswered request. Get fills onList and the other operations fill onDone, so a test
    // must run the step that fits the operation; calling an empty std::function throws.
    struct Call {
        QString operation;
        QString title;
        std::function<void(const FavouritesList&)> onList;
        std::function<void()> onDone;
        data::ErrorCallback onError;
    };

    void Get(std::function<void(const FavouritesList&)> callback, data::ErrorCallback error) override {
        calls.push_back({QStringLiteral("Get"), {}, std::move(callback), {}, std::move(error)});
    }
    void Post(const QString& title,
              std::function<void(const std::shared_ptr<data::FavouriteItemModel>&)> callback,
              data::ErrorCallback error) override {
        // The callback is wrapped so that a Post can be answered through onDone like the other
        // changes. It hands over a null item, which is why a successful AddBrand ends with a null
        // result.
        calls.push_back(
            {QStringLiteral("Post"), title, {}, [callback] { callback(nullptr); }, std::move(error)});
    }
    void DeleteAll(std::function<void()> callback, data::ErrorCallback error) override {
        calls.push_back({QStringLiteral("DeleteAll"), {}, {}, std::move(callback), std::move(error)});
    }
    void DeleteItem(const QString& title, std::function<void()> callback,
                    data::ErrorCallback error) override {
        calls.push_back({QStringLiteral("DeleteItem"), title, {}, std::move(callback), std::move(error)});
    }

    // Needs a waiting call, since front() on an empty deque is undefined. The call leaves the
    // queue before its step runs, so a step that causes another request can append it, and what
    // remains in the queue is what is still unanswered.
    Call Take() {
        Call call = std::move(calls.front());
        calls.pop_front();
        return call;
    }

    std::deque<Call> calls;
};

// Posts to the manual scheduler and, unlike it, grants thread access on the main thread only.
class MainThreadDispatcher final : public platform::system::Dispatcher {
public:
    explicit MainThreadDispatcher(std::shared_ptr<rewinda::testing::ManualScheduler> ui)
        : _ui(std::move(ui)) {}
    void Post(std::function<void()> work) override { _ui->Post(std::move(work)); }
    // Compares with the thread that owns the application object, so a QCoreApplication must exist
    // before this is asked.
    bool HasThreadAccess() const override { return QThread::currentThread() == qApp->thread(); }

private:
    std::shared_ptr<rewinda::testing::ManualScheduler> _ui;
};

FavouritesList Items(int count) {
    FavouritesList items;
    for (int i = 0; i < count; ++i) {
        items.append(std::make_shared<data::FavouriteItemModel>());
    }
    return items;
}

data::Error Failure() {
    return data::MakeError<data::WebException>(QStringLiteral("gateway down"));
}

struct FavouritesFixture : ::testing::Test {
    std::shared_ptr<rewinda::testing::ManualScheduler> ui =
        std::make_shared<rewinda::testing::ManualScheduler>();
    std::shared_ptr<FakeFavouritesService> gateway = std::make_shared<FakeFavouritesService>();
    std::shared_ptr<rewinda::testing::FakeClock> clock = std::make_shared<rewinda::testing::FakeClock>();
    // The helper gets MainThreadDispatcher and not the scheduler itself, so that an answer from a
    // worker thread is told apart from one given by the test.
    std::shared_ptr<UserFavouritesRepository> repository = std::make_shared<UserFavouritesRepository>(
        gateway, clock,
        std::make_shared<shell::DispatcherHelperService>(std::make_shared<MainThreadDispatcher>(ui)));
    int changes = 0;

    // Counts announcements from the very first read, so a test interested in a later change resets
    // the counter first.
    void SetUp() override {
        repository->FavouritesChanged().Subscribe([this] { ++changes; });
    }

    // Reads with the gateway answering `count` items.
    FavouritesList ReadAnswering(int count) {
        // The read must reach the gateway, because Take needs a queued call. Use this with an
        // empty or expired cache; a cached read would leave nothing to take.
        auto result = repository->GetFavourites();
        gateway->Take().onList(Items(count));
        EXPECT_TRUE(result.Succeeded());
        return result.Result();
    }
};

}  // namespace

TEST_F(FavouritesFixture, ReadsWithinFiveSecondsShareOneRequestAndGetTheirOwnList) {
    const FavouritesList first = ReadAnswering(3);
    EXPECT_EQ(changes, 1);

    clock->AdvanceMs(1000);
    auto second = repository->GetFavourites();
    EXPECT_TRUE(gateway->calls.empty());
    ASSERT_TRUE(second.Succeeded());
    FavouritesList copy = second.Result();
    EXPECT_EQ(copy, first);
    copy.clear();  // the caller's list is its own
    EXPECT_EQ(repository->GetFavourites().Result().size(), 3);
    EXPECT_EQ(changes, 1);  // a read served from the cache announces nothing

    // The list is now 1000 + 3999 = 4999 ms old and still served from the cache. One more
    // millisecond makes it 5000 and the next read asks the gateway. The reads in between do not
    // extend its life.
    clock->AdvanceMs(3999);
    repository->GetFavourites();
    EXPECT_TRUE(gateway->calls.empty());
    clock->AdvanceMs(1);  // five seconds after the read
    repository->GetFavourites();
    EXPECT_EQ(gateway->calls.size(), 1u);
}

TEST_F(FavouritesFixture, LimitFollowsTheLastListRead) {
    // The limit is reached at 50 items: 49 is still below it. Moving the clock by 5000 ms makes
    // the second read go to the gateway instead of returning the 49 cached items.
    ReadAnswering(49);
    EXPECT_FALSE(repository->IsLimitReached());
    clock->AdvanceMs(5000);
    ReadAnswering(50);
    EXPECT_TRUE(repository->IsLimitReached());

    auto added = repository->AddBrand(QStringLiteral("brand-a"));
    gateway->Take().onDone();
    ASSERT_TRUE(added.Succeeded());
    EXPECT_EQ(added.Result(), nullptr);
    // The change dropped the list of 50, and with no list to count the limit does not hold.
    EXPECT_FALSE(repository->IsLimitReached());
    // A change empties the cache: the next read asks again at once.
    repository->GetFavourites();
    EXPECT_EQ(gateway->Take().operation, u"Get");
}

TEST_F(FavouritesFixture, ChangesSendTheTitleAndEmptyTitlesFailAtOnce) {
    // A null and an empty title both throw from the call itself, before a request is queued,
    // rather than through the pending result.
    EXPECT_THROW(repository->AddBrand(QString()), data::ArgumentException);
    EXPECT_THROW(repository->AddBrand(QStringLiteral("")), data::ArgumentException);
    EXPECT_TRUE(gateway->calls.empty());

    auto removed = repository->RemoveBrand(QStringLiteral("brand/with?odd#chars"));
    auto call = gateway->Take();
    EXPECT_EQ(call.operation, u"DeleteItem");
    EXPECT_EQ(call.title, u"brand/with?odd#chars");  // the gateway encodes it as one path segment
    call.onDone();
    EXPECT_TRUE(removed.Succeeded());

    auto cleared = repository->Clear();
    gateway->Take().onDone();
    EXPECT_TRUE(cleared.Succeeded());
    // One announcement for the removal and one for the clearing; no read took place that could add
    // another.
    EXPECT_EQ(changes, 2);
}

TEST_F(FavouritesFixture, FailedChangeEmptiesTheCacheAnnouncesAndFails) {
    ReadAnswering(50);
    // Forgets the announcement made by the read above, so that the count below belongs to the
    // removal alone.
    changes = 0;
    bool cacheEmptyWhenAnnounced = false;
    // With 50 items still cached the limit would be reached, so a false answer inside the listener
    // proves that the cache was emptied before the announcement. Listeners that read again
    // therefore cannot get the old list.
    repository->FavouritesChanged().Subscribe(
        [&] { cacheEmptyWhenAnnounced = !repository->IsLimitReached(); });

    auto removed = repository->RemoveBrand(QStringLiteral("brand-a"));
    gateway->Take().onError(Failure());
    ASSERT_EQ(removed.GetStatus(), shell::PendingAction::Status::Failed);
    EXPECT_NE(data::ErrorAs<data::WebException>(removed.Failure()), nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(cacheEmptyWhenAnnounced);
}

TEST_F(FavouritesFixture, ListenerThatReadsOnEveryChangeCannotLoopOnAFailingGateway) {
    repository->FavouritesChanged().Subscribe([this] { repository->GetFavourites(); });
    int requests = 0;
    auto removed = repository->RemoveBrand(QStringLiteral("brand-a"));
    // The bound of 10 ends the test even if failures kept causing new reads. The two expected
    // requests are the removal and the one read made by the listener when the removal fails.
    while (!gateway->calls.empty() && requests < 10) {
        ++requests;
        gateway->Take().onError(Failure());
    }
    // The failed change is announced once; the read it causes fails quietly.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(removed.IsCompleted());
}

TEST_F(FavouritesFixture, OperationEndsWhenTheServiceDropsItsSteps) {
    auto read = repository->GetFavourites();
    // Destroying the stored steps without running them is the only signal the repository gets
    // here. It must turn into a cancelled operation, not a result that stays pending for good.
    gateway->calls.clear();  // e.g. no token could be had and the request was abandoned
    ASSERT_EQ(read.GetStatus(), shell::PendingResult<FavouritesList>::Status::Failed);
    EXPECT_NE(data::ErrorAs<data::OperationCanceledException>(read.Failure()), nullptr);
}

TEST_F(FavouritesFixture, AnswersFromAnotherThreadTouchTheCacheOnTheUiThread) {
    auto read = repository->GetFavourites();
    auto call = gateway->Take();
    std::thread worker([&] { call.onList(Items(50)); });
    // After the join the answer has surely been handed over, so a result that is still pending
    // shows that the work was posted to the UI queue and not done on the worker thread.
    worker.join();
    EXPECT_FALSE(read.IsCompleted());
    EXPECT_FALSE(repository->IsLimitReached());
    ui->RunPending();
    EXPECT_TRUE(read.Succeeded());
    EXPECT_TRUE(repository->IsLimitReached());
}
