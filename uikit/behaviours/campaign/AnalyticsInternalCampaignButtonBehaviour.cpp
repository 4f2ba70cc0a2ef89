/*
 * Sends the prefix as the campaign value when the attached button is clicked; a prefix of only
 * whitespace sends nothing, though a sent one is not trimmed.
 */
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignButtonBehaviour.h"

#include "uikit/behaviours/campaign/CampaignMessages.h"

namespace rewinda::uikit {

void AnalyticsInternalCampaignButtonBehaviour::OnAttached() {
    CampaignMessages::ConnectClick(this, SLOT(OnClick()), [this](QMetaObject::Connection c) { Track(c); });
}

void AnalyticsInternalCampaignButtonBehaviour::OnClick() {
    if (!_prefix.trimmed().isEmpty()) {
        CampaignMessages::Send(_prefix);
    }
}

}  // namespace rewinda::uikit
