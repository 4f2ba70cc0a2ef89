#include "uikit/behaviours/campaign/AnalyticsInternalCampaignListViewBaseBehaviour.h"

#include "data/gateway/SliceModel.h"
#include "platform/xaml/ListViewBase.h"
#include "uikit/behaviours/campaign/CampaignMessages.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"

namespace rewinda::uikit {

using platform::xaml::ListViewBase;

namespace {

template <typename B>
void ConnectItemClick(B* behaviour, const std::function<void(QMetaObject::Connection)>& track) {
    QObject* list = behaviour->AssociatedObject();
    if (!ListViewBase::IsListView(list)) {
        return;
    }
    track(QObject::connect(ListViewBase::For(list), &ListViewBase::itemClick, behaviour, &B::OnItemClick,
                           Qt::UniqueConnection));
}

}  // namespace

void AnalyticsInternalCampaignListViewBaseBehaviour::OnAttached() {
    ConnectItemClick(this, [this](QMetaObject::Connection c) { Track(c); });
}

void AnalyticsInternalCampaignListViewBaseBehaviour::OnItemClick(platform::xaml::ItemClickEventArgs* e) {
    QObject* element = AssociatedObject();
    if (e == nullptr || !e->ClickedItem().isValid() || !ListViewBase::IsListView(element) ||
        _prefix.trimmed().isEmpty()) {
        return;
    }
    QString value = _prefix;
    if (_isIndexRequired) {
        const ListViewBase* list = ListViewBase::For(element);
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ItemAt(i) == e->ClickedItem()) {
                value = QStringLiteral("%1_link%2").arg(_prefix).arg(i + 1);
                break;
            }
        }
    }
    CampaignMessages::Send(value);
}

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
    ConnectItemClick(this, [this](QMetaObject::Connection c) { Track(c); });
}

void AnalyticsInternalCampaignSeeAllListViewBaseBehaviour::OnItemClick(
    platform::xaml::ItemClickEventArgs* e) {
    (void)e;
    const data::SliceModel* slice = CampaignNaming::SliceOf(_slice);
    if (!ListViewBase::IsListView(AssociatedObject()) || slice == nullptr || _index < 0) {
        return;
    }
    const auto name = CampaignNaming::SliceName(*slice, CampaignNaming::Use::SeeAll);
    if (name) {
        CampaignMessages::Send(QStringLiteral("homepage_%1_p%2_seeall").arg(*name).arg(_index + 1));
    }
}

}  // namespace rewinda::uikit
