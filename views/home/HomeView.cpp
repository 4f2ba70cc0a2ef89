/*
 * On the console, leaving the page records the identity of the focused tile and the scroll offset,
 * and arriving by anything but Back drops that identity. As the rows load again, each compares its
 * buttons with it: the hero row once all its buttons are there, the others as soon as they load.
 * The first match takes the focus and sets isFocusRestored, which keeps later rows from taking it
 * away. Separately, nearestTileIn chooses the tile to land on when moving between rows.
 */
#include "views/home/HomeView.h"

#include <cmath>

#include "app/ViewModelLocator.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/ScrollViewer.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"
#include "shell/viewmodels/home/HomeViewModel.h"
#include "uikit/menus/MultiLevelMenuContainer.h"
#include "views/home/HomeHeroSliceXboxView.h"
#include "views/home/HomeSliceXboxView.h"

namespace rewinda::views {

namespace {

bool IsXbox() {
    return data::DeviceFamily::Current()->IsXbox();
}

// An element's slice item: its content (a tile control's `sliceItem`), else its data context.
const data::SliceItemModel* ItemOf(const QQuickItem* element) {
    // A property that is absent or holds another type casts to null, and the next name is tried.
    for (const char* name : {"sliceItem", "modelData", "dataContext"}) {
        if (auto* item = qobject_cast<data::SliceItemModel*>(element->property(name).value<QObject*>())) {
            return item;
        }
    }
    return nullptr;
}

const shell::HomeSliceViewModel* SliceOf(const QQuickItem* element) {
    return qobject_cast<shell::HomeSliceViewModel*>(element->property("sliceViewModel").value<QObject*>());
}

// Qt's == calls a null and an empty string equal. Here they differ, so a tile without a brand does
// not match one whose brand title is empty.
bool SameText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

}  // namespace

// The identity is kept as text, not as pointers, so it can be compared with buttons created after
// the return. Whatever the element does not carry stays null, and a null element leaves all three
// null.
HomeView::ItemIdentifier::ItemIdentifier(const QQuickItem* element) {
    if (element == nullptr) {
        return;
    }
    if (const auto* item = ItemOf(element)) {
        Brand = item->Brand() ? item->Brand()->BrandWebSafeTitle() : QString();
        Episode = item->Episode() ? item->Episode()->ProgrammeId() : QString();
    }
    if (const auto* slice = SliceOf(element)) {
        Summary = slice->Summary();
    }
}

bool HomeView::ItemIdentifier::AreSame(const ItemIdentifier& other) const {
    return SameText(Brand, other.Brand) && SameText(Episode, other.Episode) &&
           SameText(Summary, other.Summary);
}

HomeView::HomeView(QQuickItem* parent) : CoreView(parent) {
    SetViewModel(app::ViewModelLocator::CreateViewModel<shell::HomeViewModel>());
}

void HomeView::componentComplete() {
    CoreView::componentComplete();
    multiLevelMenuContainer =
        qobject_cast<uikit::MultiLevelMenuContainer*>(FindName(QStringLiteral("multiLevelMenuContainer")));
    // The rows list keeps its current row in view itself; scrolling it to each focused tile as well
    // would stop its own move halfway and leave the row cut off.
    if (scrollViewer != nullptr) {
        platform::xaml::ScrollViewer::For(scrollViewer)->SetScrollsToFocus(false);
    }
}

int HomeView::NearestTile(const std::vector<TileSpan>& row, const TileSpan& from) {
    const double centre = (from.left + from.right) / 2;
    int best = -1;
    double bestDistance = 0;
    for (const TileSpan& tile : row) {
        // The right edge is exclusive, so a centre of 200 between tiles 0-200 and 200-400 belongs
        // to the second. With tiles 0-180 and 220-400 it lies in the gap, 110 from both centres,
        // and the lower index wins.
        if (tile.left <= centre && centre < tile.right) {
            return tile.index;
        }
        const double distance = std::abs((tile.left + tile.right) / 2 - centre);
        // On a tie (a wide tile's centre between two narrow ones) the earlier tile wins.
        if (best < 0 || distance < bestDistance || (distance == bestDistance && tile.index < best)) {
            best = tile.index;
            bestDistance = distance;
        }
    }
    return best;
}

int HomeView::nearestTileIn(QQuickItem* row, QQuickItem* from) const {
    if (row == nullptr || from == nullptr || !platform::xaml::ListViewBase::IsListView(row)) {
        return -1;
    }
    const auto spanOf = [](const QQuickItem* item, int index) {
        // Scene coordinates make tiles of two rows comparable even when the rows are scrolled by
        // different amounts.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return TileSpan{index, box.left(), box.right()};
    };
    auto* list = platform::xaml::ListViewBase::For(row);
    std::vector<TileSpan> tiles;
    for (int i = 0; i < list->Count(); ++i) {
        // Indices without a container are skipped, so each span carries its own list index; its
        // position in the vector may differ.
        if (QQuickItem* tile = list->ContainerFromIndex(i)) {
            tiles.push_back(spanOf(tile, i));
        }
    }
    return NearestTile(tiles, spanOf(from, -1));
}

void HomeView::OnNavigatedTo(platform::xaml::NavigationEventArgs& e) {
    // Cleared before the base class runs. A fresh visit then starts on the first hero item instead
    // of an old tile.
    if (e.NavigationMode != platform::xaml::NavigationMode::Back) {
        lastFocusedItem.reset();
    }
    CoreView::OnNavigatedTo(e);
}

void HomeView::OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) {
    // Recorded before the menu's focus navigation is closed, so that closing it cannot change what
    // is remembered.
    lastFocusedItem.emplace(platform::xaml::FocusManager::GetFocusedElement());
    // Allows one new restore on the next return.
    isFocusRestored = false;
    if (multiLevelMenuContainer) {
        multiLevelMenuContainer->CloseFocusNavigation();
    }
    if (IsXbox() && scrollViewer != nullptr) {
        lastScrollViewerPosition = platform::xaml::ScrollViewer::For(scrollViewer)->VerticalOffset();
    }
    CoreView::OnNavigatingFrom(e);
}

