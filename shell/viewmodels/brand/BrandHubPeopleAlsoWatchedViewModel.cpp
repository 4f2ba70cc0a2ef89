/*
 * Turns a list of brands into tile models. The list may come typed or as plain variants; both
 * forms are first brought to one typed list, then each brand is wrapped in a SummarisedBrandModel
 * and the whole set is stored at once. QML reads the wrappers as plain objects.
 */
#include "shell/viewmodels/brand/BrandHubPeopleAlsoWatchedViewModel.h"

#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "shell/navigation/NavigationParameter.h"

namespace rewinda::shell {

// The service is required by the injection list but not used.
BrandHubPeopleAlsoWatchedViewModel::BrandHubPeopleAlsoWatchedViewModel(
    std::shared_ptr<IDesignModeService> designModeService) {
    (void)designModeService;
}

void BrandHubPeopleAlsoWatchedViewModel::BindToData(const QVariant& data) {
    if (!data.isValid() || data.isNull()) {
        throw data::ArgumentNullException(QStringLiteral("data"));
    }
    // A list read back from a frame's history holds its records as plain variants.
    QList<std::shared_ptr<data::BrandModel>> source;
    if (data.metaType() == QMetaType::fromType<QList<std::shared_ptr<data::BrandModel>>>()) {
        source = data.value<QList<std::shared_ptr<data::BrandModel>>>();
    } else if (data.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& item : data.toList()) {
            // One entry that is not a brand rejects the whole list. Nothing has been stored yet at
            // this point, so the earlier brands stay.
            auto brand = std::dynamic_pointer_cast<data::BrandModel>(NavigationParameter::ToObject(item));
            if (!brand) {
                throw data::ArgumentException(QStringLiteral("Expected a list of BrandModel objects."),
                                              QStringLiteral("data"));
            }
            source.append(brand);
        }
    } else {
        throw data::ArgumentException(QStringLiteral("Expected a list of BrandModel objects."),
                                      QStringLiteral("data"));
    }
    BrandList brands;
    for (const auto& brand : source) {
        // Null entries of a typed list are not filtered out; each gets a wrapper whose texts are
        // null. An empty list leaves no tiles.
        brands.append(std::make_shared<SummarisedBrandModel>(brand));
    }
    SetBrands(brands);
}

void BrandHubPeopleAlsoWatchedViewModel::SetBrands(BrandList brands) {
    Set(_brands, std::move(brands), u"Brands");
}

QVariantList BrandHubPeopleAlsoWatchedViewModel::BrandItems() const {
    QVariantList items;
    for (const auto& brand : _brands) {
        // Plain pointers, valid as long as _brands or another owner holds the wrappers.
        items.append(QVariant::fromValue(static_cast<QObject*>(brand.get())));
    }
    return items;
}

}  // namespace rewinda::shell
