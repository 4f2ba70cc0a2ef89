#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "app/TerminationSignals.h"
#include "support/EventLoop.h"

namespace {

// Ctrl+C in the terminal and a stop from the session manager both become one request on the UI thread,
// so the application closes in order instead of dying with its log and hits in memory.
TEST(TerminationSignalsTest, InterruptAndTerminateEachBecomeOneRequest) {
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        rewinda::app::TerminationSignals watcher;
        std::vector<int> requests;
        QObject::connect(&watcher, &rewinda::app::TerminationSignals::terminationRequested, &watcher,
                         [&](int number) { requests.push_back(number); });
        ASSERT_EQ(::raise(signalNumber), 0);
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return !requests.empty(); }));
        rewinda::testing::PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(requests, std::vector<int>{signalNumber});
    }
}

}  // namespace
