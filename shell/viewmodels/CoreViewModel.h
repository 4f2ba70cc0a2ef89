#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "platform/Event.h"
#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/ObservableObject.h"
#include "shell/serialization/ObjectDictionary.h"
#include "shell/services/BitmapImageWrapper.h"
#include "shell/services/BitmapImageWrapperFactory.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/viewmodels/NavigationMode.h"
#include "shell/viewmodels/ShowChildModalDialogEventArgs.h"

namespace rewinda::shell {

// The base of every page view model: the life cycle its page drives (bind to a navigation parameter,
// rebind from a cached state, write and read the page state, loaded and unloaded), the page's error
// state, its visual-state name, navigation tracking with one cached landing message, the application
// sponsor image, and six requests through which the view model asks its page for dialogs, back
// navigation and refreshes. Bound state is written on the UI thread.
class CoreViewModel : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(
        QString visualStateName READ VisualStateName WRITE SetVisualStateName NOTIFY visualStateNameChanged)
    Q_PROPERTY(bool isServiceError READ IsServiceError WRITE SetIsServiceError NOTIFY isServiceErrorChanged)
    Q_PROPERTY(bool isConnectionError READ IsConnectionError WRITE SetIsConnectionError NOTIFY
                   isConnectionErrorChanged)
    Q_PROPERTY(bool isCmsError READ IsCmsError NOTIFY isCmsErrorChanged)
    Q_PROPERTY(QObject* applicationSponsorImage READ ApplicationSponsorImageObject NOTIFY
                   applicationSponsorImageChanged)

public:
    using Sender = CoreViewModel*;
    using RequestEvent = platform::Event<CoreViewModel*>;
    using ShowDialogEvent = platform::Event<CoreViewModel*, const ShowChildModalDialogEventArgs&>;
    using NavigateAction = std::function<void(const QVariant&)>;

    // Takes the dispatcher helper and the image factory from the container.
    CoreViewModel();
    CoreViewModel(std::shared_ptr<IDispatcherHelperService> dispatcherHelper,
                  std::shared_ptr<IBitmapImageWrapperFactory> bitmapWrapperFactory);
    ~CoreViewModel() override;

    // Hooks the page calls; the base versions do nothing.
    virtual void OnLoaded() {}
    virtual void OnUnloaded() {}
    virtual void OnNavigationActionChanged() {}

    // A fresh binding: clears the cached state, reads the page state when there is one, then binds.
    void BindToData(const QVariant& data, const ObjectDictionaryPtr& cache);
    // A rebinding of a view model whose state the page reuses; then reads the page state when there is one.
    void RebindFromCachedState(const QVariant& data, NavigationMode mode, const ObjectDictionaryPtr& cache);

    // Loads the view model's data for a navigation parameter (none when absent).
    virtual void BindToData(const QVariant& data) = 0;
    // Drops the visual state and the error state.
    virtual void ClearCachedState();
    // The base sends the cached landing message again.
    virtual void RebindFromCachedState(const QVariant& data, NavigationMode mode);
    virtual void WriteToPersistentCache(const ObjectDictionaryPtr& cache) { (void)cache; }
    virtual void ReadFromPersistentCache(const ObjectDictionaryPtr& cache) { (void)cache; }
    // The standard error continuation of service calls: marks the binding failed and shows the
    // connection error when there is no internet connection, the service error otherwise.
    virtual void CmsExceptionHandler(const data::Error& error);
    virtual void ClearCmsException();

    // Sends a landing message for analytics; with cacheMessage it is kept and sent again (as its own
    // type) when the page is rebound from its cache.
    template <typename T>
    void TrackNavigation(const T& message, bool cacheMessage) {
        if (cacheMessage) {
            _cachedNavigationTrackingMessage = [this, message] { Messenger()->Send<T>(message); };
        }
        Messenger()->Send<T>(message);
    }
    void TrackNavigationFromCache();
    bool HasCachedNavigationTrackingMessage() const { return bool(_cachedNavigationTrackingMessage); }

    // Page requests: each is raised on the UI thread, and only when the page listens.
    void ShowChildModalDialog(const QVariant& parameter, bool modal);
    void CloseChildModalDialog();
    void CloseParentModalDialog();
    void GoBack();
    void RefreshParentData();
    void RefreshData();

    ShowDialogEvent ShowChildModalDialogEvent;
    RequestEvent CloseChildModalDialogEvent;
    RequestEvent CloseParentModalDialogEvent;
    RequestEvent ChildDialogGoBackEvent;
    RequestEvent RefreshDataEvent;
    RequestEvent RefreshParentDataEvent;

    const std::shared_ptr<IDispatcherHelperService>& DispatcherHelper() const { return _dispatcherHelper; }
    const std::shared_ptr<IBitmapImageWrapperFactory>& BitmapImageFactory() const {
        return _bitmapImageFactory;
    }

    // The view model's messenger; none means the application-wide one.
    const std::shared_ptr<platform::mvvm::Messenger>& MessengerInstance() const { return _messengerInstance; }
    void SetMessengerInstance(std::shared_ptr<platform::mvvm::Messenger> messenger) {
        _messengerInstance = std::move(messenger);
    }
    std::shared_ptr<platform::mvvm::Messenger> Messenger() const;

    // The application sponsor's image once the platform client is initialised, else a blank one.
    std::shared_ptr<BitmapImage> ApplicationSponsorImage();
    QObject* ApplicationSponsorImageObject();

    const NavigateAction& NavigateTo() const { return _navigateTo; }
    // Stores the action, then tells OnNavigationActionChanged.
    void SetNavigateTo(NavigateAction action);

    QString VisualStateName() const { return _visualStateName; }
    void SetVisualStateName(const QString& value);
    bool IsServiceError() const { return _isServiceError; }
    void SetIsServiceError(bool value);
    bool IsConnectionError() const { return _isConnectionError; }
    void SetIsConnectionError(bool value);
    bool IsCmsError() const { return _isServiceError || _isConnectionError; }

    bool BindingFailed() const { return _bindingFailed; }
    void SetBindingFailed(bool value) { _bindingFailed = value; }
    bool IsCacheAllowed() const { return _isCacheAllowed; }
    void SetIsCacheAllowed(bool value) { _isCacheAllowed = value; }
    NavigationMode CurrentNavigationMode() const { return _currentNavigationMode; }
    void SetCurrentNavigationMode(NavigationMode mode) { _currentNavigationMode = mode; }

    // Forgets the shared sponsor image (tests).
    static void ResetApplicationSponsorImage();

signals:
    void visualStateNameChanged();
    void isServiceErrorChanged();
    void isConnectionErrorChanged();
    void isCmsErrorChanged();
    void applicationSponsorImageChanged();

private:
    std::shared_ptr<IBitmapImageWrapper> GetApplicationSponsorImage();
    void RaiseOnUi(RequestEvent CoreViewModel::*event);

    std::shared_ptr<IDispatcherHelperService> _dispatcherHelper;
    std::shared_ptr<IBitmapImageWrapperFactory> _bitmapImageFactory;
    std::shared_ptr<platform::mvvm::Messenger> _messengerInstance;
    NavigateAction _navigateTo;
    std::function<void()> _cachedNavigationTrackingMessage;
    std::shared_ptr<BitmapImage> _shownSponsorImage;
    QString _visualStateName;
    bool _isServiceError = false;
    bool _isConnectionError = false;
    bool _bindingFailed = false;
    bool _isCacheAllowed = true;
    NavigationMode _currentNavigationMode = NavigationMode::New;
};

}  // namespace rewinda::shell
