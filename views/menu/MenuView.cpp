/*
 * Keeps the menu page's search, visibility and exit-dialog states as strings, with flags for the
 * pane and for menu activity, and signals their changes to the layout. The navigation service is
 * given callbacks that switch the menu's visibility, and the view model one that opens the chosen
 * target in the content frame. These callbacks hold the page weakly, so they do nothing once it is
 * gone. Search and pane are linked: opening search closes the pane, and the hamburger button
 * closes search to open it.
 */
#include "views/menu/MenuView.h"

#include <QCoreApplication>
#include <QPointer>

#include "app/ViewModelLocator.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/viewmodels/menu/MenuViewModel.h"

namespace rewinda::views {

MenuView::MenuView(QQuickItem* parent)
    : CoreView(parent), navigationService(data::IoC::Get<shell::NavigationService>()) {
    // A shell without the menu's services (a landing test, say) shows the menu without entries.
    if (data::IoC::IsRegistered(typeid(shell::MenuViewModel))) {
        SetViewModel(app::ViewModelLocator::CreateViewModel<shell::MenuViewModel>());
    }
    // The state string starts empty, and openSearch accepts only SearchClosed, so without this
    // first step search could not be opened.
    GoToViewModeState(QString::fromLatin1(SearchClosed));
    if (!IsXbox()) {
        // onUi turns a state name into a callback that hands the change to the UI thread. The weak
        // pointer is tested there, not when the callback is called, because the page may be
        // destroyed in between. Keeping the bare char pointer works because both names are string
        // literals.
        QPointer<MenuView> self(this);
        const auto onUi = [self](const char* state) {
            return [self, state] {
                data::IoC::Get<shell::IDispatcherHelperService>()->CheckBeginInvokeOnUI([self, state] {
                    if (self) {
                        self->GoToMenuVisibilityState(QString::fromLatin1(state));
                    }
                });
            };
        };
        navigationService->SetDisableMenu(onUi("MenuNotVisible"));
        navigationService->SetEnableMenu(onUi("MenuVisible"));
    }
}

void MenuView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    // The menu's choices open in the content frame, never in the frame that holds the menu. Installed on
    // every arrival, before the page base would install its own.
    if (auto* vm = ViewModel()) {
        QPointer<MenuView> self(this);
        vm->SetNavigateTo([self](const QVariant& target) {
            // The frame is read when a choice is made, so one set after this call is still used.
            // Without a frame the choice is dropped.
            if (self && self->_contentFrame) {
                shell::NavigateToCommand::Navigate(self->_contentFrame, target,
                                                   QStringLiteral("MenuViewModel"));
            }
        });
    }
    CoreView::OnNavigatedTo(e);
}

bool MenuView::IsXbox() const {
    return data::DeviceFamily::Current()->IsXbox();
}

void MenuView::SetContentFrame(platform::xaml::Frame* frame) {
    if (_contentFrame == frame) {
        return;
    }
    // The field changes before the service and the signal, so a listener that reads ContentFrame
    // sees the new frame.
    _contentFrame = frame;
    navigationService->SetCurrentFrame(frame);
    Q_EMIT contentFrameChanged();
}

void MenuView::GoToViewModeState(const QString& state) {
    if (_viewModeState != state) {
        _viewModeState = state;
        Q_EMIT viewModeStateChanged();
    }
}

void MenuView::GoToMenuVisibilityState(const QString& state) {
    if (_menuVisibilityState != state) {
        _menuVisibilityState = state;
        Q_EMIT menuVisibilityStateChanged();
    }
}

void MenuView::SetIsPaneOpen(bool value) {
    if (_isPaneOpen != value) {
        _isPaneOpen = value;
        Q_EMIT isPaneOpenChanged();
    }
}

void MenuView::SetIsMenuActive(bool value) {
    // A change that arrives during the lock is dropped, not stored: the flag keeps its earlier
    // value until the next call after the dialog closes.
    if (IsMenuActivityLocked() || _isMenuActive == value) {
        return;
    }
    _isMenuActive = value;
    Q_EMIT isMenuActiveChanged();
}

bool MenuView::openSearch() {
    if (_viewModeState != QLatin1String(SearchClosed)) {
        return false;
    }
    GoToViewModeState(QString::fromLatin1(SearchOpened));
    SetIsPaneOpen(false);
    return true;
}

void MenuView::searchResultsPopupClosed() {
    // When hamburgerButtonClick has already closed search this changes nothing, yet the view
    // model's visit still has to be ended below.
    GoToViewModeState(QString::fromLatin1(SearchClosed));
    if (auto* vm = qobject_cast<shell::MenuViewModel*>(ViewModel())) {
        vm->OnSearchEnd();
        vm->SetQueryText(QStringLiteral(""));
    }
}

void MenuView::hamburgerButtonClick() {
    if (_viewModeState == QLatin1String(SearchOpened)) {
        GoToViewModeState(QString::fromLatin1(SearchClosed));
        SetIsPaneOpen(true);
    } else {
        SetIsPaneOpen(!_isPaneOpen);
    }
}

bool MenuView::isOnScreenSearch(QObject* item) const {
    const auto* menuItem = qobject_cast<data::MenuItem*>(item);
    // The entry is known by the dynamic type of its parameter, not by title or position. Another
    // kind of object, or a null item, gives false.
    return menuItem != nullptr && dynamic_cast<shell::MenuViewModel::OnScreenSearch*>(
                                      menuItem->NavigationParameter().get()) != nullptr;
}

bool MenuView::menuListViewSelectionChanged(QObject* item) {
    // The short circuit keeps other entries from touching the search state.
    return isOnScreenSearch(item) && openSearch();
}

bool MenuView::menuViewKeyDown(int key) {
    if (IsXbox() && key == int(platform::xaml::VirtualKey::Escape) && _isMenuActive &&
        !IsMenuActivityLocked()) {
        showExitDialog();
        return true;
    }
    return false;
}

void MenuView::showExitDialog() {
    // The same signal notifies isMenuActivityLocked, which compares this exact text, so the two
    // spellings must stay equal.
    _exitAppDialogState = QStringLiteral("ExitAppDialogVisible");
    Q_EMIT exitAppDialogStateChanged();
}

void MenuView::closeExitDialog() {
    _exitAppDialogState = QStringLiteral("ExitAppDialogCollapsed");
    Q_EMIT exitAppDialogStateChanged();
}

void MenuView::exitApplication() {
    QCoreApplication::quit();
}

}  // namespace rewinda::views
