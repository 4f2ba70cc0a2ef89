/*
 * Checks the service that follows one current frame, and the command that turns a parameter into a
 * page or a playback run. The command moves the frame set by SetCurrentFrame, while its static
 * Navigate is given a frame directly. The source of the last request and the list of running
 * workflows are static, so they carry over from one request to the next. That list is how a new
 * playback request finds the previous one and disposes it.
 */
#include <gmock/gmock.h>

#include "CoreViewFixture.h"
#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/navigation/IPlayableContentWorkflowImpl.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"

namespace rewinda::testing {

// Records the runs it is asked for.
class FakeWorkflow : public shell::IPlayableContentWorkflowImpl {
    Q_OBJECT

public:
    void StartPlaybackWorkflow(platform::xaml::Frame* frame,
                               std::shared_ptr<data::PlayableContentWorkflow> parameter) override {
        startedIn = frame;
        request = parameter;
    }
    // As the real workflow does, lets go of its request.
    void Dispose() override {
        disposed = true;
        request.reset();
    }

    // The frame is only remembered for comparison and is not owned.
    platform::xaml::Frame* startedIn = nullptr;
    // Shares ownership of a request that itself holds this workflow, so the two keep each other
    // alive until Dispose lets go.
    std::shared_ptr<data::PlayableContentWorkflow> request;
    bool disposed = false;
};

namespace {

using data::IoC;
using shell::NavigateToCommand;
using ::testing::ElementsAre;

using NavigationServiceTest = CoreViewFixture;

// Builds a new model on each call; the title is what identifies it after the parameter has been
// written as text and read back.
QVariant Brand() {
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetBrandWebSafeTitle(QStringLiteral("the-long-shore"));
    return QVariant::fromValue(brand);
}

TEST_F(NavigationServiceTest, ReportsEveryNavigationOfTheCurrentFrameOnly) {
    QStringList heard;
    // Each report becomes one line: whether the sender is the frame, the page name, the back flag
    // and the parameter. Going to B with "p" gives "1 test-page 0 p".
    navigation->Navigated().Subscribe([&](QObject* sender, const data::NavigatedEventArgs& e) {
        heard.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(sender == frame)
                         .arg(e.AnalyticsPageName())
                         .arg(e.IsNavigatingBack())
                         .arg(e.Parameter().toString()));
    });
    Go(QStringLiteral("A"), QStringLiteral("before"));
    EXPECT_TRUE(heard.isEmpty()) << "no frame is listened to yet";

    navigation->SetCurrentFrame(frame);
    // Called again for a frame that is already listened to; each navigation must still be reported
    // just once.
    navigation->OnFrameChanges();
    Go(QStringLiteral("B"), QStringLiteral("p"));
    Back();
    // The way back reports the parameter A was opened with, although that visit took place before
    // anyone listened.
    EXPECT_THAT(heard, ElementsAre(u"1 test-page 0 p", u"1 test-page 1 before"));

