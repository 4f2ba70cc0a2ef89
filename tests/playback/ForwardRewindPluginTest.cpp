/*
 * Drives the fast-forward and rewind plugin against a simulated player and clock. Rate changes go
 * in by step or by table index, scheduler ticks move the position, and the rate events are
 * collected in order. The cases cover the table's ends, the distance per tick and the ways a scrub
 * finishes: at either end of the programme or because playback resumes.
 */
#include <gtest/gtest.h>

#include "playback/plugins/ForwardRewindPlugin.h"
#include "support/SimulatedMediaRig.h"

namespace rewinda::playback {
namespace {

using namespace std::chrono_literals;
using platform::media::MediaElementState;

class ForwardRewindPluginTest : public ::testing::Test {
protected:
    // Can be called repeatedly in one test: it replaces player and plugin but keeps the rig and
    // the collected rates.
    void Open(platform::media::Milliseconds duration, platform::media::Milliseconds at) {
        rig.AddMedia(source.toString(), duration);
        player = rig.MakePlayer();
        player->SetSeekWhileScrubbing(true);
        plugin = std::make_shared<ForwardRewindPlugin>(rig.scheduler.get());
        QObject::connect(plugin.get(), &ForwardRewindPlugin::PlaybackRateChanged,
                         [this](ForwardRewindPlugin*, const PlaybackRateChangedEventArgs& e) {
                             rates.push_back(e.Rate());
                         });
        player->AddPlugin(plugin);
        player->SetSource(source);
        // Gives the simulated open time to run before the start position is set.
        rig.scheduler->AdvanceBy(100ms);
        player->SetPosition(at);
    }

    const QUrl source{QStringLiteral("http://media.test/p.m3u8")};
    testing::SimulatedMediaRig rig;
    std::unique_ptr<platform::media::MediaPlayer> player;
    std::shared_ptr<ForwardRewindPlugin> plugin;
    std::vector<double> rates;
};

TEST_F(ForwardRewindPluginTest, WalksTheRateTableWithoutMinusOneAndStopsAtItsEnds) {
    Open(10min, 60s);
    plugin->Rewind();
    EXPECT_EQ(plugin->CurrentRate(), -2);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Paused);
    // Index 7 is normal rate; 6 is x-2 and 8 is x2, so -1 has no entry.
    plugin->ChangePlaybackRate(7);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    // Seven steps lead from 1 to 128; the eighth finds the table's end and raises no event.
    for (int i = 0; i < 8; ++i) {
        plugin->FastForward();
    }
    EXPECT_EQ(plugin->CurrentRate(), 128);
    EXPECT_EQ(rates, (std::vector<double>{-2, 1, 2, 4, 8, 16, 32, 64, 128}));
    // Indexes just outside the table are ignored and leave the rate as it was.
    plugin->ChangePlaybackRate(-1);
    plugin->ChangePlaybackRate(15);
    EXPECT_EQ(plugin->CurrentRate(), 128);
}

TEST_F(ForwardRewindPluginTest, ScrubsRateTimesHalfASecondPerTick) {
    Open(10min, 60s);
    plugin->ChangePlaybackRate(10);  // x8: 4 s per tick
    // Three ticks of 500 ms at 4 s each: 60 + 12 = 72 s.
    rig.scheduler->AdvanceBy(1500ms);
    EXPECT_EQ(player->Position(), 72s);
    EXPECT_TRUE(player->IsScrubbing());
}

TEST_F(ForwardRewindPluginTest, FastForwardIntoTheEndStopsFiveSecondsBeforeItAndRewindAtTheStart) {
    struct Case {
        const char* name;
        platform::media::Milliseconds duration, from;
        int index;
        platform::media::Milliseconds expected;
    } const cases[] = {
        {"x128 into the last minute", 10min, 9min + 30s, 14, 10min - 5s},
        {"x-2 past the start", 10min, 3s, 6, 0s},
        {"x128 on a programme shorter than the margin", 3s, 1s, 14, 0s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all rows, so rates left from the previous one must go.
        rates.clear();
        Open(c.duration, c.from);
        plugin->ChangePlaybackRate(c.index);
        rig.scheduler->AdvanceBy(5s);
        EXPECT_EQ(player->Position(), c.expected);
        EXPECT_FALSE(player->IsScrubbing());
        EXPECT_FALSE(plugin->IsScrubbing());
        ASSERT_FALSE(rates.empty());
        EXPECT_EQ(rates.back(), 1.0);
        EXPECT_EQ(plugin->CurrentRate(), 1.0);
    }
}

TEST_F(ForwardRewindPluginTest, PlayingDuringAScrubCompletesItAtNormalRate) {
    Open(10min, 60s);
    plugin->ChangePlaybackRate(9);  // x4: 2 s per tick
    rig.scheduler->AdvanceBy(1s);
    // Resuming the player directly, not through the plugin, must still end the scrub. Two ticks of
    // 2 s have passed, so it completes at 64 s.
    player->PlayResume();
    EXPECT_FALSE(player->IsScrubbing());
    EXPECT_EQ(plugin->CurrentRate(), 1.0);
    EXPECT_EQ(player->Position(), 64s);
    EXPECT_EQ(rates, (std::vector<double>{4, 1}));
}

// Every scrub ends with a rate event of 1, so an empty list shows that pausing, resuming and
// stopping at normal rate did not trigger that ending.
TEST_F(ForwardRewindPluginTest, StateChangesAtNormalRateAreNotTakenForTheEndOfAScrub) {
    Open(10min, 60s);
    player->Pause();
    player->PlayResume();
    player->Stop();
    EXPECT_TRUE(rates.empty());
    EXPECT_EQ(player->CurrentState(), MediaElementState::Stopped);
}

}  // namespace
}  // namespace rewinda::playback
