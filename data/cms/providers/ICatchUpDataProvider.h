/*
 * Interface for the catch-up days and the episodes of one day; results arrive through callbacks,
 * not return values.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using CatchUpDayList = QList<std::shared_ptr<CatchUpDayModel>>;
using CatchUpDaysCallback = std::function<void(const CatchUpDayList&)>;

class ICatchUpDataProvider {
public:
    virtual ~ICatchUpDataProvider() = default;

    virtual void GetAllCatchUpDates(CatchUpDaysCallback callback) = 0;
    // Works on one day, such as GetAllCatchUpDates delivers, and unlike that call takes an error
    // callback.
    virtual void GetAllEpisodes(const std::shared_ptr<CatchUpDayModel>& catchup, EpisodesCallback callback,
                                ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