void HomeView::homeHeroSliceXboxViewLoaded(QQuickItem* hero) {
    auto* control = qobject_cast<HomeHeroSliceXboxView*>(hero);
    if (!IsXbox() || control == nullptr) {
        return;
    }
    // Subscribed exactly once, however often the control loads.
    disconnect(control, &HomeHeroSliceXboxView::ButtonsLoaded, this, nullptr);
    connect(control, &HomeHeroSliceXboxView::ButtonsLoaded, this, &HomeView::HomeView_ButtonsLoaded);
}

void HomeView::HomeView_ButtonsLoaded(HomeHeroSliceXboxView* hero) {
    if (!IsXbox() || hero == nullptr) {
        return;
    }
    // With nothing to restore, or another row already holding the restored focus, the first item
    // is selected without taking focus.
    if (!lastFocusedItem || isFocusRestored) {
        hero->SelectItemInternal(0, false);
        return;
    }
    const auto buttons = hero->GetButtons();
    if (!buttons.isEmpty() && buttons.first() != nullptr) {
        // Focus goes to the first button before the search. If the remembered tile belongs to a
        // further row, the hero holds the focus until that row loads and claims it.
        platform::xaml::FocusManager::Focus(buttons.first(), platform::xaml::FocusState::Programmatic);
    }
    for (QQuickItem* button : buttons) {
        if (button != nullptr && ItemIdentifier(button).AreSame(*lastFocusedItem)) {
            hero->SelectItem(button, true);
            isFocusRestored = true;
            return;
        }
    }
    // isFocusRestored stays false here, which is what lets a further row still match.
    hero->SelectItemInternal(0, false);
}

void HomeView::homeSliceXboxViewLoaded(QQuickItem* slice) {
    auto* control = qobject_cast<HomeSliceXboxView*>(slice);
    if (!IsXbox() || control == nullptr || isFocusRestored || !lastFocusedItem) {
        return;
    }
    for (QQuickItem* button : control->GetButtons()) {
        if (!ItemIdentifier(button).AreSame(*lastFocusedItem)) {
            continue;
        }
        isFocusRestored = true;
        if (auto* flickable = scrollViewer) {
            auto* viewer = platform::xaml::ScrollViewer::For(flickable);
            QQuickItem* content = flickable->property("contentItem").value<QQuickItem*>();
            // Measured within the scrolled content, so y does not depend on the current scroll
            // offset.
            const double y = control->mapToItem(content != nullptr ? content : flickable, QPointF(0, 0)).y();
            // The old offset is reused if the tile's bottom edge would be in view there. With a
            // page height of 1080 and an offset of 600, a 200-high button in a row at 1300 ends at
            // 1500, below 1680, so 600 is restored. In a row at 1600 it would end at 1800, so the
            // page scrolls to 1550, leaving 50 above the row.
            if (y + button->height() < height() + lastScrollViewerPosition) {
                viewer->ChangeView(std::nullopt, lastScrollViewerPosition, std::nullopt, true);
            } else {
                viewer->ChangeView(std::nullopt, y - 50, std::nullopt, true);
            }
        }
        // Focusing does not scroll this viewer, as componentComplete turned that off, so the
        // position had to be set by hand above.
        platform::xaml::FocusManager::Focus(button, platform::xaml::FocusState::Programmatic);
        return;
    }
}

}  // namespace rewinda::views
