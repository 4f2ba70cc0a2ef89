#include "platform/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace rewinda::platform {
namespace {

TEST(EventTest, RaisesInSubscriptionOrderAndStopsAfterUnsubscribe) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    const auto a =
        event.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + s + std::to_string(n)); });
    event.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + s + std::to_string(n)); });

    event.Raise(1, std::string("x"));
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    event.Raise(2, std::string("y"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ax1", "bx1", "by2"}));
}

TEST(EventTest, UnsubscribingDuringRaiseSkipsHandlersNotYetRun) {
    Event<> event;
    std::vector<int> calls;
    Event<>::Token second = 0;
    Event<>::Token first = 0;
    first = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Subscribe([&] { calls.push_back(3); });

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_TRUE(event.HasSubscribers());
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace rewinda::platform
