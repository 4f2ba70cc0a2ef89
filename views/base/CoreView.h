#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "data/foundation/net/NavigateToErrorMessage.h"
#include "platform/Event.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/Page.h"
#include "shell/serialization/ObjectDictionary.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "views/base/IModalDialog.h"

namespace rewinda::views {

// The base of every page but the welcome page. It keeps the page and its view model in step: on each
// arrival it binds the view model afresh or rebinds it from what it still holds, on each departure it
// lets the view model write the page state that the suspension manager keeps for the frame, it decodes
// the navigation parameter, answers the view model's requests (child dialogs, back, refresh), turns the
// mouse's extra buttons and Alt+arrows into back and forward, recycles scroll positions and moves
// registered controls to the visual state of the window's view state.
class CoreView : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* viewModel READ ViewModelObject WRITE SetViewModelObject NOTIFY viewModelChanged)
    Q_PROPERTY(
        bool canNavigateBack READ CanNavigateBack WRITE SetCanNavigateBack NOTIFY canNavigateBackChanged)
    Q_PROPERTY(QString analyticsPageName READ AnalyticsPageName WRITE SetAnalyticsPageName NOTIFY
                   analyticsPageNameChanged)
    Q_PROPERTY(bool restoreFocusedElementOnNavigatingBack MEMBER RestoreFocusedElementOnNavigatingBack)
    Q_PROPERTY(rewinda::platform::xaml::Frame* childModalDialogFrame READ ChildModalDialogFrame NOTIFY
                   childModalDialogChanged)

public:
    // The page-state entry that makes the next arrival bind afresh, whatever the mode.
    static constexpr QStringView LoadStateOnNavigatingBackKey = u"LoadStateOnNavigatingBack";

    explicit CoreView(QQuickItem* parent = nullptr);
    ~CoreView() override;

    // Set only while GoHome passes through intermediate pages: their arrival stops early.
    static bool IgnoreNavigation();

    // The view model; none when the stored object is not a CoreViewModel.
    shell::CoreViewModel* ViewModel() const;
    // Keeps the view model alive for the page's life (or until replaced) and makes it the data context.
    void SetViewModel(std::shared_ptr<shell::CoreViewModel> viewModel);
    QObject* ViewModelObject() const { return _viewModel; }
    // From a layout: the page does not own the object.
    void SetViewModelObject(QObject* viewModel);

    bool CanNavigateBack() const { return _canNavigateBack; }
    void SetCanNavigateBack(bool value);
    QString AnalyticsPageName() const { return _analyticsPageName; }
    void SetAnalyticsPageName(const QString& value);
    bool RestoreFocusedElementOnNavigatingBack = false;

    // The page's key in its frame's session state ("Page-" and the back-stack depth of its first load).
    const QString& PageKey() const { return _pageKey; }

    // Full load: clears the view model, reads the page state when there is one and binds it to the
    // decoded parameter.
    void LoadState(const QVariant& navigationParameter, const shell::ObjectDictionaryPtr& pageState);
    void SaveState(const shell::ObjectDictionaryPtr& pageState,
                   platform::xaml::NavigationMode navigationMode);
    // The arrival again, as a Refresh with the page's last parameter; also the answer to the view
    // model's refresh request.
    Q_INVOKABLE void RebindViewModel();
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void GoForward();
    // Back to the frame's first page, passing the pages between without loading them.
    Q_INVOKABLE void GoHome();

    static QString SerializeNavigationParameter(const QVariant& parameter);
    static bool TryDeserializeNavigationParameter(const QString& text, QVariant& parameter);

    // Child dialog: a dialog over this page with a frame of its own, navigated to the parameter's page.
    void ShowChildModalDialog(const shell::ShowChildModalDialogEventArgs* args);
    Q_INVOKABLE void CloseChildModalDialog();
    IModalDialog* ChildModalDialog() const { return _childModalDialog.get(); }
    platform::xaml::Frame* ChildModalDialogFrame() const { return _childModalDialogFrame; }
    // The dialog hosting this page, when the page is shown in another page's child dialog.
    IModalDialog* ParentModalDialog();
    Q_INVOKABLE void CloseParentModalDialog();
    // Closes the hosting dialog's owner's child dialog and refreshes the owner's data. Fails with
    // InvalidOperationException when the page is not hosted in a dialog.
    void RebindParentViewModel();

    // Shows a remote failure as the error page in a modal child dialog.
    void OnRemoteException(const data::NavigateToErrorMessage* message);

    // Handlers that layouts attach to lists: navigate this page's frame to the item's page.
    Q_INVOKABLE void onItemClick(const QVariant& item);
    void OnItemClick(const QVariant& item);
    // Refuses: grouped lists are not supported.
    Q_INVOKABLE void onGroupItemClick(const QVariant& item);

    // Layout visual states: registered controls follow the window's view state.
    void RegisterForLayoutUpdates(QQuickItem* control);
    void UnregisterForLayoutUpdates(QQuickItem* control);
    void InvalidateVisualState();
    // "FullScreenLandscape", "Filled", "Snapped" or "FullScreenPortrait" for a window of this size.
    static QString ViewStateFor(QSizeF size);

    // The accelerator-key and pointer handlers a window-filling page uses; public so that tests and
    // the shell can feed them.
    void CoreDispatcher_AcceleratorKeyActivated(platform::xaml::AcceleratorKeyEventArgs* e);
    void CoreWindow_PointerPressed(platform::xaml::PointerEventArgs* e);
    bool HandlesWindowInput() const { return bool(_acceleratorConnection); }

signals:
    void viewModelChanged();
    void canNavigateBackChanged();
    void analyticsPageNameChanged();
    void childModalDialogChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;
    void OnNavigatedFrom(platform::xaml::NavigationEventArgs& e) override;

    virtual void BindDataContext(QObject* viewModel);
    virtual void ClearPageStateHeldForRecycling(const shell::ObjectDictionaryPtr& pageState);
    virtual void SavePageStateForRecycling(const shell::ObjectDictionaryPtr& pageState);
    virtual void OnNotifyPageBeingRecycled(platform::xaml::NavigationMode navigationMode,
                                           const shell::ObjectDictionaryPtr& pageState);

private:
    void Arrive(const platform::xaml::NavigationEventArgs* e);
    void CoreView_Loaded();
    void CoreView_Unloaded();
    void RegisterEvents();
    void UnregisterEvents();
    void InitChildModalDialog();
    void OnChildModalDialogFrameSizeChanged();
    void UpdateBackButton();
    bool FillsWindow() const;
    platform::xaml::Frame* OwnFrame() const;
    void ConnectWindowSize();

    QPointer<QQuickItem> _lastFocusElement;
    QString _pageKey;
    QVariant _pageParameter;
    bool _hasRegisteredEvents = false;
    QString _analyticsPageName;
    bool _canNavigateBack = false;
    QPointer<QObject> _viewModel;
    std::shared_ptr<shell::CoreViewModel> _ownedViewModel;
    QPointer<shell::CoreViewModel> _eventsViewModel;
    std::vector<platform::Event<>::Token> _eventTokens;
    IModalDialog* _parentModalDialog = nullptr;
    std::unique_ptr<IModalDialog> _childModalDialog;
    QPointer<platform::xaml::Frame> _childModalDialogFrame;
    QList<QMetaObject::Connection> _childDialogSizeConnections;
    std::unique_ptr<QList<QPointer<QQuickItem>>> _layoutAwareControls;
    QList<QMetaObject::Connection> _windowSizeConnections;
    QMetaObject::Connection _acceleratorConnection;
    QMetaObject::Connection _pointerConnection;
};

}  // namespace rewinda::views