    platform::xaml::Frame other;
    navigation->SetCurrentFrame(&other);
    EXPECT_EQ(navigation->CurrentFrame(), &other);
    Go(QStringLiteral("C"));
    EXPECT_EQ(heard.size(), 2) << "the old frame is no longer listened to";
}

TEST_F(NavigationServiceTest, ClearHistoryEmptiesTheCurrentFramesBackStack) {
    // Without a current frame there is no history to clear, and the call throws, whereas the
    // command below quietly does nothing in that case.
    EXPECT_THROW(navigation->ClearHistory(), data::InvalidOperationException);
    Go(QStringLiteral("A"));
    Go(QStringLiteral("B"));
    navigation->SetCurrentFrame(frame);
    navigation->ClearHistory();
    EXPECT_FALSE(frame->CanGoBack());
    EXPECT_EQ(frame->CurrentSourcePageType(), u"B");
}

TEST_F(NavigationServiceTest, ExecuteNavigatesTheCurrentFrameToTheMappedPage) {
    NavigateToCommand command;
    EXPECT_TRUE(command.CanExecute(Brand()));
    command.Execute(Brand());
    EXPECT_EQ(frame->CurrentSourcePageType(), u"") << "no current frame: nothing";

    navigation->SetCurrentFrame(frame);
    // An empty parameter leads to no page, but the name of the source is recorded all the same. It
    // is planted here so that the next Execute, which names no source, can be seen to clear it.
    NavigateToCommand::Navigate(frame, QVariant(), QStringLiteral("MenuViewModel"));
    EXPECT_EQ(NavigateToCommand::SourceOfNavigationRequest(), u"MenuViewModel");
    command.Execute(Brand());
    Settle();
    EXPECT_EQ(NavigateToCommand::SourceOfNavigationRequest(), u"");
    ASSERT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    QVariant parameter;
    // The frame's entry holds text, so decoding it shows that the model survives the trip and not
    // just that a page was opened.
    ASSERT_TRUE(shell::NavigationParameter::TryDeserializeNavigationParameter(
        frame->CurrentEntry()->Parameter.toString(), parameter));
    EXPECT_EQ(parameter.value<std::shared_ptr<data::BrandModel>>()->BrandWebSafeTitle(), u"the-long-shore");
    EXPECT_EQ(CurrentViewModel()->Take().first(), u"Clear");

    // A parameter without a page goes nowhere.
    command.Execute(QVariant::fromValue(std::make_shared<QObject>()));
    // BrandHubView was the first page of this frame, so a depth of 0 means that nothing was opened
    // after it.
    EXPECT_EQ(frame->BackStackDepth(), 0);
}

TEST_F(NavigationServiceTest, NewPlaybackRequestDisposesThePreviousWorkflow) {
    // Transient gives each request a workflow of its own, so the disposed run and the new one can
    // be told apart below.
    IoC::Container()->RegisterTransient<FakeWorkflow, shell::IPlayableContentWorkflowImpl>();
    auto first = std::make_shared<data::PlayableContentWorkflow>(std::make_shared<data::EpisodeModel>());
    auto second =
        std::make_shared<data::PlayableContentWorkflow>(std::make_shared<data::EpisodeModel>(), true);

    NavigateToCommand::Navigate(frame, QVariant::fromValue(first));
    // The raw pointer stays usable after the disposal because first still holds its workflow.
    auto* firstRun = dynamic_cast<FakeWorkflow*>(first->Workflow().get());
    ASSERT_NE(firstRun, nullptr);
    EXPECT_EQ(firstRun->startedIn, frame);
    EXPECT_EQ(firstRun->request, first);

    NavigateToCommand::Navigate(frame, QVariant::fromValue(second));
    auto* secondRun = dynamic_cast<FakeWorkflow*>(second->Workflow().get());
    ASSERT_NE(secondRun, nullptr);
    EXPECT_NE(secondRun, firstRun);
    EXPECT_TRUE(firstRun->disposed);
    EXPECT_FALSE(secondRun->disposed);
    // The previous request leaves the list when it is disposed, so only the newest one remains.
    ASSERT_EQ(NavigateToCommand::s_wfList().size(), 1);
    EXPECT_EQ(NavigateToCommand::s_wfList().first(), second);
    EXPECT_EQ(frame->CurrentSourcePageType(), u"") << "a request to play never navigates by itself";

    // A request from a layout arrives as a plain object pointer; the running list keeps its own copy.
    auto fromLayout = std::make_shared<data::PlayableContentWorkflow>(std::make_shared<data::EpisodeModel>(),
                                                                      false, QStringLiteral("tile"));
    // A plain pointer carries no ownership, so the list cannot rely on the caller to keep the
    // object alive. It stores a new request with the same episode, start choice and metadata.
    NavigateToCommand::Navigate(frame, QVariant::fromValue(static_cast<QObject*>(fromLayout.get())));
    EXPECT_TRUE(secondRun->disposed);
    ASSERT_EQ(NavigateToCommand::s_wfList().size(), 1);
    const auto kept = NavigateToCommand::s_wfList().first();
    EXPECT_NE(kept, fromLayout);
    EXPECT_EQ(kept->Episode(), fromLayout->Episode());
    EXPECT_EQ(kept->PlayFromStart(), std::optional<bool>(false));
    EXPECT_EQ(kept->AnalyticsMetadata(), u"tile");
}

}  // namespace
}  // namespace rewinda::testing

#include "NavigationServiceTest.moc"
