/*
 * Ties a page's life in its frame to its view model. Navigation hooks lead into Arrive, which
 * picks between a full load and a rebind, and OnNavigatedFrom stores the page state in the frame's
 * session dictionary under the key Arrive chose. Loaded and unloaded handlers run on a separate
 * track: they attach and detach window input, layout states and the view model's request events.
 * Pages share two unlocked statics, the skip flag raised by GoHome and the map from child frames
 * to dialogs, so they must stay on one thread.
 */
#include "views/base/CoreView.h"

#include <QHash>
#include <QQmlEngine>
#include <QQuickWindow>

#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/VisualStateManager.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/ExceptionDetailsModel.h"
#include "shell/serialization/RecordTypeRegistry.h"
#include "shell/services/IDesignModeService.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/startup/SuspensionManager.h"
#include "views/base/ScrollStateRecycler.h"

namespace rewinda::views {

namespace {

using platform::xaml::NavigationMode;
using platform::xaml::VirtualKey;

bool& IgnoreNavigationFlag() {
    static bool ignore = false;
    return ignore;
}

// Which dialog hosts which child frame, so that a page shown in one finds its dialog.
QHash<const platform::xaml::Frame*, IModalDialog*>& DialogsByFrame() {
    // Both pointers are borrowed. CloseChildModalDialog removes an entry before its dialog is
    // destroyed; ParentModalDialog relies on that when it takes presence in this map as proof that
    // a dialog still exists.
    static QHash<const platform::xaml::Frame*, IModalDialog*> dialogs;
    return dialogs;
}

bool DesignMode() {
    return data::IoC::IsRegistered<shell::IDesignModeService>() &&
           data::IoC::Get<shell::IDesignModeService>()->DesignModeEnabled();
}

platform::xaml::Frame* NavigationServiceFrame() {
    if (!data::IoC::IsRegistered<shell::INavigationService>()) {
        return nullptr;
    }
    return data::IoC::Get<shell::INavigationService>()->CurrentFrame();
}

shell::ObjectDictionaryPtr FrameState(platform::xaml::Frame* frame) {
    // A page shown outside any frame keeps nothing.
    return frame != nullptr ? shell::SuspensionManager::SessionStateForFrame(frame)
                            : shell::NewObjectDictionary();
}

// The frame's first page, with nothing behind it, is "Page-0"; the page opened from it is
// "Page-1".
QString PageKeyFor(int depth) {
    return QStringLiteral("Page-") + QString::number(depth);
}

}  // namespace

// In design mode construction stops before the lifecycle hookup, so loading attaches no input or
// events. Otherwise caching lets the frame bring the same instance back, and Arrive's rebind path
// depends on finding _pageKey still set.
CoreView::CoreView(QQuickItem* parent) : Page(parent) {
    SetCanNavigateBack(true);
    if (DesignMode()) {
        return;
    }
    SetNavigationCacheMode(platform::xaml::NavigationCacheMode::Enabled);
    auto* lifecycle = platform::xaml::Lifecycle::For(this);
    connect(lifecycle, &platform::xaml::Lifecycle::loaded, this, &CoreView::CoreView_Loaded);
    connect(lifecycle, &platform::xaml::Lifecycle::unloaded, this, &CoreView::CoreView_Unloaded);
}

// Covers a page destroyed without an unload. CloseChildModalDialog also clears the shared dialog
// map, which would otherwise keep a pointer to a destroyed dialog.
CoreView::~CoreView() {
    UnregisterEvents();
    QObject::disconnect(_acceleratorConnection);
    QObject::disconnect(_pointerConnection);
    for (const auto& c : std::as_const(_windowSizeConnections)) {
        QObject::disconnect(c);
    }
    CloseChildModalDialog();
}

bool CoreView::IgnoreNavigation() {
    return IgnoreNavigationFlag();
}

shell::CoreViewModel* CoreView::ViewModel() const {
    return qobject_cast<shell::CoreViewModel*>(_viewModel.data());
}

void CoreView::SetViewModel(std::shared_ptr<shell::CoreViewModel> viewModel) {
    if (viewModel) {
        // The shared pointer decides the lifetime; explicit C++ ownership keeps the QML garbage
        // collector from deleting the object too.
        QQmlEngine::setObjectOwnership(viewModel.get(), QQmlEngine::CppOwnership);
    }
    // The new owner is stored first, so SetViewModelObject sees a matching pointer and does not
    // release it. The local keeps the old view model alive until the data context has moved on.
    auto previous = std::exchange(_ownedViewModel, viewModel);
    SetViewModelObject(viewModel.get());
}

void CoreView::SetViewModelObject(QObject* viewModel) {
    if (_viewModel == viewModel) {
        return;
    }
    // An object set from a layout ends the page's ownership of an earlier view model.
    if (_ownedViewModel && _ownedViewModel.get() != viewModel) {
        _ownedViewModel.reset();
    }
    _viewModel = viewModel;
    BindDataContext(viewModel);
    Q_EMIT viewModelChanged();
}

void CoreView::BindDataContext(QObject* viewModel) {
    if (!DesignMode()) {
        SetDataContext(QVariant::fromValue(viewModel));
    }
}

void CoreView::SetCanNavigateBack(bool value) {
    if (_canNavigateBack != value) {
        _canNavigateBack = value;
        Q_EMIT canNavigateBackChanged();
    }
}

void CoreView::SetAnalyticsPageName(const QString& value) {
    // QString compares a null string equal to an empty one, so the second test is what lets a
    // change from null to "" through and fires the signal.
    if (_analyticsPageName != value || _analyticsPageName.isNull() != value.isNull()) {
        _analyticsPageName = value;
        Q_EMIT analyticsPageNameChanged();
    }
}

QString CoreView::SerializeNavigationParameter(const QVariant& parameter) {
    return shell::NavigationParameter::SerializeNavigationParameter(parameter);
}

bool CoreView::TryDeserializeNavigationParameter(const QString& text, QVariant& parameter) {
    return shell::NavigationParameter::TryDeserializeNavigationParameter(text, parameter);
}

// Arrival, departure and page state ------------------------------------------------------------------

void CoreView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    Arrive(&e);
}

