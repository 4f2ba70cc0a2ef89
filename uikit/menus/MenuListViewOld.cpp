/*
 * Lets the base class react to changed items first, then queues another state pass, skipped if the
 * list is destroyed meanwhile.
 */
#include "uikit/menus/MenuListViewOld.h"

#include <QPointer>

#include "uikit/behaviours/TimerHelper.h"

namespace rewinda::uikit {

void MenuListViewOld::OnItemsChanged() {
    MenuListBase::OnItemsChanged();
    TimerHelper::Delay([self = QPointer<MenuListViewOld>(this)] {
        if (self) {
            self->ApplyIsActiveState();
        }
    });
}

}  // namespace rewinda::uikit
