/*
 * Takes one frame from having no page to hosting a dialog and asks App at each stage whether back
 * navigation is disabled. The answer is true only while the owner page has an open dialog whose
 * own page has been told it cannot navigate back. Posted work goes to a manual scheduler, so the
 * test decides when the dialog's queued steps run.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "app/App.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/UiThread.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"
#include "shell/startup/SuspensionManager.h"
#include "support/ManualScheduler.h"
#include "views/base/CoreView.h"
#include "views/base/ViewsBaseModule.h"

namespace rewinda::testing {
namespace {

using views::CoreView;

TEST(DialogBackNavigationTest, OnlyADialogPageThatRefusesBackBlocksTheBackRequest) {
    views::ViewsBaseModule::EnsureRegistered();
    ManualScheduler scheduler;
    // UiThread keeps a pointer to this stack object, so both registrations are set back to null
    // before the test returns.
    platform::xaml::UiThread::SetDispatcher(&scheduler);
    platform::xaml::UiThread::SetScheduler(&scheduler);
    shell::SuspensionManager::Reset();
    {
        // The inner scope destroys the window, registry and engine, in that order, while the
        // scheduler is still installed; work queued by their destruction is then run after the
        // scope.
        QQmlEngine engine;
        platform::xaml::PageRegistry registry(false);
        registry.SetEngine(&engine);
        const QUrl layout =
            QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/app/qml/PlainCoreView.qml"));
        registry.Register(QStringLiteral("Owner"), layout);
        registry.Register(QStringLiteral("ErrorView"), layout);
        QQuickWindow window;
        auto* frame = new platform::xaml::Frame(window.contentItem());
        frame->SetRegistry(&registry);

        EXPECT_FALSE(app::App::DialogBackNavigationIsDisabled(nullptr));
        EXPECT_FALSE(app::App::DialogBackNavigationIsDisabled(frame)) << "no page";
        ASSERT_TRUE(frame->Navigate(QStringLiteral("Owner")));
        auto* owner = qobject_cast<CoreView*>(frame->Content());
        ASSERT_NE(owner, nullptr);
        EXPECT_FALSE(app::App::DialogBackNavigationIsDisabled(frame)) << "no dialog";

        const shell::ShowChildModalDialogEventArgs args{
            QVariant::fromValue(std::make_shared<shell::ExceptionDetailsModel>()), true};
        owner->ShowChildModalDialog(&args);
        scheduler.RunPending();
        auto* dialogPage = qobject_cast<CoreView*>(owner->ChildModalDialogFrame()->Content());
        ASSERT_NE(dialogPage, nullptr);
        EXPECT_FALSE(app::App::DialogBackNavigationIsDisabled(frame));
        dialogPage->SetCanNavigateBack(false);
        EXPECT_TRUE(app::App::DialogBackNavigationIsDisabled(frame));
        // The answer must be false straight after closing, before the pending work has run.
        owner->CloseChildModalDialog();
        EXPECT_FALSE(app::App::DialogBackNavigationIsDisabled(frame));
        scheduler.RunPending();
    }
    scheduler.RunPending();
    platform::xaml::UiThread::SetDispatcher(nullptr);
    platform::xaml::UiThread::SetScheduler(nullptr);
    shell::SuspensionManager::Reset();
}

}  // namespace
}  // namespace rewinda::testing