void CoreView::RebindViewModel() {
    Arrive(nullptr);
}

// Chooses one of three ways in. A page state with the load-on-back entry forces LoadState; a page
// that has a key and needs no reload is rebound in place; otherwise the page takes a new key and
// loads in full. A null e is a rebind request: the mode becomes Refresh and the last parameter is
// reused, so it does not count as changed.
void CoreView::Arrive(const platform::xaml::NavigationEventArgs* e) {
    if (RestoreFocusedElementOnNavigatingBack && e != nullptr && e->NavigationMode == NavigationMode::Back &&
        _lastFocusElement) {
        QPointer<QQuickItem> element = _lastFocusElement;
        auto* lifecycle = platform::xaml::Lifecycle::For(element);
        // The handler disconnects itself after one run, but its handle exists only once connect
        // returns, so lambda and caller share it through this pointer.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(lifecycle, &platform::xaml::Lifecycle::loaded, element, [element, connection] {
            QObject::disconnect(*connection);
            platform::xaml::FocusManager::Focus(element, platform::xaml::FocusState::Programmatic);
        });
        // Focus is also tried at once, for an element that is already loaded; the handler above
        // covers one still to be loaded.
        platform::xaml::FocusManager::Focus(element, platform::xaml::FocusState::Programmatic);
    }
    _lastFocusElement = nullptr;
    ScrollStateRecycler::ClearPending();
    // A page that GoHome merely passes has dropped its remembered focus by now, while its key,
    // parameter and view model stay untouched.
    if (IgnoreNavigationFlag()) {
        return;
    }
    UpdateBackButton();

    const shell::ObjectDictionaryPtr frameState = FrameState(Frame());
    const NavigationMode mode = e != nullptr ? e->NavigationMode : NavigationMode::Refresh;
    shell::CoreViewModel* vm = ViewModel();
    if (vm != nullptr) {
        vm->SetCurrentNavigationMode(mode);
    }
    const QVariant parameter = e != nullptr ? e->Parameter : _pageParameter;
    // A null key marks a page that has not loaded yet, with nothing to compare. A page loaded with
    // "A" and reached again with "B" counts as changed and is not rebound from its cached data.
    const bool parameterChanged = !_pageKey.isNull() && parameter != _pageParameter;
    const bool reload = parameterChanged || (vm != nullptr && (vm->BindingFailed() || !vm->IsCacheAllowed()));
    if (vm != nullptr) {
        // Cleared after reload has read it and before binding starts, so a failure flagged by the
        // coming load is still there at the next arrival.
        vm->SetBindingFailed(false);
    }

    shell::ObjectDictionaryPtr pageState;
    bool loadOnBack = false;
    // This looks under the key of the previous load. An entry of another type converts to a null
    // pointer and counts as no state.
    if (!_pageKey.isNull() && frameState->contains(_pageKey)) {
        pageState = frameState->value(_pageKey).value<shell::ObjectDictionaryPtr>();
        if (pageState) {
            loadOnBack = pageState->value(LoadStateOnNavigatingBackKey.toString()).toBool();
        }
    }

    if (loadOnBack) {
        LoadState(parameter, pageState);
        OnNotifyPageBeingRecycled(mode, pageState);
    } else if (!_pageKey.isNull() && !reload) {
        // The same page instance comes back with the same parameter.
        if (vm != nullptr) {
            // Refresh takes the full load; the other modes keep what the view model holds and then
            // read the saved page state over it.
            if (mode == NavigationMode::Refresh) {
                LoadState(parameter, pageState);
            } else {
                QVariant decoded;
                TryDeserializeNavigationParameter(
                    parameter.metaType().id() == QMetaType::QString ? parameter.toString() : QString(),
                    decoded);
                vm->RebindFromCachedState(decoded, mode);
                if (pageState) {
                    vm->ReadFromPersistentCache(pageState);
                }
            }
        }
        OnNotifyPageBeingRecycled(mode, pageState);
    } else {
        const int depth = Frame() != nullptr ? Frame()->BackStackDepth() : 0;
        _pageKey = PageKeyFor(depth);
        _pageParameter = parameter;
        // With depth 2 and entries "Page-2", "Page-3" and "Page-5", the loop removes the first two
        // and ends at the missing "Page-4". The page's own number is included, so a new page does
        // not inherit state left at that depth.
        if (mode == NavigationMode::New) {
            // Pages that were ahead in the forward history are gone.
            for (int next = depth; frameState->contains(PageKeyFor(next)); ++next) {
                frameState->remove(PageKeyFor(next));
            }
            LoadState(parameter, nullptr);
        } else {
            // A page created anew on Back finds here what an earlier instance at the same depth
            // saved on departure.
            if (frameState->contains(_pageKey)) {
                pageState = frameState->value(_pageKey).value<shell::ObjectDictionaryPtr>();
            }
            LoadState(parameter, pageState);
        }
        // If reload is false here, the page had no key on arrival: this is the instance's first
        // load, and the recycling hook is not called.
        if (reload) {
            OnNotifyPageBeingRecycled(mode, pageState);
        }
    }
}

