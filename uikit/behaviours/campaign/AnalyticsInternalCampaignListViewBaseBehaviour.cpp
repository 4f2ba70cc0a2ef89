/*
 * Sends a campaign value when an item of the attached list is clicked: the prefix alone, or the
 * prefix with the item's position.
 */
#include "uikit/behaviours/campaign/AnalyticsInternalCampaignListViewBaseBehaviour.h"

#include "data/gateway/SliceModel.h"
#include "platform/xaml/ListViewBase.h"
#include "uikit/behaviours/campaign/CampaignMessages.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"

namespace rewinda::uikit {

using platform::xaml::ListViewBase;

void AnalyticsInternalCampaignListViewBaseBehaviour::OnAttached() {
    CampaignMessages::ConnectItemClick(this, [this](QMetaObject::Connection c) { Track(c); });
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
        // The position is found by comparing items for equality, so the first equal item counts:
        // with prefix menu, a match at i = 2 gives menu_link3. Without a match the plain prefix is
        // sent.
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ItemAt(i) == e->ClickedItem()) {
                value = QStringLiteral("%1_link%2").arg(_prefix).arg(i + 1);
                break;
            }
        }
    }
    CampaignMessages::Send(value);
}

}  // namespace rewinda::uikit
