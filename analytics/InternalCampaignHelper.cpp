#include "analytics/InternalCampaignHelper.h"

namespace rewinda::analytics {

void InternalCampaignHelper::AddInternalCampaignValues(ContextData* record,
                                                       InternalCampaignService* campaignService) {
    if (!record || !campaignService) {
        return;
    }
    if (const auto message = campaignService->ReadAndRemoveValue()) {
        record->SetInternalCampaign(message->InternalCampaignValue());
        record->SetExtraInternalCampaign(message->ExtraInternalCampaignValue());
    }
}

}  // namespace rewinda::analytics