// A navigation parameter that is not a string leaves the decoded value invalid, and the view model
// is still bound with it. A null pageState stands for no saved state.
void CoreView::LoadState(const QVariant& navigationParameter, const shell::ObjectDictionaryPtr& pageState) {
    shell::CoreViewModel* vm = ViewModel();
    QVariant parameter;
    if (navigationParameter.metaType().id() == QMetaType::QString) {
        TryDeserializeNavigationParameter(navigationParameter.toString(), parameter);
    }
    if (vm != nullptr) {
        vm->BindToData(parameter, pageState);
    }
}

void CoreView::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    // Recorded before the departure goes through, while the page is still in its window; the next
    // Arrive uses and clears it.
    if (RestoreFocusedElementOnNavigatingBack) {
        _lastFocusElement = platform::xaml::FocusManager::GetFocusedElement(window());
    }
    Page::OnNavigatingFrom(e);
}

void CoreView::OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) {
    // Closed first, so the dialog does not stay open over the next page.
    CloseChildModalDialog();
    ScrollStateRecycler::ClearPending();
    const shell::ObjectDictionaryPtr frameState = FrameState(Frame());
    const shell::ObjectDictionaryPtr pageState = shell::NewObjectDictionary();
    SaveState(pageState, e.NavigationMode);
    // A page passed through by GoHome before it ever loaded has no key and nothing worth keeping.
    if (!_pageKey.isNull()) {
        frameState->insert(_pageKey, QVariant::fromValue(pageState));
    }
}

