/*
 * Drives pages through new, back, home, refresh and resume arrivals and checks which calls their
 * recording view models receive, and in which order. Go, Back and Settle move the frame and run
 * the deferred loading. Take then returns the calls logged since the last Take, so a test empties
 * the log just before the step it looks at. When a page is left, its view model writes toWrite
 * into the state dictionary that FrameState holds under the page's key, and a later return reads
 * it from there. That key follows the page's depth in the history, not its type.
 */
#include <gmock/gmock.h>

#include "CoreViewFixture.h"

#include <functional>
#include "data/foundation/IoC.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "shell/startup/SuspensionManager.h"

namespace rewinda::testing {
namespace {

using platform::xaml::AppViewBackButtonVisibility;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using views::CoreView;

using CoreViewNavigationTest = CoreViewFixture;

AppViewBackButtonVisibility BackButton() {
    return platform::xaml::SystemNavigationManager::GetForCurrentView()->AppViewBackButtonVisibility();
}

// Depth counts from zero: A on an empty history is Page-0, and B with one entry behind it is
// Page-1. CanNavigateBack is true on A although nothing lies behind it, so it does not tell
// whether the back button is shown.
TEST_F(CoreViewNavigationTest, FirstArrivalKeysThePageByDepthAndBindsTheDecodedParameter) {
    Go(QStringLiteral("A"), BrandParameter());
    EXPECT_EQ(Current()->PageKey(), u"Page-0");
    EXPECT_THAT(CurrentViewModel()->Take(),
                ElementsAre(u"Clear", u"Bind BrandModel", u"NavigateTo set", u"Loaded"));
    EXPECT_EQ(CurrentViewModel()->CurrentNavigationMode(), platform::xaml::NavigationMode::New);
    EXPECT_TRUE(Current()->CanNavigateBack());
    EXPECT_EQ(BackButton(), AppViewBackButtonVisibility::Collapsed);

    // A string that does not decode is no error: the page loads as usual, with nothing bound.
    Go(QStringLiteral("B"), QStringLiteral("not an envelope"));
    EXPECT_EQ(Current()->PageKey(), u"Page-1");
    EXPECT_THAT(CurrentViewModel()->Take(),
                ElementsAre(u"Clear", u"Bind none", u"NavigateTo set", u"Loaded"));
    EXPECT_EQ(BackButton(), AppViewBackButtonVisibility::Visible);
}

TEST_F(CoreViewNavigationTest, NewArrivalDropsTheStateOfPagesAheadUpToTheFirstGap) {
    Go(QStringLiteral("A"));
    Go(QStringLiteral("B"));
    // Plants states ahead of B, as pages visited there would leave them. Page-4 is absent, so the
    // sweep that begins at Page-2, the key of the arriving C, removes Page-2 and Page-3, then
    // stops and never reaches Page-5.
    FrameState()->insert(QStringLiteral("Page-2"), QVariant::fromValue(shell::NewObjectDictionary()));
    FrameState()->insert(QStringLiteral("Page-3"), QVariant::fromValue(shell::NewObjectDictionary()));
    FrameState()->insert(QStringLiteral("Page-5"), QVariant::fromValue(shell::NewObjectDictionary()));
    Go(QStringLiteral("C"));
    EXPECT_EQ(Current()->PageKey(), u"Page-2");
    EXPECT_FALSE(FrameState()->contains(QStringLiteral("Page-2")));
    EXPECT_FALSE(FrameState()->contains(QStringLiteral("Page-3")));
    EXPECT_TRUE(FrameState()->contains(QStringLiteral("Page-5")));
    EXPECT_TRUE(FrameState()->contains(QStringLiteral("Page-1"))) << "the page left behind keeps its state";
}

TEST_F(CoreViewNavigationTest, CachedPageComingBackIsReboundNotCleared) {
    Go(QStringLiteral("A"), BrandParameter());
    RecordingViewModel* a = CurrentViewModel();
    // Written into the page's state when A is left by the next Go, and expected back as "Read
    // kept".
    a->toWrite.insert(QStringLiteral("k"), QStringLiteral("kept"));
    Go(QStringLiteral("B"));
    a->Take();

    Back();
    // A cached page gets Rebind in place of Clear and Bind, and reads its state after it. In a
    // full reload the read comes before the bind.
    EXPECT_THAT(a->Take(), ElementsAre(u"Rebind BrandModel 1", u"Read kept", u"NavigateTo set", u"Loaded"));
    EXPECT_EQ(a->CurrentNavigationMode(), platform::xaml::NavigationMode::Back);
}

// Leaves page A with a stored state, spoils its view model's cache and comes back.
void ExpectReloadOnReturn(CoreViewFixture& f, const std::function<void(RecordingViewModel&)>& spoil) {
    f.Go(QStringLiteral("A"), CoreViewFixture::BrandParameter());
    RecordingViewModel* a = f.CurrentViewModel();
    a->toWrite.insert(QStringLiteral("k"), QStringLiteral("stored"));
    f.Go(QStringLiteral("B"));
    a->Take();
    // Spoiled only after the departure, so the state is already stored and just the return can
    // notice the change.
    spoil(*a);
    f.Back();
    EXPECT_THAT(a->Take(),
                ElementsAre(u"Clear", u"Read stored", u"Bind BrandModel", u"NavigateTo set", u"Loaded"));
    // The reload also resets the failure mark, so the next return is not forced to reload by the
    // old one.
    EXPECT_FALSE(a->BindingFailed());
}

TEST_F(CoreViewNavigationTest, FailedBindingReloadsWithTheStoredState) {
    ExpectReloadOnReturn(*this, [](RecordingViewModel& vm) { vm.SetBindingFailed(true); });
}

TEST_F(CoreViewNavigationTest, RefusedCacheReloadsWithTheStoredState) {
    ExpectReloadOnReturn(*this, [](RecordingViewModel& vm) { vm.SetIsCacheAllowed(false); });
}

TEST_F(CoreViewNavigationTest, LoadStateOnNavigatingBackForcesAFreshBinding) {
    Go(QStringLiteral("A"), BrandParameter());
    RecordingViewModel* a = CurrentViewModel();
    a->toWrite.insert(QStringLiteral("k"), QStringLiteral("x"));
    // The request for a reload travels in the saved state itself, next to the ordinary values. The
    // view model's cache is left intact here, so this entry alone turns the rebind into a full
    // reload.
    a->toWrite.insert(CoreView::LoadStateOnNavigatingBackKey.toString(), true);
    Go(QStringLiteral("B"));
    a->Take();
    Back();
    EXPECT_THAT(a->Take(),
                ElementsAre(u"Clear", u"Read x", u"Bind BrandModel", u"NavigateTo set", u"Loaded"));
}

TEST_F(CoreViewNavigationTest, RebindViewModelRunsTheArrivalAsRefreshWithTheLastParameter) {
    Go(QStringLiteral("A"), BrandParameter());
    RecordingViewModel* a = CurrentViewModel();
    a->Take();
    Current()->RebindViewModel();
    // The page never left the frame, so there is no state to read and neither NavigateTo nor
    // Loaded is repeated.
    EXPECT_THAT(a->Take(), ElementsAre(u"Clear", u"Bind BrandModel"));
    EXPECT_EQ(a->CurrentNavigationMode(), platform::xaml::NavigationMode::Refresh);
}

TEST_F(CoreViewNavigationTest, ChangedParameterOnTheSameInstanceReloads) {
    Go(QStringLiteral("A"), BrandParameter(QStringLiteral("one")));
    RecordingViewModel* a = CurrentViewModel();
    Go(QStringLiteral("B"));
    // Opens A a second time at depth 2 while its first visit is still in the history at depth 0.
    // Both visits share one page instance, so the key has to be worked out anew on each arrival.
    Go(QStringLiteral("A"), BrandParameter(QStringLiteral("two")));
    ASSERT_EQ(CurrentViewModel(), a) << "the frame reuses the cached instance";
    EXPECT_EQ(Current()->PageKey(), u"Page-2");
    EXPECT_THAT(a->Take(), ::testing::Contains(u"Bind BrandModel"));
}

TEST_F(CoreViewNavigationTest, GoHomePassesIntermediatePagesWithoutLoadingThem) {
    for (const char* page : {"A", "B", "C", "D"}) {
        Go(QString::fromLatin1(page));
    }
    QList<RecordingViewModel*> reached;
    QObject::connect(frame, &platform::xaml::Frame::navigated, frame,
                     [&](platform::xaml::NavigationEventArgs* e) {
                         reached.append(ViewModelOf(qobject_cast<CoreView*>(e->Content)));
                         // Drops what the page logged on its earlier visit, so the later checks
                         // see only what follows this arrival.
                         reached.last()->Take();
                     });
    Current()->GoHome();
    Settle();
    // From D at depth 3 the way home arrives at C, B and A, so index 2 is the home page and the
    // first two were only passed.
    ASSERT_EQ(reached.size(), 3);
    // The flag is static and so shared by all pages: left set, it would reach into later
    // navigations too.
    EXPECT_FALSE(CoreView::IgnoreNavigation());
    EXPECT_EQ(frame->BackStackDepth(), 0);
    EXPECT_EQ(BackButton(), AppViewBackButtonVisibility::Collapsed);
    EXPECT_THAT(reached[2]->Take(), ElementsAre(u"Rebind none 1", u"Read ", u"NavigateTo set", u"Loaded"));
    for (int i = 0; i < 2; ++i) {
        // Passed through: left again at once (writing its state), never bound.
        EXPECT_THAT(reached[i]->Take(), ElementsAre(u"Write")) << "page " << i;
    }
}

TEST_F(CoreViewNavigationTest, PageStateSurvivesSuspensionAndTermination) {
    shell::SuspensionManager::RegisterFrame(frame, QStringLiteral("AppFrame"));
    Go(QStringLiteral("A"), BrandParameter());
    CurrentViewModel()->toWrite.insert(QStringLiteral("k"), QStringLiteral("saved"));
    Go(QStringLiteral("B"));
    bool saved = false;
    // The result is checked right after the call, so the callback has to run before SaveAsync
    // returns.
    shell::SuspensionManager::SaveAsync([&](data::Error error) { saved = !error; });
    ASSERT_TRUE(saved);

    // A new process: a new frame restores the history and shows the current page afresh.
    delete frame;
    // Forgets what is held in memory, so whatever comes back below was really stored.
    shell::SuspensionManager::Reset();
    frame = new platform::xaml::Frame(window->contentItem());
    frame->setSize(QSizeF(800, 600));
    frame->SetRegistry(&registry);
    bool restored = false;
    shell::SuspensionManager::RestoreAsync([&](data::Error error) { restored = !error; });
    ASSERT_TRUE(restored);
    // Uses the name the old frame had, which links the new frame to the stored history. It follows
    // RestoreAsync, because the stored state must have been read before a frame can take its part
    // of it.
    shell::SuspensionManager::RegisterFrame(frame, QStringLiteral("AppFrame"));
    Settle();
    ASSERT_EQ(frame->CurrentSourcePageType(), u"B");
    EXPECT_EQ(CurrentViewModel()->CurrentNavigationMode(), platform::xaml::NavigationMode::Refresh);

    Back();
    // No page instance outlived the old frame, so going back builds A anew, and both its parameter
    // and its state come from the restored history.
    EXPECT_THAT(CurrentViewModel()->Take(),
                ElementsAre(u"Clear", u"Read saved", u"Bind BrandModel", u"NavigateTo set", u"Loaded"));
}

TEST_F(CoreViewNavigationTest, FocusComesBackToTheElementLeftWhenTheFlagIsSet) {
    window->show();
    Go(QStringLiteral("A"));
    Current()->RestoreFocusedElementOnNavigatingBack = true;
    auto* target = qobject_cast<QQuickItem*>(Current()->FindName(QStringLiteral("focusTarget")));
    ASSERT_NE(target, nullptr);
    target->forceActiveFocus();
    Go(QStringLiteral("B"));
    // Makes sure the focus really left the element; otherwise the last check would hold without
    // any restoring.
    EXPECT_FALSE(target->hasActiveFocus());
    Back();
    EXPECT_TRUE(target->hasActiveFocus());
}

}  // namespace
}  // namespace rewinda::testing
