/*
 * Decides what a click on a slice item does: play its episode, or open its brand when it has no
 * episode. The slice type, taken from the item or from the list's view model, settles whether
 * playback resumes or starts over. The actual work is handed to the playback requests.
 */
#include "uikit/behaviours/navigation/SliceItemCollectionPlayOrNavigateBehavior.h"

#include <QQuickItem>

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/XYFocus.h"
#include "uikit/behaviours/TimerHelper.h"
#include "uikit/behaviours/back/BackRequests.h"
#include "uikit/behaviours/navigation/PlaybackRequests.h"
#include "uikit/converters/ConverterInputs.h"

namespace rewinda::uikit {

using platform::xaml::FocusManager;
using platform::xaml::ListViewBase;

QString SliceItemCollectionPlayOrNavigateBehavior::SliceTypeOf(const data::SliceItemModel& item) const {
    // The item's own record of its slice when it has one, else the slice of the list's view model.
    const QVariant recorded = item.property("sliceType");
    // A missing property reads as an invalid variant. A property that exists but is empty is still
    // valid, so its empty text is returned and the list is not consulted.
    if (recorded.isValid()) {
        return recorded.toString();
    }
    QObject* list = AssociatedObject();
    const QVariant context = list != nullptr ? list->property("dataContext") : QVariant();
    // A context that is no object pointer leaves the view model null, and the method then answers
    // with an empty type.
    QObject* viewModel = context.metaType().flags().testFlag(QMetaType::PointerToQObject)
                             ? context.value<QObject*>()
                             : nullptr;
    const auto* slice =
        viewModel != nullptr ? converters::RecordOf<data::SliceModel>(viewModel->property("slice")) : nullptr;
    return slice != nullptr ? slice->Type() : QString();
}

void SliceItemCollectionPlayOrNavigateBehavior::OnItemClick(platform::xaml::ItemClickEventArgs* e) {
    const auto* item = e != nullptr ? converters::RecordOf<data::SliceItemModel>(e->ClickedItem()) : nullptr;
    if (item == nullptr) {
        return;
    }
    // The episode is tested first, so an item that carries both an episode and a brand plays.
    if (const auto episode = item->Episode()) {
        // A continue-watching item resumes where the viewer left off; every other episode tile plays from the
        // beginning.
        const bool playFromStart = SliceTypeOf(*item) != u"CONTINUE_WATCHING";
        PlaybackRequests::Play(QVariant::fromValue(episode), playFromStart);
        return;
    }
    if (const auto brand = item->Brand()) {
        PlaybackRequests::Open(QVariant::fromValue(brand));
    }
}

}  // namespace rewinda::uikit