void CoreView::SaveState(const shell::ObjectDictionaryPtr& pageState, NavigationMode navigationMode) {
    shell::CoreViewModel* vm = ViewModel();
    if (vm == nullptr) {
        return;
    }
    vm->WriteToPersistentCache(pageState);
    // Leaving by Back takes the page off the stack, so its held scroll positions are cleared;
    // other departures store them in the same pageState for a later return.
    if (navigationMode == NavigationMode::Back) {
        ClearPageStateHeldForRecycling(pageState);
    } else {
        SavePageStateForRecycling(pageState);
    }
}

// The page's own frame may be nested, for example in a child dialog, so the navigation service's
// frame is asked too. If the own frame has nothing behind it but the service's frame does, the
// button shows.
void CoreView::UpdateBackButton() {
    const platform::xaml::Frame* current = NavigationServiceFrame();
    const bool canGoBack =
        (Frame() != nullptr && Frame()->CanGoBack()) || (current != nullptr && current->CanGoBack());
    platform::xaml::SystemNavigationManager::GetForCurrentView()->SetAppViewBackButtonVisibility(
        canGoBack ? platform::xaml::AppViewBackButtonVisibility::Visible
                  : platform::xaml::AppViewBackButtonVisibility::Collapsed);
}

void CoreView::GoBack() {
    if (Frame() != nullptr && Frame()->CanGoBack()) {
        Frame()->GoBack();
    }
}

void CoreView::GoForward() {
    if (Frame() != nullptr && Frame()->CanGoForward()) {
        Frame()->GoForward();
    }
}

void CoreView::GoHome() {
    // A step back may destroy the page or its frame. The guarded local pointer ends the loop once
    // the frame is gone, and the loop touches no member of the page.
    QPointer<platform::xaml::Frame> frame = Frame();
    if (!frame || !frame->CanGoBack()) {
        return;
    }
    do {
        // With three pages behind, the depths before each step are 3, 2 and 1, so the flag is
        // true, true, then false and just the frame's first page loads. This relies on GoBack
        // delivering the arrival before it returns.
        IgnoreNavigationFlag() = frame->BackStackDepth() != 1;
        frame->GoBack();
    } while (frame && frame->CanGoBack());
    IgnoreNavigationFlag() = false;
}

// Scroll recycling ------------------------------------------------------------------------------------

void CoreView::ClearPageStateHeldForRecycling(const shell::ObjectDictionaryPtr& pageState) {
    ScrollStateRecycler::Clear(this, pageState);
}

void CoreView::SavePageStateForRecycling(const shell::ObjectDictionaryPtr& pageState) {
    ScrollStateRecycler::Save(this, pageState);
}

void CoreView::OnNotifyPageBeingRecycled(NavigationMode navigationMode,
                                         const shell::ObjectDictionaryPtr& pageState) {
    ScrollStateRecycler::Restore(this, navigationMode, pageState);
}

// Loaded and unloaded: view-model requests and window input --------------------------------------------

bool CoreView::FillsWindow() const {
    QQuickWindow* w = window();
    if (w == nullptr) {
        return false;
    }
    QSizeF bounds = w->size();
    if (auto* appWindow = qobject_cast<platform::xaml::AppWindow*>(w)) {
        bounds = appWindow->Bounds().size();
    }
    return qAbs(width() - bounds.width()) < 0.5 && qAbs(height() - bounds.height()) < 0.5;
}

