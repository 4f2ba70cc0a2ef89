/*
 * Shows related brands and opens the one chosen, after finding it by address in the view model's
 * list.
 */
#include "views/brand/BrandHubPeopleAlsoWatchedView.h"

#include "data/foundation/IoC.h"
#include "shell/viewmodels/brand/BrandHubPeopleAlsoWatchedViewModel.h"
#include "views/brand/BrandHubSections.h"

namespace rewinda::views {

BrandHubPeopleAlsoWatchedView::BrandHubPeopleAlsoWatchedView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(data::IoC::Get<shell::BrandHubPeopleAlsoWatchedViewModel>());
}

void BrandHubPeopleAlsoWatchedView::openBrand(QObject* summarisedBrand) {
    const auto* vm = qobject_cast<shell::BrandHubPeopleAlsoWatchedViewModel*>(ViewModel());
    if (vm == nullptr) {
        return;
    }
    for (const auto& brand : vm->Brands()) {
        // The wrapped brand is what navigation receives, not the summary around it; a summary
        // without one opens nothing.
        if (brand.get() == summarisedBrand && brand->WrappedValue()) {
            NavigateFromBrandSection(QVariant::fromValue(brand->WrappedValue()));
            return;
        }
    }
}

}  // namespace rewinda::views
