/*
 * Loads the home feed and turns it into one hero row model plus a collection of further rows.
 * BindToData starts the request, the answer passes through HomepageFeedFilter, and
 * BuildSlicesViewModels fills the page on the UI thread. Rows that don't fit in the first batch
 * are added by a chain of single timers, whose current id is held in _pendingRow. A chain belongs
 * to one collection and ends when that collection is no longer the one in _slices. Deferred
 * callbacks hold a QPointer, so they do nothing once the view model is gone.
 */
#include "shell/viewmodels/home/HomeViewModel.h"

#include <QPointer>

#include "data/foundation/Exception.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/HomePageModel.h"
#include "shell/viewmodels/QmlOwnership.h"
#include "shell/viewmodels/home/HomepageFeedFilter.h"

namespace rewinda::shell {

HomeViewModel::HomeViewModel(std::shared_ptr<IDesignModeService> designModeService,
                             std::shared_ptr<data::IHomePageService> homePageService,
                             std::shared_ptr<data::IDeviceFamily> deviceFamily,
                             std::shared_ptr<platform::system::Scheduler> scheduler)
    : designModeService(std::move(designModeService)),
      _homePageService(std::move(homePageService)),
      _scheduler(std::move(scheduler)) {
    // The parameters have been moved from by now, so these two checks read the members.
    // deviceFamily is not moved or kept: it is used here and nowhere later.
    if (!_homePageService) {
        throw data::ArgumentNullException(QStringLiteral("homePageService"));
    }
    if (!deviceFamily) {
        throw data::ArgumentNullException(QStringLiteral("deviceFamily"));
    }
    if (!_scheduler) {
        throw data::ArgumentNullException(QStringLiteral("scheduler"));
    }
    // The console always reloads its home page rather than restoring it.
    if (deviceFamily->IsXbox()) {
        SetIsCacheAllowed(false);
    }
}

HomeViewModel::~HomeViewModel() {
    CancelPendingRows();
}

void HomeViewModel::BindToData(const QVariant& data) {
    ClearCmsException();
    // Navigation data that does not hold a HomePageModel sends the user back before any request is
    // made.
    if (qobject_cast<const HomePageModel*>(NavigationParameter::ToObject(data).get()) == nullptr) {
        GoBack();
        return;
    }
    // Set before the request: if a callback ran at once, setting it afterwards would overwrite its
    // false and leave the page loading.
    SetIsLoading(true);
    QPointer<HomeViewModel> self(this);
    _homePageService->GetHomePage(
        [self](const std::optional<data::SliceList>& slices) {
            if (self) {
                self->OnHomePageModelAvailable(slices);
            }
        },
        [self](const data::Error& error) {
            if (self) {
                self->CmsExceptionHandler(error);
            }
        });
}

void HomeViewModel::OnHomePageModelAvailable(const std::optional<data::SliceList>& slices) {
    BuildSlicesViewModels(HomepageFeedFilter::FilterSlices(slices));
}

// The match is exact. Rows without a template pass the feed filter too, and they count as ordinary
// rows here.
bool HomeViewModel::IsHeroSlice(const data::SliceModel* slice) {
    return slice != nullptr && slice->CollectionProperties() &&
           slice->CollectionProperties()->Template() == QLatin1String(heroTemplateName);
}

// Also accepts a null slice, which is how the hero model is made when the feed has no hero row.
std::shared_ptr<HomeSliceViewModel> HomeViewModel::CreateSliceViewModel(
    std::shared_ptr<data::SliceModel> slice, int index) {
    auto model = std::make_shared<HomeSliceViewModel>(designModeService);
    model->SetSlice(std::move(slice));
    QPointer<HomeViewModel> self(this);
    // Read when the navigation happens: the page installs its action after the rows exist.
    model->SetNavigate([self](const QVariant& target) {
        if (self && self->NavigateTo()) {
            self->NavigateTo()(target);
        }
    });
    model->SetIndex(index);
    return model;
}

void HomeViewModel::BuildSlicesViewModels(const std::optional<data::SliceList>& slices) {
    // An absent feed is treated like an empty one: the page still leaves the loading state, with
    // an empty collection.
    const data::SliceList all = slices.value_or(data::SliceList{});
    std::shared_ptr<data::SliceModel> hero;
    // Shared, because the UI callback and every later timer take rows from the front of the same
    // list.
    auto remaining = std::make_shared<QList<std::shared_ptr<data::SliceModel>>>();
    for (const auto& slice : all) {
        // The first hero row wins and later ones are left out altogether. For HERO a, LEVEL b,
        // HERO c, BOXSET d, the hero is a, and b and d become rows 1 and 2.
        if (IsHeroSlice(slice.get())) {
            if (!hero) {
                hero = slice;
            }
        } else {
            remaining->append(slice);
        }
    }
    QPointer<HomeViewModel> self(this);
    DispatcherHelper()->CheckBeginInvokeOnUI([self, hero, remaining] {
        if (!self) {
            return;
        }
        // A timer left from an earlier load would reset _pendingRow when it fired, and so lose the
        // id of the timer scheduled below.
        self->CancelPendingRows();
        // Row models are made on the UI thread, where their bindings live.
        auto heroModel = self->CreateSliceViewModel(hero, 0);
        auto collection = std::make_shared<HomeSliceCollection>();
        int index = 1;
        // Index 0 is the hero, so rows count from 1. With five rows, 1 and 2 are added here, row 3
        // follows after kFirstDelay, and rows 4 and 5 each come kNextDelay after the one before.
        while (index <= kRowsShownAtOnce && !remaining->isEmpty()) {
            collection->Add(self->CreateSliceViewModel(remaining->takeFirst(), index));
            ++index;
        }
        self->SetIsLoading(false);
        self->SetHeroSlice(heroModel);
        // Must be set before the timer fires, since slowlyaddslices stops unless its target is the
        // collection in _slices. TrackNavigation likewise needs the new hero in place.
        self->SetSlices(collection);
        self->TrackNavigation();
        if (remaining->isEmpty()) {
            return;
        }
        // Weak, so that a waiting timer does not keep a replaced collection alive.
        std::weak_ptr<HomeSliceCollection> target = collection;
        self->_pendingRow = self->_scheduler->Schedule(kFirstDelay, [self, remaining, target, index] {
            if (self) {
                // This timer has fired, so its id is dropped first. Doing it after the call would
                // erase the id of the next timer.
                self->_pendingRow.reset();
                self->slowlyaddslices(remaining, target, index);
            }
        });
    });
}

// Adds one row and schedules itself again while rows are left, so at most one timer of the chain
// is waiting at a time.
void HomeViewModel::slowlyaddslices(std::shared_ptr<QList<std::shared_ptr<data::SliceModel>>> remainingSlices,
                                    std::weak_ptr<HomeSliceCollection> target, int nextIndex) {
    const auto collection = target.lock();
    if (!collection || collection != _slices || remainingSlices->isEmpty()) {
        return;
    }
    collection->Add(CreateSliceViewModel(remainingSlices->takeFirst(), nextIndex));
    if (remainingSlices->isEmpty()) {
        return;
    }
    QPointer<HomeViewModel> self(this);
    _pendingRow = _scheduler->Schedule(kNextDelay, [self, remainingSlices, target, nextIndex] {
        if (self) {
            self->_pendingRow.reset();
            self->slowlyaddslices(remainingSlices, target, nextIndex + 1);
        }
    });
}

// Does nothing when no timer is waiting, so it can be called repeatedly.
void HomeViewModel::CancelPendingRows() {
    if (_pendingRow) {
        _scheduler->Cancel(*_pendingRow);
        _pendingRow.reset();
    }
}

// Runs after a successful load and after a failed one. Without a hero row that has collection
// properties, the message goes out with no segment id set.
void HomeViewModel::TrackNavigation() {
    HomePageLandingMessage message;
    if (_heroSlice && _heroSlice->Slice() && _heroSlice->Slice()->CollectionProperties()) {
        message.SetSegmentId(_heroSlice->Slice()->CollectionProperties()->SegmentId());
    }
    CoreViewModel::TrackNavigation(message, true);
}

void HomeViewModel::CmsExceptionHandler(const data::Error& error) {
    CoreViewModel::CmsExceptionHandler(error);
    TrackNavigation();
    QPointer<HomeViewModel> self(this);
    // IsLoading is changed through the dispatcher, as on the success path, because the page binds
    // to it.
    DispatcherHelper()->CheckBeginInvokeOnUI([self] {
        if (self) {
            self->SetIsLoading(false);
        }
    });
    // The binding stays marked failed, so coming back to the page loads it again.
}

void HomeViewModel::ClearCachedState() {
    // Stops the timer chain before the collection it fills is released.
    CancelPendingRows();
    SetSlices(nullptr);
    SetHeroSlice(nullptr);
    SetIsLoading(false);
    SetVisualStateName(QString());
    ClearCmsException();
}

void HomeViewModel::NavigateToChildView(const std::shared_ptr<data::SliceModel>& slice) {
    if (NavigateTo()) {
        NavigateTo()(QVariant::fromValue(slice));
    }
}

void HomeViewModel::SetSlices(std::shared_ptr<HomeSliceCollection> value) {
    _slices = std::move(value);
    RaisePropertyChanged(u"Slices");
}

void HomeViewModel::SetHeroSlice(std::shared_ptr<HomeSliceViewModel> value) {
    _heroSlice = std::move(value);
    RaisePropertyChanged(u"HeroSlice");
}

void HomeViewModel::SetIsLoading(bool value) {
    _isLoading = value;
    RaisePropertyChanged(u"IsLoading");
}

// The shared pointer remains the owner; the caller only gets a plain pointer to the object.
QObject* HomeViewModel::SlicesObject() const {
    return CppOwned(_slices);
}

QObject* HomeViewModel::HeroSliceObject() const {
    return CppOwned(_heroSlice);
}

}  // namespace rewinda::shell