void CoreView::CoreView_Loaded() {
    RegisterForLayoutUpdates(this);
    // A page that covers part of the window, such as one in a small dialog, must not react to back
    // and forward beside the page that fills it.
    if (FillsWindow()) {
        auto* input = platform::xaml::InputManager::For(window());
        // Loading twice without an unload must not leave two connections, or one key press would
        // go back twice.
        QObject::disconnect(_acceleratorConnection);
        QObject::disconnect(_pointerConnection);
        _acceleratorConnection = connect(input, &platform::xaml::InputManager::acceleratorKeyActivated, this,
                                         &CoreView::CoreDispatcher_AcceleratorKeyActivated);
        _pointerConnection = connect(input, &platform::xaml::InputManager::pointerPressed, this,
                                     &CoreView::CoreWindow_PointerPressed);
    }
    // Subscribed before OnLoaded, so a request the view model raises from there, such as opening a
    // dialog, is answered.
    RegisterEvents();
    if (auto* vm = ViewModel()) {
        vm->OnLoaded();
    }
}

void CoreView::CoreView_Unloaded() {
    UnregisterForLayoutUpdates(this);
    QObject::disconnect(_acceleratorConnection);
    QObject::disconnect(_pointerConnection);
    _acceleratorConnection = {};
    _pointerConnection = {};
    // Detached before OnUnloaded, so requests raised from there no longer reach the page.
    UnregisterEvents();
    if (auto* vm = ViewModel()) {
        vm->OnUnloaded();
    }
}

// Walks up the item tree to the nearest enclosing frame. On null, the navigation function set in
// RegisterEvents falls back to the navigation service's frame, which is what the menu page gets.
platform::xaml::Frame* CoreView::OwnFrame() const {
    // The menu page's frame is its content frame, not one it stands in.
    if (shell::RecordTypeRegistry::ShortName(metaObject()) == u"MenuView") {
        return nullptr;
    }
    for (QQuickItem* item = parentItem(); item != nullptr; item = item->parentItem()) {
        if (auto* frame = qobject_cast<platform::xaml::Frame*>(item)) {
            return frame;
        }
    }
    return nullptr;
}

void CoreView::RegisterEvents() {
    if (_hasRegisteredEvents) {
        return;
    }
    // The platform offers no settings pane: its commands are not offered.
    if (shell::CoreViewModel* vm = ViewModel()) {
        // Kept apart from _viewModel, because the page may be given another view model while
        // loaded, and the tokens belong to the one subscribed here.
        _eventsViewModel = vm;
        QPointer<CoreView> self(this);
        // UnregisterEvents addresses these tokens by position, so order and number must match its
        // six calls. Each handler tests a guarded pointer and does nothing once the page is
        // destroyed.
        _eventTokens = {
            vm->ShowChildModalDialogEvent.Subscribe(
                [self](shell::CoreViewModel*, const shell::ShowChildModalDialogEventArgs& e) {
                    if (self) {
                        self->ShowChildModalDialog(&e);
                    }
                }),
            vm->CloseParentModalDialogEvent.Subscribe([self](shell::CoreViewModel*) {
                if (self) {
                    self->CloseParentModalDialog();
                }
            }),
            vm->CloseChildModalDialogEvent.Subscribe([self](shell::CoreViewModel*) {
                if (self) {
                    self->CloseChildModalDialog();
                }
            }),
            vm->ChildDialogGoBackEvent.Subscribe([self](shell::CoreViewModel*) {
                if (self) {
                    self->GoBack();
                }
            }),
            vm->RefreshParentDataEvent.Subscribe([self](shell::CoreViewModel*) {
                if (self) {
                    self->RebindParentViewModel();
                }
            }),
            vm->RefreshDataEvent.Subscribe([self](shell::CoreViewModel*) {
                if (self) {
                    self->RebindViewModel();
                }
            }),
        };
        if (!vm->NavigateTo()) {
            QPointer<platform::xaml::Frame> frame = OwnFrame();
            const QString source = shell::RecordTypeRegistry::ShortName(vm->metaObject());
            // The enclosing frame is found once but tested at each call: if it is gone, or none
            // was found, the service's current frame at that moment is used.
            vm->SetNavigateTo([frame, source](const QVariant& target) {
                shell::NavigateToCommand::Navigate(frame ? frame.data() : NavigationServiceFrame(), target,
                                                   source);
            });
        }
    }
    _hasRegisteredEvents = true;
}

