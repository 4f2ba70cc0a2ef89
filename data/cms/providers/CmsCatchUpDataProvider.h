#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/ICatchUpDataProvider.h"
#include "data/foundation/IDateTimeService.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsCatchUpDataProvider final : public CmsDataProvider, public ICatchUpDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder, IDateTimeService>;
    CmsCatchUpDataProvider(std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker,
                           std::shared_ptr<IUriEncoder> uriEncoder,
                           std::shared_ptr<IDateTimeService> dateTimeService);

    std::shared_ptr<IDateTimeService> DateTimeService() const { return _dateTimeService; }
    void SetDateTimeService(std::shared_ptr<IDateTimeService> value) { _dateTimeService = std::move(value); }

    // Thirty days by server time, today first, each keeping the time of day of the call; calls back at
    // once.
    void GetAllCatchUpDates(CatchUpDaysCallback callback) override;
    // The episodes of the day's feed; the day is written "yyyy/MM/dd" in the invariant calendar.
    void GetAllEpisodes(const std::shared_ptr<CatchUpDayModel>& catchup, EpisodesCallback callback,
                        ErrorCallback onErrorContinueAt) override;

private:
    std::shared_ptr<IDateTimeService> _dateTimeService;
};

}  // namespace rewinda::data
