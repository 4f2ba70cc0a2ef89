/*
 * Follows exceptions thrown inside callbacks of timers, posted work, message handlers and
 * commands. With a handler installed by the fixture each one is reported and the work around it
 * goes on; without one the exception reaches the sender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/RelayCommand.h"
#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"
#include "platform/system/UnhandledErrors.h"
#include "support/EventLoop.h"
#include "support/UnhandledErrorsFixture.h"

namespace rewinda::platform::system {
namespace {

using namespace std::chrono_literals;

struct Ping {};

using UnhandledErrorsTest = rewinda::testing::UnhandledErrorsFixture;

TEST_F(UnhandledErrorsTest, EveryUiThreadEntryPointReportsAndCarriesOn) {
    QtScheduler scheduler;
    QtDispatcher dispatcher;
    bool laterTimerRan = false;
    scheduler.Schedule(0ms, [] { throw std::runtime_error("timer"); });
    scheduler.Schedule(5ms, [&] { laterTimerRan = true; });
    dispatcher.Post([] { throw std::runtime_error("posted"); });
    // Waits for both reports as well as the later timer, since that timer alone does not show that
    // the posted work has run.
    ASSERT_TRUE(testing::PumpUntil([&] { return laterTimerRan && reported.size() == 2; }));

    mvvm::Messenger messenger;
    int secondHandlerCalls = 0;
    int first = 0;
    int second = 0;
    // The addresses of the two ints serve as distinct recipients; their values are not used.
    messenger.Register<Ping>(&first, [](const Ping&) { throw std::logic_error("handler"); });
    messenger.Register<Ping>(&second, [&](const Ping&) { ++secondHandlerCalls; });
    messenger.Send(Ping{});
    EXPECT_EQ(secondHandlerCalls, 1);  // one failing recipient does not silence the others

    mvvm::RelayCommand command([] { throw std::runtime_error("command"); });
    EXPECT_NO_THROW(command.Execute());

    // Sorted because the order between the timer and the posted work is not part of what is
    // tested.
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (std::vector<std::string>{"command", "handler", "posted", "timer"}));
}

// Uses plain TEST rather than the fixture, so that no handler is installed.
TEST(UnhandledErrorsWithoutHandler, ExceptionsTravelOnToTheCaller) {
    ASSERT_FALSE(UnhandledErrors::HasHandler());
    mvvm::Messenger messenger;
    int recipient = 0;
    messenger.Register<Ping>(&recipient, [](const Ping&) { throw std::runtime_error("to the sender"); });
    EXPECT_THROW(messenger.Send(Ping{}), std::runtime_error);
}

}  // namespace
}  // namespace rewinda::platform::system
