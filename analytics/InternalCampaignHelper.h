#pragma once

#include <memory>

#include "analytics/ContextData.h"
#include "analytics/InternalCampaignService.h"

namespace rewinda::analytics {

class InternalCampaignHelper {
public:
    InternalCampaignHelper() = delete;

    // Takes the pending campaign value into `record`; nothing happens when either is missing.
    static void AddInternalCampaignValues(ContextData* record, InternalCampaignService* campaignService);
};

}  // namespace rewinda::analytics
