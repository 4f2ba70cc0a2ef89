/*
 * Checks how a rendition is picked under a bit rate limit, first through the static Choose and
 * then through a plugin attached to a player on the simulated rig.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/media/AdaptivePlugin.h"
#include "support/SimulatedMediaRig.h"

namespace rewinda::platform::media {
namespace {

using namespace std::chrono_literals;

TEST(AdaptivePluginTest, ChoosesTheHighestRenditionThatFits) {
    const QList<Rendition> renditions{{0, 100000, 180}, {1, 240000, 360}, {2, 800000, 720}};
    struct Case {
        qint64 limit;
        // A limit of 0 means no limit, so the highest wins. 240000 equals a bit rate and still
        // fits. 50000 is below all three, and the lowest is taken instead of none.
        int expected;
    } const cases[] = {{0, 2}, {1000000, 2}, {300000, 1}, {240000, 1}, {50000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(AdaptivePlugin::Choose(renditions, c.limit)->index, c.expected);
    }
    EXPECT_FALSE(AdaptivePlugin::Choose({}, 0));
}

TEST(AdaptivePluginTest, SelectsAndReportsTheRenditionWhenTheProgrammeOpens) {
    testing::SimulatedMediaRig rig;
    SimulatedMedia item;
    item.duration = 60s;
    item.renditions = {{0, 100000, 180}, {1, 240000, 360}};
    const QUrl source(QStringLiteral("http://media.test/p.m3u8"));
    rig.media->Add(source, item);
    auto player = rig.MakePlayer();
    auto plugin = std::make_shared<AdaptivePlugin>();
    // Set before the source opens: 200000 admits the 100000 rendition but not the 240000 one.
    plugin->SetMaxBitsPerSecond(200000);
    player->AddPlugin(plugin);
    QSignalSpy chosen(plugin.get(), &AdaptivePlugin::renditionChosen);
    player->SetSource(source);
    rig.scheduler->AdvanceBy(100ms);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(plugin->ChosenRendition()->index, 0);
    EXPECT_EQ(static_cast<SimulatedMediaEngine&>(player->Engine()).SelectedRendition(), 0);
    // Lifting the limit chooses again at once, without reopening the source.
    plugin->SetMaxBitsPerSecond(0);
    EXPECT_EQ(plugin->ChosenRendition()->index, 1);
}

}  // namespace
}  // namespace rewinda::platform::media
