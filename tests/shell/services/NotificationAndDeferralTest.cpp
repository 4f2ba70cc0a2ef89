/*
 * Covers three services whose work finishes later or elsewhere: the notice display, the browser
 * launcher and the deferral of suspension. ManualScheduler stands for the UI thread and its
 * timers, so time passes and posted work runs only when a test says so. In the deferral tests,
 * registered work is started by a suspend and hands the test a completion; calling that completion
 * starts the next work, and the suspend finishes after the last one. Registrations are made
 * through static calls, so they outlive a single fixture unless they are taken back.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"

#include "shell/services/BrowserLauncher.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/services/ShutdownDeferralIntrest.h"
#include "shell/services/SucessMessageModel.h"
#include "shell/services/ToastNotificationDisplayService.h"

#include "support/ManualScheduler.h"

using namespace rewinda;
using namespace rewinda::shell;
using namespace std::chrono_literals;

namespace {

std::shared_ptr<SucessMessageModel> Notice(const QString& text) {
    auto notice = std::make_shared<SucessMessageModel>();
    notice->SetMessage(text);
    return notice;
}

}  // namespace

TEST(ToastDisplay, ANewNoticeReplacesTheShownOneAndRestartsTheTime) {
    auto ui = std::make_shared<rewinda::testing::ManualScheduler>();
    auto toasts = std::make_shared<ToastNotificationService>();
    ToastNotificationDisplayService display(toasts, std::make_shared<DispatcherHelperService>(ui), ui);
    EXPECT_FALSE(display.IsOpen());

    auto first = Notice(QStringLiteral("Added to My List"));
    toasts->Notify(first);
    EXPECT_EQ(display.Current(), first);
    ui->AdvanceBy(2s);
    auto second = Notice(QStringLiteral("Removed"));
    toasts->Notify(second);
    EXPECT_EQ(display.Current(), second);
    // The second notice came at 2 s and gets its own five seconds: still open at 6.999 s, closed
    // at 7 s. Had the first notice's timer kept its effect, the display would have closed at 5 s.
    ui->AdvanceBy(4999ms);
    EXPECT_TRUE(display.IsOpen());
    ui->AdvanceBy(1ms);
    EXPECT_FALSE(display.IsOpen());
    EXPECT_EQ(ui->PendingTimers(), 0u);
}

TEST(ToastDisplay, RequiresItsSource) {
    auto ui = std::make_shared<rewinda::testing::ManualScheduler>();
    try {
        ToastNotificationDisplayService display(nullptr, std::make_shared<DispatcherHelperService>(ui), ui);
        FAIL();
    } catch (const rewinda::data::ArgumentNullException& e) {
        // The name is compared exactly, so it has to be spelled just as the constructor reports
        // it.
        EXPECT_EQ(e.ParamName(), QStringLiteral("notficationSource"));
    }
}

namespace {

class RecordingLauncher final : public platform::system::Launcher {
public:
    std::vector<QUrl> launched;
    bool LaunchUri(const QUrl& url) override {
        launched.push_back(url);
        return true;
    }
};

}  // namespace

TEST(BrowserLauncherTest, HandsOnlyWebAddressesToTheSystem) {
    auto system = std::make_shared<RecordingLauncher>();
    BrowserLauncher launcher(system);
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ms-windows-store:PDP?PFN=x", ""}) {
        // Declared inside the loop so that an error from one address cannot pass for the answer to
        // the next.
        rewinda::data::Error error;
        launcher.LaunchUriAsync(QUrl(QString::fromLatin1(address)),
                                [&](rewinda::data::Error e) { error = e; });
        EXPECT_TRUE(rewinda::data::ErrorAs<rewinda::data::ArgumentException>(error)) << address;
    }
    EXPECT_TRUE(system->launched.empty());
    bool completed = false;
    launcher.LaunchUriAsync(QUrl(QStringLiteral("https://example.org/help")), [&](rewinda::data::Error e) {
        completed = true;
        EXPECT_FALSE(e);
    });
    // Without this flag the check inside the callback would pass unnoticed if the callback were
    // never called.
    EXPECT_TRUE(completed);
    EXPECT_EQ(system->launched.size(), 1u);
}

namespace {

// Drives a lifecycle whose suspend is held open by work the test completes by hand. The addresses
// of keyA and keyB serve as registration keys; their values are not used. ui is declared before
// lifecycle because lifecycle is constructed from it.
struct DeferralFixture : ::testing::Test {
    rewinda::testing::ManualScheduler ui;
    platform::system::ApplicationLifecycle lifecycle{ui, nullptr};
    bool suspended = false;
    void SetUp() override {
        ShutdownDeferralIntrest::AttachTo(lifecycle);
        // Attaching twice must have no further effect: the tests expect each registered work to
        // start once per suspend.
        ShutdownDeferralIntrest::AttachTo(lifecycle);
        lifecycle.Launch();
    }
    void Suspend() {
        lifecycle.Suspend([this] { suspended = true; });
        ui.RunPending();
    }
    int keyA = 0;
    int keyB = 0;
    std::vector<std::string> log;
    std::vector<ShutdownDeferralIntrest::Completed> pending;

    // Records the start and parks the completion instead of calling it, which leaves the suspend
    // waiting until Finish.
    ShutdownDeferralIntrest::AsyncWork Work(std::string name) {
        return [this, name](ShutdownDeferralIntrest::Completed done) {
            log.push_back("start " + name);
            pending.push_back(std::move(done));
        };
    }
    // Completes the oldest started work, so at least one must be pending. The entry is taken out
    // before done is called, because done can start the next work at once, and that adds its own
    // completion to pending.
    void Finish(rewinda::data::Error error = {}) {
        auto done = pending.front();
        pending.erase(pending.begin());
        done(error);
    }
    // Both keys are released after every test, registered or not, since the callbacks capture this
    // fixture and must not run once it is gone.
    void TearDown() override {
        ShutdownDeferralIntrest::UnregisterIntrest(&keyA);
        ShutdownDeferralIntrest::UnregisterIntrest(&keyB);
    }
};

}  // namespace

TEST_F(DeferralFixture, NothingRegisteredTakesNoDeferral) {
    Suspend();
    EXPECT_TRUE(suspended);
}

TEST_F(DeferralFixture, WorkRunsOneAfterTheOtherAndAFailureDoesNotStopTheRest) {
    ShutdownDeferralIntrest::RegisterIntrest(&keyA, Work("a"));
    ShutdownDeferralIntrest::RegisterIntrest(&keyB, Work("b"));
    Suspend();
    EXPECT_EQ(log, (std::vector<std::string>{"start a"}));
    // The error from work a is handed over as its result. Work b still starts, and the suspend
    // keeps waiting until b has finished too.
    Finish(rewinda::data::MakeError<rewinda::data::IOException>());
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b"}));
    EXPECT_FALSE(suspended);
    Finish();
    ui.RunPending();
    EXPECT_TRUE(suspended);
}

TEST_F(DeferralFixture, ThrowingWorkIsSkippedAndRegisteringAgainReplaces) {
    ShutdownDeferralIntrest::RegisterIntrest(&keyA, [](auto) { throw rewinda::data::IOException(); });
    ShutdownDeferralIntrest::RegisterIntrest(&keyB, Work("first"));
    // The same key replaces its callback, so "first" never starts. The work under keyA throws
    // before it can use its completion, and the queue has to move on without it.
    ShutdownDeferralIntrest::RegisterIntrest(&keyB, Work("second"));
    Suspend();
    EXPECT_EQ(log, (std::vector<std::string>{"start second"}));
    Finish();
    ui.RunPending();
    EXPECT_TRUE(suspended);
}

TEST_F(DeferralFixture, RequiresACallback) {
    try {
        ShutdownDeferralIntrest::RegisterIntrest(&keyA, {});
        FAIL();
    } catch (const rewinda::data::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("callback"));
    }
}
