/*
 * Checks the media controls against a player on the simulated rig: commands sent to the controls
 * change the player, and status, position and metadata are read back through them.
 */
#include <gtest/gtest.h>

#include "platform/media/SystemMediaTransportControls.h"
#include "support/SimulatedMediaRig.h"

namespace rewinda::platform::media {
namespace {

using namespace std::chrono_literals;

TEST(SystemMediaTransportControlsTest, TransportCommandsReachThePlayerAndSeeksWaitOutAdverts) {
    testing::SimulatedMediaRig rig;
    rig.AddMedia(QStringLiteral("http://media.test/p.m3u8"), 60s);
    auto player = rig.MakePlayer();
    auto& controls = SystemMediaTransportControls::GetForCurrentView();
    controls.SetPlayer(player.get());
    controls.SetMetadata(QStringLiteral("Comet Tails"), QStringLiteral("Pocket Planets"));
    EXPECT_EQ(controls.PlaybackStatus(), QStringLiteral("Stopped"));
    player->SetSource(QUrl(QStringLiteral("http://media.test/p.m3u8")));
    rig.scheduler->AdvanceBy(100ms);
    EXPECT_EQ(controls.PlaybackStatus(), QStringLiteral("Playing"));
    controls.PlayPause();
    EXPECT_EQ(controls.PlaybackStatus(), QStringLiteral("Paused"));
    // Positions are in microseconds here, so 10'000'000 is the 10 s read from the player below.
    controls.Seek(10'000'000);
    EXPECT_EQ(controls.PositionMicroseconds(), 10'000'000);
    player->SetAdvertisingState(AdvertisingState::Linear);
    // Ignored while an advert runs: the player stays at 10 s instead of going to 40 s.
    controls.SetPosition(40'000'000);
    EXPECT_EQ(player->Position(), 10s);
    player->SetAdvertisingState(AdvertisingState::None);
    EXPECT_EQ(controls.Metadata().value(QStringLiteral("xesam:title")).toString(),
              QStringLiteral("Comet Tails"));
    EXPECT_EQ(controls.Metadata().value(QStringLiteral("mpris:length")).toLongLong(), 60'000'000);
    controls.SetIsEnabled(false);
    EXPECT_FALSE(controls.IsRegistered());
    // The controls hold a plain pointer to the player and must drop it when the player is
    // destroyed.
    player.reset();
    EXPECT_EQ(controls.Player(), nullptr);
    // The controls come from a static accessor and not from this test, so the enabled state is put
    // back for later users.
    controls.SetIsEnabled(true);
}

}  // namespace
}  // namespace rewinda::platform::media
