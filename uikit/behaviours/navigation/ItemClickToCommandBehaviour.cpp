/*
 * Forwards the item clicked in a list to the bound command as its argument.
 */
#include "uikit/behaviours/navigation/ItemClickToCommandBehaviour.h"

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

// A null event runs nothing. Otherwise the clicked item becomes the command's argument through
// BackRequests::Execute, the helper that the back-request behaviours also use to run their
// commands.
void ItemClickToCommandBehaviour::OnItemClick(platform::xaml::ItemClickEventArgs* e) {
    if (e != nullptr) {
        BackRequests::Execute(_command, e->ClickedItem());
    }
}

}  // namespace rewinda::uikit
