#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

#include <memory>

#include "platform/di/Inject.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/SummarisedBrandModel.h"

namespace rewinda::shell {

// "More Like This": the brands that viewers of this brand also watched, wrapped for brand tiles.
class BrandHubPeopleAlsoWatchedViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList brands READ BrandItems NOTIFY brandsChanged)

public:
    using BrandList = QList<std::shared_ptr<SummarisedBrandModel>>;

    using Inject = platform::di::Deps<IDesignModeService>;

    explicit BrandHubPeopleAlsoWatchedViewModel(std::shared_ptr<IDesignModeService> designModeService);

    using CoreViewModel::BindToData;
    // Takes a list of brands; no data fails with ArgumentNullException, anything else with
    // ArgumentException.
    void BindToData(const QVariant& data) override;

    const BrandList& Brands() const { return _brands; }
    void SetBrands(BrandList brands);
    QVariantList BrandItems() const;

signals:
    void brandsChanged();

private:
    BrandList _brands;
};

}  // namespace rewinda::shell
