#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <set>
#include <thread>
#include <vector>

namespace rewinda::platform::di {
namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct ILog {
    virtual ~ILog() = default;
};
struct FixedClock : IClock, ILog {
    int Now() const override { return 42; }
};
struct OtherClock : IClock {
    int Now() const override { return 7; }
};

std::atomic<int> slowCreations{0};
struct SlowClock : IClock {
    SlowClock() {
        ++slowCreations;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int Now() const override { return 1; }
};

// Constructor injection through the declaration, plus a member filled by member injection.
struct Reporter {
    using Inject = Deps<IClock, ILog>;
    Reporter(std::shared_ptr<IClock> c, std::shared_ptr<ILog> l) : clock(std::move(c)), log(std::move(l)) {}
    void InjectMembers(Container& container) { lateClock = container.Get<IClock>(); }
    std::shared_ptr<IClock> clock;
    std::shared_ptr<ILog> log;
    std::shared_ptr<IClock> lateClock;
};

struct Plain {};

struct SelfLoop {
    using Inject = Deps<SelfLoop>;
    explicit SelfLoop(std::shared_ptr<SelfLoop>) {}
};

TEST(ContainerTest, SingletonIsOneObjectForEveryBoundInterface) {
    Container container;
    container.RegisterSingleton<FixedClock, IClock, ILog>();
    const auto clock = container.Get<IClock>();
    EXPECT_EQ(clock, container.Get<IClock>());
    EXPECT_EQ(clock->Now(), 42);
    // Both interfaces reach the same object.
    EXPECT_EQ(dynamic_cast<FixedClock*>(clock.get()), dynamic_cast<FixedClock*>(container.Get<ILog>().get()));
}

TEST(ContainerTest, ConstructorAndMemberInjection) {
    Container container;
    container.RegisterSingleton<FixedClock, IClock, ILog>();
    const auto reporter = container.Get<Reporter>();
    EXPECT_EQ(reporter->clock, container.Get<IClock>());
    EXPECT_NE(reporter->log, nullptr);
    EXPECT_EQ(reporter->lateClock, reporter->clock);

    Reporter existing(nullptr, nullptr);
    container.Buildup(existing);
    EXPECT_EQ(existing.lateClock, reporter->clock);
}

TEST(ContainerTest, UnboundConcreteClassesAreNewOnEveryRequest) {
    Container container;
    container.RegisterSingleton<FixedClock, IClock, ILog>();
    EXPECT_NE(container.Get<Plain>(), container.Get<Plain>());
    EXPECT_NE(container.Get<Reporter>(), container.Get<Reporter>());
    EXPECT_FALSE(container.IsRegistered<Plain>());
}

TEST(ContainerTest, FailuresAreResolutionErrors) {
    Container container;
    EXPECT_THROW(container.Get<IClock>(), ResolutionError);    // no binding for an interface
    EXPECT_THROW(container.Get<Reporter>(), ResolutionError);  // its dependency has none
    EXPECT_THROW(container.Get<SelfLoop>(), ResolutionError);

    container.RegisterSingleton<FixedClock, IClock>();
    container.RegisterSingleton<OtherClock, IClock>();  // added, not replacing
    EXPECT_TRUE(container.IsRegistered<IClock>());
    EXPECT_THROW(container.Get<IClock>(), ResolutionError);

    container.Unregister<IClock>();
    EXPECT_FALSE(container.IsRegistered<IClock>());
    EXPECT_THROW(container.Get<IClock>(), ResolutionError);
    container.RegisterSingleton<OtherClock, IClock>();
    EXPECT_EQ(container.Get<IClock>()->Now(), 7);
}

TEST(ContainerTest, InstancesFactoriesAndTransients) {
    Container container;
    auto given = std::make_shared<OtherClock>();
    container.RegisterInstance<IClock>(given);
    EXPECT_EQ(container.Get<IClock>(), given);

    int made = 0;
    container.RegisterTransient<FixedClock, ILog>([&](Container&) {
        ++made;
        return std::make_shared<FixedClock>();
    });
    EXPECT_NE(container.Get<ILog>(), container.Get<ILog>());
    EXPECT_EQ(made, 2);

    int singles = 0;
    container.RegisterSingleton<Plain>([&](Container&) {
        ++singles;
        return std::make_shared<Plain>();
    });
    EXPECT_EQ(container.Get<Plain>(), container.Get<Plain>());
    EXPECT_EQ(singles, 1);
}

TEST(ContainerTest, SingletonIsCreatedOnceUnderConcurrentFirstRequests) {
    Container container;
    container.RegisterSingleton<SlowClock, IClock>();
    slowCreations = 0;
    constexpr int kThreads = 8;
    std::barrier start(kThreads);
    std::vector<std::shared_ptr<IClock>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = container.Get<IClock>();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(slowCreations.load(), 1);
    EXPECT_EQ(std::set<std::shared_ptr<IClock>>(seen.begin(), seen.end()).size(), 1u);
}

TEST(ContainerTest, RunTimeTypeForms) {
    Container::Declare<OtherClock, IClock>();
    Container container;
    container.RegisterSingleton(typeid(IClock), typeid(OtherClock));
    const auto erased = container.Get(typeid(IClock));
    EXPECT_EQ(static_cast<IClock*>(erased.get())->Now(), 7);
    EXPECT_EQ(container.Get<IClock>(), std::static_pointer_cast<IClock>(erased));

    // Declared but unbound: created anew.
    EXPECT_NE(container.Get(typeid(OtherClock)), container.Get(typeid(OtherClock)));
    EXPECT_THROW(container.Get(typeid(ILog)), ResolutionError);
    EXPECT_THROW(container.RegisterSingleton(typeid(ILog), typeid(OtherClock)), ResolutionError);

    auto log = std::make_shared<FixedClock>();
    Container::Declare<FixedClock, IClock, ILog>();
    container.RegisterInstance(typeid(ILog), log);
    EXPECT_EQ(container.Get<ILog>(), std::shared_ptr<ILog>(log));
}

}  // namespace
}  // namespace rewinda::platform::di
