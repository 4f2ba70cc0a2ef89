/*
 * Prepares one home row for display and turns actions on its tiles or on the row itself into
 * navigation parameters. SetSlice derives the row flags, the item wrapper and the count from the
 * record, and the two commands later use those flags to choose between resuming and restarting,
 * and between the possible pages. The chosen parameter goes to the navigate callback; without a
 * callback nothing happens. The rule for a single tile is static, so the row's own page can apply
 * it too.
 */
#include "shell/viewmodels/home/HomeSliceViewModel.h"

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/HomeChildModel.h"
#include "shell/navigation/models/VaultiaPageModel.h"
#include "shell/viewmodels/QmlOwnership.h"

namespace rewinda::shell {

namespace {

// The first two are compared with a row's type, the last two with an item's type. The comparison
// is exact, including case.
const QString kContinueWatching = QStringLiteral("CONTINUE_WATCHING");
const QString kMyList = QStringLiteral("MYLIST");
const QString kBrand = QStringLiteral("brand");
const QString kEpisode = QStringLiteral("episode");
// The personal area's tab that shows the viewer's list.
constexpr int kMyListTabIndex = 1;

// Converts each model to the same pointer type, so the variant holds a shared QObject whatever the
// model's class, and the variant keeps the model alive.
QVariant AsParameter(const std::shared_ptr<QObject>& object) {
    return QVariant::fromValue(object);
}

}  // namespace

HomeSliceViewModel::HomeSliceViewModel(std::shared_ptr<IDesignModeService> designModeService, QObject* parent)
    : ObservableObject(parent),
      _navigateToBrandCommand(std::make_shared<DelegateCommand>(
          [this](const QVariant& parameter) { OnNavigateToBrand(parameter); })),
      _navigateToChildViewCommand(
          std::make_shared<DelegateCommand>([this](const QVariant&) { OnNavigateToChildView(); })) {
    (void)designModeService;
}

// The order matters: the flags come first because clearing the resume data depends on them, and
// `value` is moved into the member afterwards, so whatever reads `value` must stay above that
// move.
void HomeSliceViewModel::SetSlice(std::shared_ptr<data::SliceModel> value) {
    isContinueWatching = value && value->Type() == kContinueWatching;
    RaisePropertyChanged(u"IsContinueWatching");
    isMyList = value && value->Type() == kMyList;
    RaisePropertyChanged(u"IsMyList");
    if (value && !isContinueWatching) {
        for (const auto& item : value->SliceItems()) {
            if (item && item->Type() == kEpisode && item->Episode()) {
                // Changes the episode object itself, not a copy, so other holders of the same
                // object also see its resume data gone.
                item->Episode()->SetResume(nullptr);
            }
        }
    }
    slice = std::move(value);
    ItemCollectionWrapper::Items items;
    if (slice) {
        // Only a present slice gets a list. A row with no items therefore wraps an empty list,
        // while a missing slice wraps no list at all.
        items.emplace();
        for (const auto& item : slice->SliceItems()) {
            items->append(item);
        }
    }
    itemCollectionWrapper = std::make_shared<ItemCollectionWrapper>(std::move(items));
    RaisePropertyChanged(u"SliceItemCollectionWrapper");
    // A row always has an item list here; the gateway's record cannot tell an absent one from an empty one.
    sliceItemsCount = slice ? std::optional<int>(int(slice->SliceItems().size())) : std::nullopt;
    RaisePropertyChanged(u"SliceItemsCount");
    // Raised last, so its handlers find the flags, wrapper and count already updated. Handlers of
    // the two flag notifications above still see the previous slice.
    RaisePropertyChanged(u"Slice");
}

QObject* HomeSliceViewModel::SliceObject() const {
    return CppOwned(slice);
}

QString HomeSliceViewModel::Title() const {
    return slice ? slice->Title() : QString();
}

QString HomeSliceViewModel::Summary() const {
    return slice ? slice->Summary() : QString();
}

QVariantList HomeSliceViewModel::SliceItemObjects() const {
    QVariantList list;
    if (slice) {
        for (const auto& item : slice->SliceItems()) {
            list.append(QVariant::fromValue(CppOwned(item)));
        }
    }
    return list;
}

QObject* HomeSliceViewModel::SliceItemCollectionWrapperObject() const {
    return CppOwned(itemCollectionWrapper);
}

QObject* HomeSliceViewModel::NavigateToBrandCommandObject() const {
    return CppOwned(_navigateToBrandCommand);
}

QObject* HomeSliceViewModel::NavigateToChildViewCommandObject() const {
    return CppOwned(_navigateToChildViewCommand);
}

QVariant HomeSliceViewModel::NavigationTargetFor(const data::SliceItemModel* item, bool resume) {
    if (item == nullptr) {
        return {};
    }
    // The type and the record must agree: an item typed as a brand but without a brand record
    // falls through to the invalid result, which callers test with isValid().
    if (item->Type() == kBrand && item->Brand()) {
        return QVariant::fromValue(item->Brand());
    }
    if (item->Type() == kEpisode && item->Episode()) {
        // The workflow's flag is the reverse of `resume`: resume = true passes false, and resume =
        // false passes true to play from the start.
        return AsParameter(std::make_shared<data::PlayableContentWorkflow>(item->Episode(), !resume));
    }
    return {};
}

void HomeSliceViewModel::OnNavigateToBrand(const QVariant& parameter) const {
    const auto object = NavigationParameter::ToObject(parameter);
    // The continue-watching row resumes; every other row plays from the start.
    const QVariant target =
        NavigationTargetFor(qobject_cast<const data::SliceItemModel*>(object.get()), isContinueWatching);
    if (target.isValid() && _navigate) {
        _navigate(target);
    }
}

void HomeSliceViewModel::OnNavigateToChildView() const {
    if (!_navigate) {
        return;
    }
    // Continue-watching keeps the page model's default tab, while "My List" selects tab 1.
    if (isContinueWatching) {
        _navigate(AsParameter(std::make_shared<VaultiaPageModel>()));
    } else if (isMyList) {
        auto model = std::make_shared<VaultiaPageModel>();
        model->SetSelectedMenuIndex(kMyListTabIndex);
        _navigate(AsParameter(model));
    } else {
        auto model = std::make_shared<HomeChildModel>();
        // The slice may be null here; the row's page then has no item count and shows an empty
        // grid.
        model->SetSlice(slice);
        model->SetSliceIndex(_index);
        _navigate(AsParameter(model));
    }
}

}  // namespace rewinda::shell
