/*
 * Checks how a page answers requests from its view model, from a dialog page, from remote errors
 * and from keys, mouse buttons and list clicks. While loading, the page gives its view model the
 * action it navigates with, and takes it back on departure. A child dialog has a frame of its own
 * whose page can close the dialog or refresh the owner. Much of this is deferred, so Settle
 * usually stands between a request and its check.
 */
#include <gmock/gmock.h>

#include "CoreViewFixture.h"
#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/net/ErrorData.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"

namespace rewinda::testing {
namespace {

using platform::xaml::AcceleratorKeyEventArgs;
using platform::xaml::AcceleratorKeyEventType;
using platform::xaml::PointerEventArgs;
using platform::xaml::VirtualKey;
using ::testing::ElementsAre;
using views::CoreView;
using views::IModalDialog;

using CoreViewRequestsTest = CoreViewFixture;

// Wraps a model that navigation maps to ErrorView; the title tells one request from the next.
QVariant ErrorParameter(const QString& title) {
    auto model = std::make_shared<shell::ExceptionDetailsModel>();
    model->SetTitle(title);
    return QVariant::fromValue(model);
}

// Reads what the dialog's page was really given. The frame keeps the parameter as text, so it has
// to be decoded before the title can be compared.
std::shared_ptr<shell::ExceptionDetailsModel> ShownError(platform::xaml::Frame* dialogFrame) {
    QVariant parameter;
    shell::NavigationParameter::TryDeserializeNavigationParameter(
        dialogFrame->CurrentEntry()->Parameter.toString(), parameter);
    return parameter.value<std::shared_ptr<shell::ExceptionDetailsModel>>();
}

TEST_F(CoreViewRequestsTest, ViewModelNavigatesThroughThePageFrameNamingItself) {
    Go(QStringLiteral("A"));
    RecordingViewModel* a = CurrentViewModel();
    // The test set no action itself, so this one was supplied by the page while loading.
    ASSERT_TRUE(a->NavigateTo());
    a->NavigateTo()(QVariant::fromValue(std::make_shared<data::BrandModel>()));
    Settle();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    EXPECT_EQ(shell::NavigateToCommand::SourceOfNavigationRequest(), u"CoreViewModel");

    Back();
    a->Take();
    Go(QStringLiteral("B"));
    // The state is written first, then the action is taken away, and Unloaded comes last. A view
    // model whose page has been left can therefore no longer move the frame.
    EXPECT_THAT(a->Take(), ElementsAre(u"Write", u"NavigateTo none", u"Unloaded"));
}

TEST_F(CoreViewRequestsTest, NavigationActionSetBeforeLoadIsKept) {
    bool used = false;
    // The page's constructor takes its view model from this factory, so the action is in place
    // before loading starts. Had the page put its own action over it, used would stay false.
    TestCorePage::Factory() = [&] {
        auto vm = std::make_shared<RecordingViewModel>(dispatcher, images);
        vm->SetNavigateTo([&](const QVariant&) { used = true; });
        return vm;
    };
    Go(QStringLiteral("A"));
    CurrentViewModel()->NavigateTo()(QVariant());
    EXPECT_TRUE(used);
}

TEST_F(CoreViewRequestsTest, ChildDialogShowsTheParameterPageInItsOwnFrame) {
    Go(QStringLiteral("A"));
    RecordingViewModel* a = CurrentViewModel();
    // True asks for a modal dialog, which a tap outside must not close, so light dismissal is off.
    a->ShowChildModalDialog(ErrorParameter(QStringLiteral("first")), true);
    Settle();
    IModalDialog* dialog = Current()->ChildModalDialog();
    platform::xaml::Frame* dialogFrame = Current()->ChildModalDialogFrame();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialogFrame, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(dialog->IsLightDismissEnabled());
    EXPECT_EQ(dialogFrame->CurrentSourcePageType(), u"ErrorView");
    EXPECT_EQ(ShownError(dialogFrame)->Title(), u"first");

    // A second request reuses the open dialog; a non-modal one may be dismissed by tapping outside.
    a->ShowChildModalDialog(ErrorParameter(QStringLiteral("second")), false);
    Settle();
    // The same frame shows the second page, so the switch to a non-modal dialog changes the open
    // one in place.
    EXPECT_EQ(Current()->ChildModalDialogFrame(), dialogFrame);
    EXPECT_TRUE(dialog->IsLightDismissEnabled());
    EXPECT_EQ(ShownError(dialogFrame)->Title(), u"second");

    a->CloseChildModalDialog();
    Settle();
    // The page lets go of dialog and frame once closing has settled, so the pointers taken above
    // are not used from here on.
    EXPECT_EQ(Current()->ChildModalDialog(), nullptr);
    EXPECT_EQ(Current()->ChildModalDialogFrame(), nullptr);
    a->ShowChildModalDialog(ErrorParameter(QStringLiteral("third")), true);
    Settle();
    ASSERT_NE(Current()->ChildModalDialogFrame(), nullptr);
    EXPECT_EQ(Current()->ChildModalDialogFrame()->BackStackDepth(), 0)
        << "a new frame, the old pages are gone";
}

TEST_F(CoreViewRequestsTest, DepartureClosesTheChildDialog) {
    Go(QStringLiteral("A"));
    // Kept because Current() will be B after the next step, while the check concerns the page that
    // was left.
    CoreView* a = Current();
    CurrentViewModel()->ShowChildModalDialog(ErrorParameter(QStringLiteral("x")), true);
    Settle();
    Go(QStringLiteral("B"));
    EXPECT_EQ(a->ChildModalDialog(), nullptr);
}

TEST_F(CoreViewRequestsTest, DialogPageClosesItsDialogAndRefreshesItsOwner) {
    Go(QStringLiteral("A"));
    CoreView* owner = Current();
    RecordingViewModel* ownerVm = CurrentViewModel();
    ownerVm->ShowChildModalDialog(ErrorParameter(QStringLiteral("x")), true);
    Settle();
    auto* child = qobject_cast<CoreView*>(owner->ChildModalDialogFrame()->Content());
    ASSERT_NE(child, nullptr);
    // The link runs both ways: the page inside knows the dialog it sits in, and the owner, shown
    // in the main frame, has no parent dialog.
    EXPECT_EQ(child->ParentModalDialog(), owner->ChildModalDialog());
    EXPECT_EQ(owner->ParentModalDialog(), nullptr);

    ViewModelOf(child)->CloseParentModalDialog();
    // Closed, but still held by the owner: it is released only when the deferred work runs. There
    // is no Settle before the next request because the child page is needed for it.
    EXPECT_FALSE(owner->ChildModalDialog()->IsOpen());

    ownerVm->Take();
    ViewModelOf(child)->RefreshParentData();
    Settle();
    EXPECT_EQ(owner->ChildModalDialog(), nullptr);
    // The owner is rebound in place, as by RebindViewModel; it was opened without a parameter,
    // hence "none".
    EXPECT_THAT(ownerVm->Take(), ElementsAre(u"Clear", u"Bind none"));

    // The owner sits in no dialog, so there is no parent to rebind and the call throws instead of
    // doing nothing.
    EXPECT_THROW(owner->RebindParentViewModel(), data::InvalidOperationException);
}

TEST_F(CoreViewRequestsTest, RemoteErrorOffersGoingBackOnlyWhenOnline) {
    Go(QStringLiteral("A"));
    auto errorData = std::make_shared<data::ErrorData>();
    errorData->SetTitle(QStringLiteral("Something went wrong"));
    errorData->SetMessage(QStringLiteral("Please try again."));
    const data::NavigateToErrorMessage message(errorData);

    const struct {
        bool offline;
        int commands;
    } table[] = {{true, 2}, {false, 3}};
    for (const auto& row : table) {
        // Set before the error arrives, as the page picks the offered commands by the state of the
        // connection at that moment.
        connection->offline = row.offline;
        Current()->OnRemoteException(&message);
        Settle();
        const auto shown = ShownError(Current()->ChildModalDialogFrame());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->RequiredCommands(), row.commands);
        EXPECT_EQ(shown->Title(), u"Something went wrong");
        EXPECT_EQ(shown->Message(), u"Please try again.");
        EXPECT_FALSE(Current()->ChildModalDialog()->IsLightDismissEnabled());
        // Both rows run on the same page, so the dialog is closed here to give the next row a new
        // one.
        Current()->CloseChildModalDialog();
    }
    // An error without a message opens no dialog.
    Current()->OnRemoteException(nullptr);
    EXPECT_EQ(Current()->ChildModalDialog(), nullptr);
}

TEST_F(CoreViewRequestsTest, AltArrowsAndTheBackKeysNavigateOnlyWithTheRightModifiers) {
    Go(QStringLiteral("A"));
    Go(QStringLiteral("B"));
    EXPECT_TRUE(Current()->HandlesWindowInput());
    // The rows form one walk and depend on their order. The first four are refused for a missing
    // or extra modifier or for being a key release, and stay on B. The fifth goes back to A, the
    // sixth forward to B, and the last two repeat that with the dedicated keys, which want no
    // modifier.
    const struct {
        VirtualKey key;
        Qt::KeyboardModifiers modifiers;
        AcceleratorKeyEventType type;
        const char* expected;  // page shown afterwards; handled when it moved
    } table[] = {
        {VirtualKey::Left, Qt::NoModifier, AcceleratorKeyEventType::KeyDown, "B"},
        {VirtualKey::Left, Qt::AltModifier | Qt::ControlModifier, AcceleratorKeyEventType::SystemKeyDown,
         "B"},
        {VirtualKey::GoBack, Qt::ShiftModifier, AcceleratorKeyEventType::KeyDown, "B"},
        {VirtualKey::Left, Qt::AltModifier, AcceleratorKeyEventType::KeyUp, "B"},
        {VirtualKey::Left, Qt::AltModifier, AcceleratorKeyEventType::SystemKeyDown, "A"},
        {VirtualKey::Right, Qt::AltModifier, AcceleratorKeyEventType::SystemKeyDown, "B"},
        {VirtualKey::GoBack, Qt::NoModifier, AcceleratorKeyEventType::KeyDown, "A"},
        {VirtualKey::GoForward, Qt::NoModifier, AcceleratorKeyEventType::KeyDown, "B"},
    };
    for (const auto& row : table) {
        const QString before = frame->CurrentSourcePageType();
        AcceleratorKeyEventArgs e(row.type, row.key, row.modifiers);
        Current()->CoreDispatcher_AcceleratorKeyActivated(&e);
        Settle();
        EXPECT_EQ(frame->CurrentSourcePageType(), QString::fromLatin1(row.expected)) << int(row.key);
        // A key is marked handled exactly when the page changed; refused keys stay free for other
        // handlers.
        EXPECT_EQ(e.Handled(), before != frame->CurrentSourcePageType()) << int(row.key);
    }
}

TEST_F(CoreViewRequestsTest, ExtraMouseButtonsNavigateAloneAndNeverTogether) {
    Go(QStringLiteral("A"));
    Go(QStringLiteral("B"));
    // The rows again build on each other: Back moves from B to A, and Forward needs that step to
    // return to B. Unlike with keys, handled does not mean moved: the press without buttons is
    // handled though the page stays.
    const struct {
        Qt::MouseButtons buttons;
        bool handled;
        const char* expected;
    } table[] = {
        {Qt::BackButton | Qt::ForwardButton, false, "B"},
        {Qt::LeftButton | Qt::BackButton, false, "B"},
        {Qt::NoButton, true, "B"},
        {Qt::BackButton, true, "A"},
        {Qt::ForwardButton, true, "B"},
    };
    for (const auto& row : table) {
        PointerEventArgs e(QPointF(10, 10), row.buttons, Qt::NoModifier);
        Current()->CoreWindow_PointerPressed(&e);
        Settle();
        EXPECT_EQ(e.Handled(), row.handled) << int(row.buttons);
        EXPECT_EQ(frame->CurrentSourcePageType(), QString::fromLatin1(row.expected)) << int(row.buttons);
    }
}

TEST_F(CoreViewRequestsTest, ListItemClickNavigatesAndGroupClickRefuses) {
    Go(QStringLiteral("A"));
    // The clicked item becomes the navigation parameter; an episode leads to the same page as a
    // brand.
    Current()->OnItemClick(QVariant::fromValue(std::make_shared<data::EpisodeModel>()));
    Settle();
    EXPECT_EQ(frame->CurrentSourcePageType(), u"BrandHubView");
    EXPECT_THROW(Current()->onGroupItemClick(QVariant()), data::NotSupportedException);
}

}  // namespace
}  // namespace rewinda::testing
