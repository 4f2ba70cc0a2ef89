#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "data/foundation/IDeviceFamily.h"
#include "data/gateway/IHomePageService.h"
#include "platform/di/Container.h"
#include "platform/mvvm/ObservableCollection.h"
#include "platform/system/Scheduler.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"

namespace rewinda::shell {

using HomeSliceCollection = platform::mvvm::ObservableCollection<std::shared_ptr<HomeSliceViewModel>>;

// The home page: the hero row on top and the further rows below, fetched from the gateway. The first
// two rows appear with the hero row; the rest follow one at a time so that the page is usable at once.
class HomeViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* slices READ SlicesObject NOTIFY slicesChanged)
    Q_PROPERTY(QObject* heroSlice READ HeroSliceObject NOTIFY heroSliceChanged)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY isLoadingChanged)

public:
    using Inject = platform::di::Deps<IDesignModeService, data::IHomePageService, data::IDeviceFamily,
                                      platform::system::Scheduler>;

    static constexpr auto heroTemplateName = "HERO";
    // The third row waits for the first render; the rows after it come this far apart.
    static constexpr std::chrono::milliseconds kFirstDelay{200};
    static constexpr std::chrono::milliseconds kNextDelay{50};
    static constexpr int kRowsShownAtOnce = 2;

    HomeViewModel(std::shared_ptr<IDesignModeService> designModeService,
                  std::shared_ptr<data::IHomePageService> homePageService,
                  std::shared_ptr<data::IDeviceFamily> deviceFamily,
                  std::shared_ptr<platform::system::Scheduler> scheduler);
    ~HomeViewModel() override;

    using CoreViewModel::BindToData;
    void BindToData(const QVariant& data) override;
    void CmsExceptionHandler(const data::Error& error) override;
    void ClearCachedState() override;

    const std::shared_ptr<HomeSliceCollection>& Slices() const { return _slices; }
    void SetSlices(std::shared_ptr<HomeSliceCollection> value);
    const std::shared_ptr<HomeSliceViewModel>& HeroSlice() const { return _heroSlice; }
    void SetHeroSlice(std::shared_ptr<HomeSliceViewModel> value);
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value);

    static bool IsHeroSlice(const data::SliceModel* slice);
    void NavigateToChildView(const std::shared_ptr<data::SliceModel>& slice);

    QObject* SlicesObject() const;
    QObject* HeroSliceObject() const;

signals:
    void slicesChanged();
    void heroSliceChanged();
    void isLoadingChanged();

private:
    void TrackNavigation();
    void OnHomePageModelAvailable(const std::optional<data::SliceList>& slices);
    void BuildSlicesViewModels(const std::optional<data::SliceList>& slices);
    std::shared_ptr<HomeSliceViewModel> CreateSliceViewModel(std::shared_ptr<data::SliceModel> slice,
                                                             int index);
    // Adds the next waiting row to `target` while it is still the shown collection.
    void slowlyaddslices(std::shared_ptr<QList<std::shared_ptr<data::SliceModel>>> remainingSlices,
                         std::weak_ptr<HomeSliceCollection> target, int nextIndex);
    void CancelPendingRows();

    std::shared_ptr<IDesignModeService> designModeService;
    std::shared_ptr<data::IHomePageService> _homePageService;
    std::shared_ptr<platform::system::Scheduler> _scheduler;
    std::shared_ptr<HomeSliceCollection> _slices;
    std::shared_ptr<HomeSliceViewModel> _heroSlice;
    bool _isLoading = false;
    std::optional<platform::system::Scheduler::TimerId> _pendingRow;
};

}  // namespace rewinda::shell
