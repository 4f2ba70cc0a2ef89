/*
 * Runs the brand page: a section menu beside an inner frame that shows the chosen section. A menu
 * selection passes through the debouncer to MenuSelectionChangedDebounced, which picks the section
 * page from the kind of item and navigates the inner frame to it. The layout supplies the frame,
 * menu and sign-in form through setters, and the code copes with each being absent. Back requests
 * and sign-in messages are listened for from arrival until departure.
 */
#include "views/brand/BrandHubView.h"

#include <QQuickWindow>

#include "data/foundation/IoC.h"
#include "platform/mvvm/Messenger.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/InputPane.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "shell/messages/SignInMessages.h"
#include "shell/viewmodels/brand/AboutThisProgrammeDialogModel.h"
#include "shell/viewmodels/brand/BrandHubVaultiaModel.h"

namespace rewinda::views {

namespace {

// The item itself counts as inside; a null item does not.
bool IsInside(QQuickItem* item, QQuickItem* ancestor) {
    for (QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
        if (i == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

BrandHubView::BrandHubView(QQuickItem* parent)
    : CoreView(parent), _debouncer(std::make_unique<uikit::PropertyDebouncer>()) {
    RestoreFocusedElementOnNavigatingBack = true;
    SetViewModel(data::IoC::Get<shell::BrandHubViewModel>());
    // Focus handed to the page itself (on arrival, or from the menu page) goes on to the section menu the
    // layout shows, so the first key press already moves in it.
    connect(platform::xaml::RoutedEvents::For(this), &platform::xaml::RoutedEvents::gotFocus, this,
            [this](platform::xaml::RoutedEventArgs* e) {
                // Focus events of elements within the page can arrive here too. Only focus on the
                // page itself is passed on, so an element that was focused on purpose keeps it.
                if (e->OriginalSource() == this && _menuList && _menuList->isVisible()) {
                    platform::xaml::FocusManager::Focus(_menuList, platform::xaml::FocusState::Programmatic);
                }
            });
}

// Covers a page destroyed without being navigated away from. The message handler holds a plain
// pointer to the page, so it must not outlive it.
BrandHubView::~BrandHubView() {
    platform::mvvm::Messenger::Default()->Unregister<shell::SignInRequiredModel>(this);
    QObject::disconnect(_backRequested);
}

// Null when no view model is set or it is of another type, so callers check the result.
shell::BrandHubViewModel* BrandHubView::BrandViewModel() const {
    return qobject_cast<shell::BrandHubViewModel*>(ViewModel());
}

// Only stores the frame. A section appears in it with the next selection change or arrival.
void BrandHubView::SetContentFrame(platform::xaml::Frame* frame) {
    if (_contentFrame == frame) {
        return;
    }
    _contentFrame = frame;
    Q_EMIT contentFrameChanged();
}

void BrandHubView::SetMenuList(QQuickItem* menu) {
    if (_menuList == menu) {
        return;
    }
    _menuList = menu;
    Q_EMIT menuListChanged();
}

void BrandHubView::SetSignInView(QQuickItem* view) {
    if (_signInView == view) {
        return;
    }
    _signInView = view;
    Q_EMIT signInViewChanged();
}

void BrandHubView::onMenuSelectionChanged(QObject* item) {
    // Both the item and the page may be gone by the time the action runs. A vanished page cancels
    // it; a vanished item arrives as null and empties the section frame.
    QPointer<QObject> selected(item);
    QPointer<BrandHubView> self(this);
    _debouncer->DebounceAction([self, selected] {
        if (self) {
            self->MenuSelectionChangedDebounced(selected);
        }
    });
}

void BrandHubView::MenuSelectionChangedDebounced(QObject* item) {
    if (!_contentFrame) {
        return;
    }
    auto* vm = BrandViewModel();
    // The exact kind of item decides the section.
    const QString className =
        item != nullptr ? QString::fromLatin1(item->metaObject()->className()) : QString();
    // The names are compared as text, so renaming one of these classes or its namespace means
    // changing the string here, which the compiler will not point out. An item of a class derived
    // from SeriesMenuItem would pass the cast below but not the name test, and would end in the
    // last branch.
    if (className == u"rewinda::shell::VaultiaMenuItem") {
        auto model = std::make_shared<shell::BrandHubVaultiaModel>();
        // This section needs only the brand's title, which comes from the view model and not from
        // the item; without a brand it is empty.
        model->SetBrandWebSafeTitle(vm != nullptr && vm->Brand() ? vm->Brand()->BrandWebSafeTitle()
                                                                 : QString());
        ShowSection(QStringLiteral("BrandHubVaultiaView"), QVariant::fromValue(model));
    } else if (const auto* watch = qobject_cast<shell::WatchMenuItem*>(item);
               watch != nullptr && className == u"rewinda::shell::WatchMenuItem") {
        ShowSection(QStringLiteral("BrandHubWatchView"), QVariant::fromValue(watch->Episode()));
    } else if (const auto* series = qobject_cast<shell::SeriesMenuItem*>(item);
               series != nullptr && className == u"rewinda::shell::SeriesMenuItem") {
        ShowSection(QStringLiteral("BrandHubEpisodesView"), QVariant::fromValue(series->Series()));
    } else if (const auto* more = qobject_cast<shell::PeopleAlsoWatchedMenuItem*>(item);
               more != nullptr && className == u"rewinda::shell::PeopleAlsoWatchedMenuItem") {
        ShowSection(QStringLiteral("BrandHubPeopleAlsoWatchedView"),
                    QVariant::fromValue(more->PeopleAlsoWatchedBrands()));
    } else {
        // No selection, or an item of another kind, leaves the section area empty.
        _contentFrame->SetContent(nullptr);
    }
}

// Expects the section frame to be set; MenuSelectionChangedDebounced has checked it before
// calling.
void BrandHubView::ShowSection(const QString& pageType, const QVariant& parameter) {
    _contentFrame->Navigate(pageType, SerializeNavigationParameter(parameter));
    // The section frame keeps no history of its own: Back belongs to the page's frame.
    _contentFrame->ClearBackStack();
}

void BrandHubView::actionMenuItem(QObject* item) {
    if (auto* vm = BrandViewModel()) {
        vm->MenuActionedCommand()->Execute(QVariant::fromValue(item));
    }
}

void BrandHubView::showAboutThisProgramme() {
    auto* vm = BrandViewModel();
    if (vm == nullptr || !vm->Brand()) {
        return;
    }
    const auto& brand = vm->Brand();
    auto model = std::make_shared<shell::AboutThisProgrammeDialogModel>();
    // The name stands in for a brand without a title.
    model->SetProgrammeTitle(brand->Title().isEmpty() ? brand->Name() : brand->Title());
    model->SetSummary(brand->Summary());
    int episodes = 0;
    // Counts the episodes held by all series: two series with 6 and 8 episodes give 14.
    for (const auto& series : vm->Series()) {
        episodes += int(series->Episodes().size());
    }
    model->SetEpisodesOnDemand(episodes);
    vm->ShowChildModalDialog(QVariant::fromValue(model), true);
}

void BrandHubView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    CoreView::OnNavigatedTo(e);
    // Dropping the old connection first means that a second arrival does not handle each Back
    // request twice.
    QObject::disconnect(_backRequested);
    _backRequested = connect(platform::xaml::SystemNavigationManager::GetForCurrentView(),
                             &platform::xaml::SystemNavigationManager::backRequested, this,
                             &BrandHubView::BrandHubView_BackRequested);
    QObject* selected = nullptr;
    if (auto* vm = BrandViewModel()) {
        selected = vm->SelectedMenuItem().get();
    }
    // Departure emptied the section frame while the menu kept its selection, so the section has to
    // be asked for again here.
    onMenuSelectionChanged(selected);
    auto messenger = platform::mvvm::Messenger::Default();
    // Removed before it is added, so that the page is registered once however often it is shown.
    messenger->Unregister<shell::SignInRequiredModel>(this);
    messenger->Register<shell::SignInRequiredModel>(
        this, [this](const shell::SignInRequiredModel&) { SignInRequiredMessageReceived(); });
}

void BrandHubView::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    QObject::disconnect(_backRequested);
    // Stopped before the frame is emptied; a selection still waiting could otherwise fill it again
    // after the page has been left.
    _debouncer->Stop();
    if (_contentFrame) {
        _contentFrame->SetContent(nullptr);
    }
    platform::mvvm::Messenger::Default()->Unregister<shell::SignInRequiredModel>(this);
    CoreView::OnNavigatingFrom(e);
}

void BrandHubView::BrandHubView_BackRequested(platform::xaml::BackRequestedEventArgs* e) {
    (void)e;
    // Back from inside a section first returns to the section menu; the request goes on to the others.
    QQuickItem* focused = window() != nullptr ? window()->activeFocusItem() : nullptr;
    // With the focus in the menu, or anywhere else outside the section frame, nothing happens
    // here.
    if (_menuList && _contentFrame && focused != nullptr && IsInside(focused, _contentFrame)) {
        _menuList->forceActiveFocus(Qt::OtherFocusReason);
    }
}

// The form gets the focus when signing in begins; every other state puts the on-screen keyboard
// away.
void BrandHubView::signInVisualStateChanged(const QString& state) {
    if (state == u"SigningInVisualState") {
        if (_signInView) {
            platform::xaml::FocusManager::Focus(_signInView, platform::xaml::FocusState::Programmatic);
        }
        return;
    }
    platform::xaml::InputPane::GetForCurrentView()->TryHide();
}

void BrandHubView::SignInRequiredMessageReceived() {
    // The form starts afresh each time a section asks for a sign-in.
    if (auto* form = qobject_cast<CoreView*>(_signInView.data())) {
        if (auto* formViewModel = form->ViewModel()) {
            // The cached state goes first, then the form is bound to empty data.
            formViewModel->ClearCachedState();
            formViewModel->BindToData(QVariant());
        }
    }
}

}  // namespace rewinda::views
