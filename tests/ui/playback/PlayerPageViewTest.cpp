#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "data/foundation/IoC.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/UiThread.h"
#include "playback/PlayerPageView.h"
#include "playback/messages/PlayerMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationService.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/workflow/PlayableContentViewModel.h"
#include "support/ManualScheduler.h"
#include "support/MessengerRecorder.h"
#include "views/ViewsModule.h"

namespace rewinda::testing {
namespace {

using data::IoC;

// The player page in a window, reached the way the playback workflow reaches it.
struct PlayerPageFixture : ::testing::Test {
    ManualScheduler ui;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    platform::xaml::Frame* frame = nullptr;
    std::shared_ptr<shell::NavigationService> navigation = std::make_shared<shell::NavigationService>();
    MessengerRecorder recorder;
    QStringList menu;

    void SetUp() override {
        platform::xaml::UiThread::SetDispatcher(&ui);
        platform::xaml::UiThread::SetScheduler(&ui);
        IoC::Clear();
        IoC::Register<shell::NavigationService>(navigation);
        navigation->SetDisableMenu([this] { menu << QStringLiteral("hidden"); });
        navigation->SetEnableMenu([this] { menu << QStringLiteral("shown"); });
        shell::AppOrientationStack::Reset();
        shell::AppOrientationStack::Initialise();
        views::ViewsModule::RegisterPages();
        auto& registry = platform::xaml::PageRegistry::Default();
        registry.SetEngine(&engine);
        registry.Register(QStringLiteral("BrandHubView"),
                          QUrl::fromLocalFile(QStringLiteral(
                              REWINDA_SOURCE_DIR "/tests/shell/workflow/qml/WorkflowTestPage.qml")));
        recorder.Record<playback::PlayerNavigatedFromMessage>();
        window->resize(1024, 768);
        frame = new platform::xaml::Frame(window->contentItem());
        frame->setSize(QSizeF(1024, 768));
        ASSERT_TRUE(frame->Navigate(QStringLiteral("BrandHubView")));
    }
    void TearDown() override {
        window.reset();
        ui.RunPending();
        platform::xaml::PageRegistry::Default().Unregister(QStringLiteral("BrandHubView"));
        shell::AppOrientationStack::Reset();
        IoC::Clear();
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }

    void ShowPlayer(const QString& brand, const QString& name) {
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetBrandTitle(brand);
        episode->SetName(name);
        auto request =
            std::make_shared<shell::PlayableContentViewModel>(episode, false, QStringLiteral("tile"), true);
        shell::NavigateToCommand::Navigate(frame,
                                           QVariant::fromValue(std::static_pointer_cast<QObject>(request)));
        ui.RunPending();
    }
    QString Text(const char* name) const {
        auto* page = qobject_cast<playback::PlayerPageView*>(frame->Content());
        QObject* item = page ? page->FindName(QString::fromLatin1(name)) : nullptr;
        return item ? item->property("text").toString() : QString();
    }
    void Snap(const QString& name) {
        const QString shots = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            EXPECT_TRUE(window->grabWindow().save(shots + u'/' + name + QStringLiteral(".png")));
        }
    }
};

TEST_F(PlayerPageFixture, ShowsTheRequestedEpisodeAndSaysWhenItIsLeft) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ShowPlayer(QStringLiteral("The Night Ferry"), QStringLiteral("Episode 3: Crossing at Dawn"));
    ASSERT_EQ(frame->CurrentSourcePageType(), u"PlayerPageView");
    EXPECT_EQ(Text("episodeTitle"), u"Episode 3: Crossing at Dawn");
    EXPECT_EQ(Text("brandTitle"), u"The Night Ferry");
    auto* page = qobject_cast<playback::PlayerPageView*>(frame->Content());
    ASSERT_TRUE(page && page->Model());
    EXPECT_TRUE(page->Model()->ResumeSelected());
    EXPECT_TRUE(page->Model()->IsGuidanceRequired());
    EXPECT_EQ(int(shell::AppOrientationStack::Current()), 5);
    EXPECT_EQ(menu, QStringList{QStringLiteral("hidden")});
    EXPECT_EQ(recorder.Total(), 0);
    Snap(QStringLiteral("player-placeholder"));

    frame->GoBack();
    ui.RunPending();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    EXPECT_EQ(recorder.Count<playback::PlayerNavigatedFromMessage>(), 1);
    EXPECT_EQ(shell::AppOrientationStack::Current(), shell::AppOrientationStack::Default());
    EXPECT_EQ(menu, (QStringList{QStringLiteral("hidden"), QStringLiteral("shown")}));
}

TEST_F(PlayerPageFixture, UnreadableParameterShowsNoTitle) {
    ASSERT_TRUE(frame->Navigate(QStringLiteral("PlayerPageView"), QStringLiteral("<Navigation/>")));
    ui.RunPending();
    EXPECT_EQ(Text("episodeTitle"), QString());
    auto* page = qobject_cast<playback::PlayerPageView*>(frame->Content());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->Model());
}

}  // namespace
}  // namespace rewinda::testing
