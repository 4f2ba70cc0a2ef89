/*
 * Completes a refused move to the right once the content list has items. Subscribe listens to the
 * target's model, or to its countChanged signal when the model is no QAbstractItemModel, and both
 * routes end in OnTargetItemsChanged. That method checks that the menu still holds a refusal and
 * the focus, then schedules one MoveRight through TimerHelper. The connections are rebuilt when
 * the target changes and dropped on detach.
 */
#include "uikit/behaviours/navigation/NavigateRightWhenDataLoadedBehavior.h"

#include <QAbstractItemModel>

#include "platform/xaml/FocusManager.h"
#include "uikit/behaviours/TimerHelper.h"
#include "uikit/menus/MenuListView.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

// The menu is the attached element itself or one of its direct children; deeper descendants are
// not searched.
MenuListView* NavigateRightWhenDataLoadedBehavior::Menu() const {
    QObject* element = AssociatedObject();
    if (auto* menu = qobject_cast<MenuListView*>(element)) {
        return menu;
    }
    return element != nullptr ? element->findChild<MenuListView*>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr;
}

void NavigateRightWhenDataLoadedBehavior::SetFocusTarget(QQuickItem* target) {
    if (target == _focusTarget) {
        return;
    }
    // Changes in the old target must no longer trigger a move. Before attaching, only the target
    // is stored, and OnAttached subscribes later.
    Unsubscribe();
    _focusTarget = target;
    if (AssociatedObject() != nullptr) {
        Subscribe();
    }
    emit focusTargetChanged();
}

void NavigateRightWhenDataLoadedBehavior::OnAttached() {
    Subscribe();
}

void NavigateRightWhenDataLoadedBehavior::OnDetaching() {
    Unsubscribe();
}

void NavigateRightWhenDataLoadedBehavior::Unsubscribe() {
    for (const auto& connection : std::as_const(_targetConnections)) {
        disconnect(connection);
    }
    _targetConnections.clear();
}

int NavigateRightWhenDataLoadedBehavior::TargetCount() const {
    // A target without a count property yields an invalid QVariant, which toInt turns into 0.
    return _focusTarget ? _focusTarget->property("count").toInt() : 0;
}

void NavigateRightWhenDataLoadedBehavior::Subscribe() {
    // Dropping existing connections first keeps repeated calls from handling one change twice.
    Unsubscribe();
    if (Menu() == nullptr || !_focusTarget) {
        return;
    }
    auto* model = qobject_cast<QAbstractItemModel*>(_focusTarget->property("model").value<QObject*>());
    if (model != nullptr) {
        _targetConnections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                      [this] { OnTargetItemsChanged(true); });
        _targetConnections << connect(model, &QAbstractItemModel::modelReset, this,
                                      [this] { OnTargetItemsChanged(false); });
    } else {
        // A model without change notifications (a script array) is replaced as a whole.
        _targetConnections << connect(_focusTarget, SIGNAL(countChanged()), this,
                                      SLOT(OnTargetCountChanged()));
    }
}

void NavigateRightWhenDataLoadedBehavior::OnTargetCountChanged() {
    OnTargetItemsChanged(false);
}

void NavigateRightWhenDataLoadedBehavior::OnTargetItemsChanged(bool inserted) {
    MenuListView* menu = Menu();
    if (menu == nullptr || _moving || !menu->RightNavigationDisallowedForNavigationItemChange()) {
        return;
    }
    // An insertion implies that items exist, but a reset or a count change can leave the list
    // empty, so the count is checked.
    if (!inserted && TargetCount() < 1) {
        return;
    }
    QQuickItem* view = menu->View();
    QQuickItem* focused =
        platform::xaml::FocusManager::GetFocusedElement(view != nullptr ? view->window() : nullptr);
    // If focus has meanwhile left the menu's view, it is not pulled away from where it is now.
    if (view == nullptr || focused == nullptr ||
        (focused != view && !VisualTreeUtility::IsChild(focused, view))) {
        return;
    }
    // MoveRight(true) moves focus and clears the refusal; until it runs, later items change nothing.
    _moving = true;
    TimerHelper::Delay(
        [self = QPointer<NavigateRightWhenDataLoadedBehavior>(this), menu = QPointer<MenuListView>(menu)] {
            // The behaviour or the menu may be destroyed before the delayed call runs, so both are
            // held by QPointer.
            if (!self) {
                return;
            }
            self->_moving = false;
            if (menu) {
                menu->MoveRight(true);
            }
        });
}

}  // namespace rewinda::uikit
