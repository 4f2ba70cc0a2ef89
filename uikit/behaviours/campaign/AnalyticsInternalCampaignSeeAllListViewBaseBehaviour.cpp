/*
 * Sends a see-all campaign value for a home slice when an item of the attached list is clicked.
 * The slice and its index are set from outside and looked up at click time, so they may arrive
 * after attaching.
 */
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignSeeAllListViewBaseBehaviour.h"

#include "data/gateway/SliceModel.h"
#include "platform/xaml/ListViewBase.h"
#include "uikit/behaviours/campaign/CampaignMessages.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"

namespace rewinda::uikit {

using platform::xaml::ListViewBase;

// Signals on every set, without the equality test that SetIndex makes.
void AnalyticsInternalCampaignSeeAllListViewBaseBehaviour::SetSlice(const QVariant& slice) {
    _slice = slice;
    emit sliceChanged();
}

void AnalyticsInternalCampaignSeeAllListViewBaseBehaviour::SetIndex(int index) {
    if (index != _index) {
        _index = index;
        emit indexChanged();
    }
}

void AnalyticsInternalCampaignSeeAllListViewBaseBehaviour::OnAttached() {
    CampaignMessages::ConnectItemClick(this, [this](QMetaObject::Connection c) { Track(c); });
}

void AnalyticsInternalCampaignSeeAllListViewBaseBehaviour::OnItemClick(
    platform::xaml::ItemClickEventArgs* e) {
    (void)e;
    const data::SliceModel* slice = CampaignNaming::SliceOf(_slice);
    if (!ListViewBase::IsListView(AssociatedObject()) || slice == nullptr || _index < 0) {
        return;
    }
    // A MYLIST slice without a HERO or BOXSET template has no label for this use and sends
    // nothing; a HERO template at index 0 gives homepage_hero_p1_seeall.
    const auto name = CampaignNaming::SliceName(*slice, CampaignNaming::Use::SeeAll);
    if (name) {
        CampaignMessages::Send(QStringLiteral("homepage_%1_p%2_seeall").arg(*name).arg(_index + 1));
    }
}

}  // namespace rewinda::uikit
