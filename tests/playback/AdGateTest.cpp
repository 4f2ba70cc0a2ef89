/*
 * Checks that a wait on the gate calls back exactly once, at the release or at the time-out,
 * whichever comes first.
 */
#include <gtest/gtest.h>

#include "playback/AdGate.h"
#include "support/ManualScheduler.h"

namespace rewinda::playback {
namespace {

using namespace std::chrono_literals;

TEST(AdGateTest, AWaitEndsOnceOnReleaseOrTimeOut) {
    struct Case {
        const char* name;
        std::optional<std::chrono::milliseconds> releaseAt;  // none: never released
        std::chrono::milliseconds endsAt;
    } const cases[] = {
        {"released before the wait", 0ms, 0ms},
        {"released during the wait", 1200ms, 1200ms},
        {"never released", std::nullopt, 5000ms},
        {"released after the time-out", 7000ms, 5000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ManualScheduler scheduler;
        auto gate = std::make_shared<AdGate>(scheduler);
        // An empty optional does not equal 0ms, so a gate that is never released skips both
        // branches.
        if (c.releaseAt == 0ms) {
            gate->Release();
        } else if (c.releaseAt) {
            scheduler.Schedule(*c.releaseAt, [gate] { gate->Release(); });
        }
        std::vector<std::chrono::milliseconds> ended;
        gate->Wait(5s, [&] { ended.push_back(scheduler.Now()); });
        // Runs past both the 5 s time-out and the 7 s release, so a second ending would be caught.
        scheduler.AdvanceBy(10s);
        // One more release after the wait has ended must not call back again.
        gate->Release();
        EXPECT_EQ(ended, std::vector{c.endsAt});
    }
}

}  // namespace
}  // namespace rewinda::playback
