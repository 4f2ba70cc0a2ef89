/*
 * Covers the way from raw controller input to key events. Mapping tables turn SDL buttons and axes
 * into gamepad keys and those into routed keys, a threshold pair decides whether an axis counts as
 * held, and the repeater turns held directions into repeated presses. The repeater runs on a
 * manual scheduler, so delays and intervals are checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_gamecontroller.h>

#include <vector>

#include "platform/xaml/GamepadMapping.h"
#include "platform/xaml/GamepadRepeater.h"
#include "platform/xaml/KeyMapping.h"
#include "support/ManualScheduler.h"

namespace rewinda::platform::xaml {
namespace {

using namespace std::chrono_literals;
using K = VirtualKey;

// The mapping has two stages: ButtonKey gives the gamepad key, MappedKey the key it is routed as.
// A and B become Enter and Escape and the D-pad becomes arrows, while the other mapped buttons
// route to themselves.
TEST(GamepadMappingTest, ButtonsMapToGamepadKeysAndThoseToTheirRoutedKeys) {
    struct Row {
        int button;
        std::optional<K> gamepad;
        K routed;
    };
    const std::vector<Row> table{
        {SDL_CONTROLLER_BUTTON_A, K::GamepadA, K::Enter},
        {SDL_CONTROLLER_BUTTON_B, K::GamepadB, K::Escape},
        {SDL_CONTROLLER_BUTTON_X, K::GamepadX, K::GamepadX},
        {SDL_CONTROLLER_BUTTON_Y, K::GamepadY, K::GamepadY},
        {SDL_CONTROLLER_BUTTON_START, K::GamepadMenu, K::GamepadMenu},
        {SDL_CONTROLLER_BUTTON_BACK, K::GamepadView, K::GamepadView},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, K::GamepadLeftShoulder, K::GamepadLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, K::GamepadRightShoulder, K::GamepadRightShoulder},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, K::GamepadLeftThumbstickButton, K::GamepadLeftThumbstickButton},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, K::GamepadRightThumbstickButton, K::GamepadRightThumbstickButton},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, K::GamepadDPadUp, K::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, K::GamepadDPadDown, K::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, K::GamepadDPadLeft, K::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, K::GamepadDPadRight, K::Right},
        {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt, K::None},
        {SDL_CONTROLLER_BUTTON_MISC1, std::nullopt, K::None},
        {SDL_CONTROLLER_BUTTON_INVALID, std::nullopt, K::None},
    };
    for (const Row& row : table) {
        EXPECT_EQ(GamepadMapping::ButtonKey(row.button), row.gamepad) << row.button;
        // Buttons without a gamepad key have no second stage to check, so their routed column is
        // only a filler.
        if (row.gamepad) {
            EXPECT_EQ(KeyMapping::MappedKey(*row.gamepad), row.routed) << row.button;
            EXPECT_TRUE(KeyMapping::IsGamepadKey(*row.gamepad)) << row.button;
        }
    }
}

TEST(GamepadMappingTest, AxesDriveStickDirectionsAndTriggersWithHysteresis) {
    const auto x = GamepadMapping::AxisKeysOf(SDL_CONTROLLER_AXIS_LEFTX);
    EXPECT_EQ(x.negative, K::GamepadLeftThumbstickLeft);
    EXPECT_EQ(x.positive, K::GamepadLeftThumbstickRight);
    const auto y = GamepadMapping::AxisKeysOf(SDL_CONTROLLER_AXIS_LEFTY);
    EXPECT_EQ(y.negative, K::GamepadLeftThumbstickUp);
    // SDL reports a stick pushed down as a positive Y value, so positive means down here.
    EXPECT_EQ(y.positive, K::GamepadLeftThumbstickDown);
    EXPECT_EQ(GamepadMapping::AxisKeysOf(SDL_CONTROLLER_AXIS_TRIGGERRIGHT).positive, K::GamepadRightTrigger);
    // A trigger travels one way from rest, so it has only a positive key.
    EXPECT_FALSE(GamepadMapping::AxisKeysOf(SDL_CONTROLLER_AXIS_TRIGGERLEFT).negative);
    EXPECT_FALSE(GamepadMapping::AxisKeysOf(SDL_CONTROLLER_AXIS_RIGHTX).positive);
    for (K stick : {K::GamepadLeftThumbstickUp, K::GamepadLeftThumbstickDown, K::GamepadLeftThumbstickLeft,
                    K::GamepadLeftThumbstickRight}) {
        EXPECT_TRUE(GamepadMapping::Repeats(stick));
    }
    EXPECT_EQ(KeyMapping::MappedKey(K::GamepadLeftThumbstickLeft), K::Left);
    EXPECT_FALSE(GamepadMapping::Repeats(K::GamepadA));

    struct Step {
        int value;
        bool wasHeld;
        bool held;
    };
    // An axis becomes held at 16000 and stays held until it drops below 8000. The gap keeps a
    // stick resting near one threshold from flickering: 9000 is still held after a press, although
    // it would not start one.
    for (const Step& s : {Step{15999, false, false}, Step{16000, false, true}, Step{9000, true, true},
                          Step{8000, true, true}, Step{7999, true, false}, Step{-32768, false, false}}) {
        EXPECT_EQ(GamepadMapping::IsHeld(s.value, s.wasHeld), s.held) << s.value << s.wasHeld;
    }
}

// One call of the repeater's callback, stamped with the manual time at which it came.
struct Event {
    K key;
    bool pressed;
    bool repeat;
    std::chrono::milliseconds at;
    bool operator==(const Event&) const = default;
};

class GamepadRepeaterTest : public ::testing::Test {
protected:
    // Declared before the repeater, which is built on it and whose callback also uses the event
    // list; members are destroyed in reverse order, so both outlive it.
    testing::ManualScheduler time;
    std::vector<Event> events;
    GamepadRepeater repeater{time, [this](K key, bool pressed, bool repeat) {
                                 events.push_back({key, pressed, repeat, time.Now()});
                             }};
};

TEST_F(GamepadRepeaterTest, HeldDirectionRepeatsAfterADelayAndAccelerates) {
    repeater.Press(K::GamepadDPadDown);
    // One millisecond short of the 400 ms delay, only the initial press has been reported.
    time.AdvanceBy(399ms);
    ASSERT_EQ(events.size(), 1u);
    time.AdvanceBy(1ms);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (Event{K::GamepadDPadDown, true, true, 400ms}));
    time.AdvanceBy(2000ms);
    std::vector<std::chrono::milliseconds> gaps;
    // Starts at 2 because events 0 and 1 are the press and the first repeat; the gap between those
    // is the initial delay and not part of the acceleration.
    for (std::size_t i = 2; i < events.size(); ++i) {
        gaps.push_back(events[i].at - events[i - 1].at);
    }
    ASSERT_GE(gaps.size(), 6u);
    EXPECT_EQ(gaps[0], 160ms);
    EXPECT_EQ(gaps[1], 120ms);
    EXPECT_EQ(gaps[2], 90ms);
    // After the three exact values only the shape is fixed: gaps never grow and never fall below
    // the fastest interval, which the last one must have reached.
    for (std::size_t i = 1; i < gaps.size(); ++i) {
        EXPECT_LE(gaps[i], gaps[i - 1]);
        EXPECT_GE(gaps[i], GamepadRepeater::kFastestInterval);
    }
    EXPECT_EQ(gaps.back(), GamepadRepeater::kFastestInterval);

    // The one event still to come is the release itself; a whole second without more shows that
    // the repeat timer has stopped.
    const std::size_t before = events.size();
    repeater.Release(K::GamepadDPadDown);
    time.AdvanceBy(1s);
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().pressed, false);
}

TEST_F(GamepadRepeaterTest, OnlyTheLastDirectionRepeatsAndButtonsNever) {
    // A button reports its press once, however long it is held.
    repeater.Press(K::GamepadA);
    time.AdvanceBy(1s);
    EXPECT_EQ(events.size(), 1u);
    repeater.Press(K::GamepadDPadLeft);
    time.AdvanceBy(200ms);
    // Pressed at 1200 ms while the D-pad is still held, it takes over the repeat with a full new
    // delay: 1200 + 400 = 1600 ms, where the D-pad alone would have repeated at 1400.
    repeater.Press(K::GamepadLeftThumbstickUp);
    time.AdvanceBy(399ms);
    EXPECT_EQ(events.size(), 3u);  // no repeat yet: the new direction restarted the delay
    time.AdvanceBy(1ms);
    EXPECT_EQ(events.back(), (Event{K::GamepadLeftThumbstickUp, true, true, 1600ms}));
    // Releasing the older direction leaves the newer one repeating.
    repeater.Release(K::GamepadDPadLeft);
    // Counted after the release event, so the only addition within 160 ms, the first repeat gap,
    // is the repeat due at 1760 ms.
    const std::size_t before = events.size();
    time.AdvanceBy(160ms);
    EXPECT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().key, K::GamepadLeftThumbstickUp);
    // Cancelling ends the repeat without reporting a release, so the count stays where it was.
    repeater.Cancel();
    time.AdvanceBy(1s);
    EXPECT_EQ(events.size(), before + 1);
}

}  // namespace
}  // namespace rewinda::platform::xaml