void CoreView::UnregisterEvents() {
    if (!_hasRegisteredEvents) {
        return;
    }
    // Null if the view model was destroyed meanwhile; its events went with it, and just the page's
    // bookkeeping is reset.
    if (shell::CoreViewModel* vm = _eventsViewModel) {
        const auto tokens = std::exchange(_eventTokens, {});
        if (tokens.size() == 6) {
            vm->ShowChildModalDialogEvent.Unsubscribe(tokens[0]);
            vm->CloseParentModalDialogEvent.Unsubscribe(tokens[1]);
            vm->CloseChildModalDialogEvent.Unsubscribe(tokens[2]);
            vm->ChildDialogGoBackEvent.Unsubscribe(tokens[3]);
            vm->RefreshParentDataEvent.Unsubscribe(tokens[4]);
            vm->RefreshDataEvent.Unsubscribe(tokens[5]);
        }
        vm->SetNavigateTo({});
    }
    _eventsViewModel = nullptr;
    _hasRegisteredEvents = false;
}

void CoreView::CoreDispatcher_AcceleratorKeyActivated(platform::xaml::AcceleratorKeyEventArgs* e) {
    // Key presses with Alt held arrive as SystemKeyDown, so both types must pass for Alt+arrow to
    // work.
    if (e == nullptr || (e->EventType() != platform::xaml::AcceleratorKeyEventType::KeyDown &&
                         e->EventType() != platform::xaml::AcceleratorKeyEventType::SystemKeyDown)) {
        return;
    }
    const VirtualKey key = e->Key();
    if (key != VirtualKey::Left && key != VirtualKey::Right && key != VirtualKey::GoBack &&
        key != VirtualKey::GoForward) {
        return;
    }
    const Qt::KeyboardModifiers modifiers = e->Modifiers();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool none = !alt && !control && !shift;
    // Alt has to be the sole modifier: Alt+Left goes back, while Alt+Shift+Left makes this false
    // and leaves the event unhandled.
    const bool altOnly = alt && !control && !shift;
    const bool back = (key == VirtualKey::GoBack && none) || (key == VirtualKey::Left && altOnly);
    const bool forward = (key == VirtualKey::GoForward && none) || (key == VirtualKey::Right && altOnly);
    if (back || forward) {
        e->SetHandled(true);
        back ? GoBack() : GoForward();
    }
}

void CoreView::CoreWindow_PointerPressed(platform::xaml::PointerEventArgs* e) {
    // An extra button pressed while an ordinary one is held down, as in a drag, does not navigate.
    if (e == nullptr || e->IsLeftButtonPressed() || e->IsRightButtonPressed() || e->IsMiddleButtonPressed()) {
        return;
    }
    const bool back = e->IsXButton1Pressed();
    const bool forward = e->IsXButton2Pressed();
    // Both extra buttons together give no single direction, so the event is left unhandled.
    if (back && forward) {
        return;
    }
    e->SetHandled(true);
    if (back) {
        GoBack();
    } else if (forward) {
        GoForward();
    }
}

// Child and parent dialogs ---------------------------------------------------------------------------

