/*
 * Carries the behaviour that page view models share: binding, error flags, requests to the page
 * and the sponsor image. Error flags and page events go through the dispatcher helper with a
 * guarded pointer, so an action that runs after the view model is destroyed does nothing. The
 * sponsor image belongs to the whole process: constructors give it a blank until the first read
 * with an initialised platform client asks for the real one, and from then on it is kept.
 */
#include "shell/viewmodels/CoreViewModel.h"

#include <QQmlEngine>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/IoC.h"
#include "shell/services/IInternetConnectionService.h"

namespace rewinda::shell {

namespace {

// Shared by every view model: the sponsor image is asked for once per process.
struct SponsorImage {
    std::shared_ptr<IBitmapImageWrapper> image;
    // Set before the address is looked up, so an empty address also counts as asked.
    bool retrieved = false;
    // A cleared placeholder stays alive here: it is cleared while it emits its own opened signal.
    std::shared_ptr<BitmapImage> placeholder;
};

SponsorImage& Sponsor() {
    static SponsorImage sponsor;
    return sponsor;
}

}  // namespace

CoreViewModel::CoreViewModel()
    : CoreViewModel(data::IoC::Get<IDispatcherHelperService>(),
                    data::IoC::Get<IBitmapImageWrapperFactory>()) {}

CoreViewModel::CoreViewModel(std::shared_ptr<IDispatcherHelperService> dispatcherHelper,
                             std::shared_ptr<IBitmapImageWrapperFactory> bitmapWrapperFactory)
    : _dispatcherHelper(std::move(dispatcherHelper)), _bitmapImageFactory(std::move(bitmapWrapperFactory)) {
    // Until the sponsor image has been asked for, every view model starts the shared one blank. Once
    // retrieved it is kept: a blank replacement would hide the sponsor from every later page.
    if (!Sponsor().retrieved && _bitmapImageFactory) {
        Sponsor().image = _bitmapImageFactory->CreateDefaultBitmapImageWrapper();
    }
}

CoreViewModel::~CoreViewModel() = default;

void CoreViewModel::ResetApplicationSponsorImage() {
    Sponsor() = SponsorImage{};
}

std::shared_ptr<platform::mvvm::Messenger> CoreViewModel::Messenger() const {
    return _messengerInstance ? _messengerInstance : platform::mvvm::Messenger::Default();
}

void CoreViewModel::BindToData(const QVariant& data, const ObjectDictionaryPtr& cache) {
    // Clearing comes first, or it would wipe what the page state restores; binding comes last, so
    // an override can already use the restored values.
    ClearCachedState();
    if (cache) {
        ReadFromPersistentCache(cache);
    }
    BindToData(data);
}

void CoreViewModel::RebindFromCachedState(const QVariant& data, NavigationMode mode,
                                          const ObjectDictionaryPtr& cache) {
    // Nothing is cleared here, because the view model's state is being reused; the page state is
    // read last and has the final word.
    RebindFromCachedState(data, mode);
    if (cache) {
        ReadFromPersistentCache(cache);
    }
}

void CoreViewModel::ClearCachedState() {
    SetVisualStateName(QString());
    ClearCmsException();
}

void CoreViewModel::RebindFromCachedState(const QVariant& data, NavigationMode mode) {
    (void)data;
    (void)mode;
    TrackNavigationFromCache();
}

// The stored function picks the messenger when it runs, so a messenger set after the message was
// cached is the one used.
void CoreViewModel::TrackNavigationFromCache() {
    if (_cachedNavigationTrackingMessage) {
        _cachedNavigationTrackingMessage();
    }
}

void CoreViewModel::CmsExceptionHandler(const data::Error& error) {
    (void)error;
    const auto connection = data::IoC::Get<IInternetConnectionService>();
    QPointer<CoreViewModel> self(this);
    _dispatcherHelper->CheckBeginInvokeOnUI([self, connection] {
        if (!self) {
            return;
        }
        self->SetBindingFailed(true);
        // The connection is checked when the action runs, so the flag matches the situation at
        // that moment.
        if (connection->HasNoInternetConnection()) {
            self->SetIsConnectionError(true);
        } else {
            self->SetIsServiceError(true);
        }
    });
}

void CoreViewModel::ClearCmsException() {
    QPointer<CoreViewModel> self(this);
    _dispatcherHelper->CheckBeginInvokeOnUI([self] {
        if (self) {
            self->SetIsServiceError(false);
            self->SetIsConnectionError(false);
        }
    });
}

// The five requests without arguments share this path by passing their event as a member pointer.
// With no subscriber nothing is dispatched. ShowChildModalDialog repeats the pattern because its
// event carries arguments.
void CoreViewModel::RaiseOnUi(RequestEvent CoreViewModel::*event) {
    if (!(this->*event).HasSubscribers()) {
        return;
    }
    QPointer<CoreViewModel> self(this);
    _dispatcherHelper->CheckBeginInvokeOnUI([self, event] {
        if (self) {
            ((*self).*event).Raise(self.data());
        }
    });
}

void CoreViewModel::ShowChildModalDialog(const QVariant& parameter, bool modal) {
    if (!ShowChildModalDialogEvent.HasSubscribers()) {
        return;
    }
    QPointer<CoreViewModel> self(this);
    _dispatcherHelper->CheckBeginInvokeOnUI([self, parameter, modal] {
        if (self) {
            self->ShowChildModalDialogEvent.Raise(self.data(),
                                                  ShowChildModalDialogEventArgs{parameter, modal});
        }
    });
}

void CoreViewModel::CloseChildModalDialog() {
    RaiseOnUi(&CoreViewModel::CloseChildModalDialogEvent);
}

void CoreViewModel::CloseParentModalDialog() {
    RaiseOnUi(&CoreViewModel::CloseParentModalDialogEvent);
}

void CoreViewModel::GoBack() {
    RaiseOnUi(&CoreViewModel::ChildDialogGoBackEvent);
}

void CoreViewModel::RefreshParentData() {
    RaiseOnUi(&CoreViewModel::RefreshParentDataEvent);
}

void CoreViewModel::RefreshData() {
    RaiseOnUi(&CoreViewModel::RefreshDataEvent);
}

void CoreViewModel::SetNavigateTo(NavigateAction action) {
    _navigateTo = std::move(action);
    OnNavigationActionChanged();
}

void CoreViewModel::SetVisualStateName(const QString& value) {
    Set(_visualStateName, value, u"VisualStateName");
}

void CoreViewModel::SetIsServiceError(bool value) {
    Set(_isServiceError, value, u"IsServiceError");
    // IsCmsError is derived from both flags, so it has to be announced by hand. Clearing this flag
    // while a connection error is set notifies too, although IsCmsError stays true.
    RaisePropertyChanged(u"IsCmsError");
}

void CoreViewModel::SetIsConnectionError(bool value) {
    Set(_isConnectionError, value, u"IsConnectionError");
    RaisePropertyChanged(u"IsCmsError");
}

std::shared_ptr<IBitmapImageWrapper> CoreViewModel::GetApplicationSponsorImage() {
    SponsorImage& sponsor = Sponsor();
    if (sponsor.retrieved) {
        return sponsor.image;
    }
    sponsor.retrieved = true;
    const QUrl address = data::IoC::Get<data::IQzOnPageAdvertisingService>()->GetConsoleSponsorshipUri();
    // Without an address this call returns a fresh blank image, and later calls return the shared
    // one as it stands.
    if (address.isEmpty()) {
        return _bitmapImageFactory->CreateDefaultBitmapImageWrapper();
    }
    sponsor.image = _bitmapImageFactory->CreateBitmapImageWrapper(address);
    // Weak, because the callback is handed to the wrapper itself and a strong pointer could keep
    // the wrapper alive for good.
    std::weak_ptr<IBitmapImageWrapper> weak = sponsor.image;
    sponsor.image->RegisterOnImageOpened([weak] {
        // A placeholder pixel stands for "no sponsor".
        if (auto wrapper = weak.lock(); wrapper && wrapper->Bitmap() && wrapper->PixelWidth() <= 1.0) {
            // Reached at a width of 1, not at 2. The bitmap is stored before the wrapper lets go
            // of it, because it must outlive the signal now running.
            Sponsor().placeholder = wrapper->Bitmap();
            wrapper->SetBitmap(nullptr);
        }
    });
    return sponsor.image;
}

std::shared_ptr<BitmapImage> CoreViewModel::ApplicationSponsorImage() {
    // Until the client is initialised the retrieved mark stays unset, so a later read can still
    // fetch the sponsor.
    const auto client = data::VelmoraCmsSettings::PlatformClient();
    const auto wrapper = client && client->Initialised()
                             ? GetApplicationSponsorImage()
                             : _bitmapImageFactory->CreateDefaultBitmapImageWrapper();
    return wrapper ? wrapper->Bitmap() : nullptr;
}

QObject* CoreViewModel::ApplicationSponsorImageObject() {
    // The member keeps the object alive behind the raw pointer that QML gets, until the next read
    // replaces it.
    _shownSponsorImage = ApplicationSponsorImage();
    if (_shownSponsorImage) {
        // C++ ownership keeps the QML engine from deleting an object that a shared pointer owns.
        QQmlEngine::setObjectOwnership(_shownSponsorImage.get(), QQmlEngine::CppOwnership);
    }
    return _shownSponsorImage.get();
}

}  // namespace rewinda::shell
