/*
 * Plays an episode through the application's real service graph: a request is handed to
 * NavigateToCommand from a tile's page, and the frame is expected to end up on the player with
 * that episode. The steps in between finish asynchronously, so the test pumps the event loop until
 * the page changes and only then inspects the view model.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/IoC.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "playback/PlayerPageView.h"
#include "playback/PlayerPageViewModel.h"
#include "shell/navigation/NavigateToCommand.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "views/ViewsModule.h"

using namespace rewinda;

namespace {

// A request to play through the application's own service graph, from a tile's page to the player.
struct PlaybackRequestFixture : ::testing::Test {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    platform::xaml::Frame* frame = nullptr;

    void SetUp() override {
        // Installed before Initialise, so services that read the deployment while being built find
        // the stub.
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(), QStringLiteral("stub"))));
        app::ServiceLocator::Reset();
        app::ServiceLocator::Initialise();
        shell::NavigateToCommand::Reset();
        views::ViewsModule::RegisterPages();
        auto& registry = platform::xaml::PageRegistry::Default();
        registry.SetEngine(&engine);
        registry.Register(QStringLiteral("BrandHubView"),
                          QUrl::fromLocalFile(QStringLiteral(
                              REWINDA_SOURCE_DIR "/tests/shell/workflow/qml/WorkflowTestPage.qml")));
        window->resize(1024, 768);
        frame = new platform::xaml::Frame(window->contentItem());
        // The frame needs a current page, since the request is made from one.
        ASSERT_TRUE(frame->Navigate(QStringLiteral("BrandHubView")));
    }
    void TearDown() override {
        shell::NavigateToCommand::Reset();
        // The window and its pages go while the services still exist; the service graph is torn
        // down last.
        window.reset();
        platform::xaml::PageRegistry::Default().Unregister(QStringLiteral("BrandHubView"));
        app::ServiceLocator::Reset();
    }
};

}  // namespace

TEST_F(PlaybackRequestFixture, AnEpisodeWithoutGuidanceReachesThePlayer) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetName(QStringLiteral("Episode 1"));
    // No position is stored under this id, which is why playback is expected to start at zero.
    episode->SetMediaAssetId(QStringLiteral("asset-never-watched"));
    auto request = std::make_shared<data::PlayableContentWorkflow>(episode, QStringLiteral("tile"));
    // QVariant records the static type it is given, so the cast makes the parameter a shared
    // pointer to QObject, not to the workflow class.
    shell::NavigateToCommand::Navigate(frame, QVariant::fromValue(std::static_pointer_cast<QObject>(request)),
                                       QStringLiteral(""));
    // The navigation isn't complete when Navigate returns, so reading the frame's content without
    // this wait could still find the tile page.
    ASSERT_TRUE(
        rewinda::testing::PumpUntil([&] { return frame->CurrentSourcePageType() == u"PlayerPageView"; }));
    auto* player = qobject_cast<playback::PlayerPageView*>(frame->Content());
    ASSERT_NE(player, nullptr);
    auto* vm = qobject_cast<playback::PlayerPageViewModel*>(player->ViewModelObject());
    ASSERT_NE(vm, nullptr);
    ASSERT_TRUE(vm->Episode());
    EXPECT_EQ(vm->Episode()->Name(), u"Episode 1");
    EXPECT_EQ(vm->ResumePosition(), data::TimeSpan::Zero());  // nothing stored to resume from
}