void CoreView::InitChildModalDialog() {
    auto* frame = new platform::xaml::Frame();
    frame->setParent(this);
    if (Frame() != nullptr) {
        frame->SetRegistry(&Frame()->Registry());
    }
    if (QQmlEngine* engine = qmlEngine(this)) {
        frame->SetEngine(engine);
    }
    _childModalDialogFrame = frame;
    _childModalDialog = IModalDialog::Create(this);
    _childModalDialog->SetContent(frame);
    DialogsByFrame().insert(frame, _childModalDialog.get());
    for (QQuickItem* item : {static_cast<QQuickItem*>(frame), static_cast<QQuickItem*>(this)}) {
        _childDialogSizeConnections.append(
            connect(item, &QQuickItem::widthChanged, this, &CoreView::OnChildModalDialogFrameSizeChanged));
        _childDialogSizeConnections.append(
            connect(item, &QQuickItem::heightChanged, this, &CoreView::OnChildModalDialogFrameSizeChanged));
    }
    OnChildModalDialogFrameSizeChanged();
    Q_EMIT childModalDialogChanged();
}

// The size applied is the page's own, whether the page or the inner frame changed.
void CoreView::OnChildModalDialogFrameSizeChanged() {
    if (_childModalDialog) {
        _childModalDialog->SetSize(size());
    }
}

void CoreView::ShowChildModalDialog(const shell::ShowChildModalDialogEventArgs* args) {
    if (args == nullptr) {
        return;
    }
    if (!_childModalDialog || !_childModalDialogFrame) {
        InitChildModalDialog();
    }
    // Light dismiss is the opposite of modal, so equal values mean a mismatch: Modal true with
    // light dismiss true switches it off, Modal true with false changes nothing.
    if (_childModalDialog->IsLightDismissEnabled() == args->Modal) {
        _childModalDialog->SetIsLightDismissEnabled(!args->Modal);
    }
    if (!_childModalDialog->IsOpen()) {
        _childModalDialog->SetIsOpen(true);
    }
    shell::NavigateToCommand::Navigate(_childModalDialogFrame, args->Parameter, QStringLiteral(""));
}

// May be called with no dialog present; the signal is then not emitted. Size connections go first,
// so the teardown cannot trigger the resize handler.
void CoreView::CloseChildModalDialog() {
    for (const auto& c : std::as_const(_childDialogSizeConnections)) {
        QObject::disconnect(c);
    }
    _childDialogSizeConnections.clear();
    const bool had = _childModalDialog || _childModalDialogFrame;
    if (_childModalDialog) {
        _childModalDialog->SetForceStayOpen(false);
        _childModalDialog->SetIsOpen(false);
    }
    if (_childModalDialogFrame) {
        DialogsByFrame().remove(_childModalDialogFrame);
        _childModalDialogFrame->setParentItem(nullptr);
        // Deletion waits for the event loop, because the call may come from a page inside this
        // frame, as in RebindParentViewModel, whose code is still running.
        _childModalDialogFrame->deleteLater();
    }
    _childModalDialog.reset();
    _childModalDialogFrame = nullptr;
    if (had) {
        Q_EMIT childModalDialogChanged();
    }
}

IModalDialog* CoreView::ParentModalDialog() {
    // The cached pointer is compared, not dereferenced, so a dialog that has been closed and
    // destroyed leads to a new lookup by frame.
    if (_parentModalDialog == nullptr || !DialogsByFrame().values().contains(_parentModalDialog)) {
        _parentModalDialog = Frame() != nullptr ? DialogsByFrame().value(Frame(), nullptr) : nullptr;
    }
    return _parentModalDialog;
}

void CoreView::CloseParentModalDialog() {
    if (IModalDialog* dialog = ParentModalDialog()) {
        dialog->SetIsOpen(false);
    }
}

void CoreView::RebindParentViewModel() {
    IModalDialog* dialog = ParentModalDialog();
    if (dialog == nullptr) {
        throw data::InvalidOperationException(QStringLiteral("The page is not shown in a dialog."));
    }
    // The owner is fetched before closing, since CloseChildModalDialog destroys the dialog; from
    // then on just the owner is used.
    if (auto* owner = qobject_cast<CoreView*>(dialog->PlacementTarget())) {
        owner->CloseChildModalDialog();
        if (auto* vm = owner->ViewModel()) {
            vm->RefreshData();
        }
    }
}

