/*
 * Fills the page of one home row from a HomeChildModel and leads from its items to other pages.
 * Binding copies the index, the slice and the item count into the view model, where QML reads
 * them. An item leaves the page by the command, which follows the same target rule as the home
 * rows, or by being selected, which opens brands only. Both ways do nothing when NavigateTo() is
 * empty.
 */
#include "shell/viewmodels/home/HomeChildViewModel.h"

#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/HomeChildModel.h"
#include "shell/viewmodels/QmlOwnership.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"

namespace rewinda::shell {

HomeChildViewModel::HomeChildViewModel(std::shared_ptr<IDesignModeService> designModeService)
    : _sliceItemActionedCommand(std::make_shared<DelegateCommand>([this](const QVariant& parameter) {
          const auto object = NavigationParameter::ToObject(parameter);
          // The false means "don't resume", so an episode opened from this page plays from its
          // start. A parameter that isn't a slice item casts to null, gives an invalid target and
          // is ignored.
          const QVariant target = HomeSliceViewModel::NavigationTargetFor(
              qobject_cast<const data::SliceItemModel*>(object.get()), false);
          if (target.isValid() && NavigateTo()) {
              NavigateTo()(target);
          }
      })) {
    (void)designModeService;
}

void HomeChildViewModel::BindToData(const QVariant& data) {
    const auto object = NavigationParameter::ToObject(data);
    const auto* model = qobject_cast<const HomeChildModel*>(object.get());
    // Missing data and a model of another type both end up as null here. The page then goes back,
    // and the return keeps the setters below from touching the present state.
    if (model == nullptr) {
        GoBack();
        return;
    }
    SetSliceIndex(model->SliceIndex());
    SetSlice(model->Slice());
    // A row without a record (a page without a hero row) shows an empty grid.
    SetSliceItemsCount(model->Slice() ? std::optional<int>(int(model->Slice()->SliceItems().size()))
                                      : std::nullopt);
}

void HomeChildViewModel::ClearCachedState() {
    SetSlice(nullptr);
    SetVisualStateName(QString());
    ClearCmsException();
}

void HomeChildViewModel::SetSliceIndex(int value) {
    sliceIndex = value;
    RaisePropertyChanged(u"SliceIndex");
}

void HomeChildViewModel::SetSlice(std::shared_ptr<data::SliceModel> value) {
    slice = std::move(value);
    RaisePropertyChanged(u"Slice");
}

// There is no comparison with the current item, so setting the same brand item twice navigates
// twice. Setting null clears the selection without navigating. Navigation comes before the change
// notification.
void HomeChildViewModel::SetSelectedSliceItem(std::shared_ptr<data::SliceItemModel> value) {
    selectedSliceItem = std::move(value);
    // An episode item has no brand to open; it is played by its tile instead.
    if (selectedSliceItem && selectedSliceItem->Brand() && NavigateTo()) {
        NavigateTo()(QVariant::fromValue(selectedSliceItem->Brand()));
    }
    RaisePropertyChanged(u"SelectedSliceItem");
}

void HomeChildViewModel::SetSliceItemsCount(std::optional<int> value) {
    sliceItemsCount = value;
    RaisePropertyChanged(u"SliceItemsCount");
}

QObject* HomeChildViewModel::SliceObject() const {
    return CppOwned(slice);
}

// Builds a new list on every call; without a slice it is empty.
QVariantList HomeChildViewModel::SliceItemObjects() const {
    QVariantList list;
    if (slice) {
        for (const auto& item : slice->SliceItems()) {
            list.append(QVariant::fromValue(CppOwned(item)));
        }
    }
    return list;
}

QObject* HomeChildViewModel::SliceItemActionedCommandObject() const {
    return CppOwned(_sliceItemActionedCommand);
}

}  // namespace rewinda::shell