void CoreView::OnRemoteException(const data::NavigateToErrorMessage* message) {
    if (message == nullptr) {
        return;
    }
    // Without a registered connection service the state counts as offline, and the error page gets
    // just the refresh command. Online it gets go-back and refresh, joined as bit flags.
    const bool online = data::IoC::IsRegistered<shell::IInternetConnectionService>() &&
                        !data::IoC::Get<shell::IInternetConnectionService>()->HasNoInternetConnection();
    auto model = std::make_shared<shell::ExceptionDetailsModel>();
    if (const auto& errorData = message->Data()) {
        model->SetTitle(errorData->Title());
        model->SetMessage(errorData->Message());
    }
    model->SetRequiredCommands(online ? int(shell::CommandOptions::GoBack) |
                                            int(shell::CommandOptions::RefreshParentData)
                                      : int(shell::CommandOptions::RefreshParentData));
    const shell::ShowChildModalDialogEventArgs args{QVariant::fromValue(model), true};
    ShowChildModalDialog(&args);
}

void CoreView::onItemClick(const QVariant& item) {
    OnItemClick(item);
}

void CoreView::OnItemClick(const QVariant& item) {
    shell::NavigateToCommand::Navigate(Frame(), item, QStringLiteral(""));
}

void CoreView::onGroupItemClick(const QVariant& item) {
    (void)item;
    throw data::NotSupportedException(QStringLiteral("CoreView.OnGroupItemClick obsolete"));
}

// Layout visual states --------------------------------------------------------------------------------

QString CoreView::ViewStateFor(QSizeF size) {
    if (size.width() < 500) {
        return QStringLiteral("Snapped");
    }
    if (size.height() > size.width()) {
        return QStringLiteral("FullScreenPortrait");
    }
    if (size.width() < 1024) {
        return QStringLiteral("Filled");
    }
    return QStringLiteral("FullScreenLandscape");
}

void CoreView::ConnectWindowSize() {
    if (QQuickWindow* w = window()) {
        _windowSizeConnections.append(
            connect(w, &QWindow::widthChanged, this, &CoreView::InvalidateVisualState));
        _windowSizeConnections.append(
            connect(w, &QWindow::heightChanged, this, &CoreView::InvalidateVisualState));
    }
}

void CoreView::RegisterForLayoutUpdates(QQuickItem* control) {
    if (control == nullptr) {
        return;
    }
    // The list exists just while controls are registered. The window's size signals are connected
    // when it is created, so later registrations add no second set.
    if (!_layoutAwareControls) {
        _layoutAwareControls = std::make_unique<QList<QPointer<QQuickItem>>>();
        ConnectWindowSize();
    }
    if (!_layoutAwareControls->contains(control)) {
        _layoutAwareControls->append(control);
        // A new control takes the current state at once instead of waiting for the next resize.
        if (window() != nullptr) {
            platform::xaml::VisualStateManager::GoToState(control, ViewStateFor(window()->size()), false);
        }
    }
}

void CoreView::UnregisterForLayoutUpdates(QQuickItem* control) {
    if (!_layoutAwareControls || !_layoutAwareControls->removeOne(control)) {
        return;
    }
    // Dropping the list with the last control lets the next registration connect to the window the
    // page is in by then.
    if (_layoutAwareControls->isEmpty()) {
        for (const auto& c : std::as_const(_windowSizeConnections)) {
            QObject::disconnect(c);
        }
        _windowSizeConnections.clear();
        _layoutAwareControls.reset();
    }
}

void CoreView::InvalidateVisualState() {
    if (!_layoutAwareControls || window() == nullptr) {
        return;
    }
    const QString state = ViewStateFor(window()->size());
    for (const auto& control : std::as_const(*_layoutAwareControls)) {
        // A control destroyed without unregistering leaves a null entry, which is skipped.
        if (control) {
            platform::xaml::VisualStateManager::GoToState(control, state, false);
        }
    }
}

}  // namespace rewinda::views
