/*
 * Sends key presses to a hero carousel and checks its index, its target offset and whether it took
 * the key. A Carousel attaches a row to the view and reports its buttons as loaded; from then on
 * Press sends keys to whichever button is current.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "data/gateway/SliceModel.h"
#include "platform/xaml/XamlTypes.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"
#include "views/home/HomeHeroSliceXboxView.h"

namespace rewinda::testing {
namespace {

using platform::xaml::VirtualKey;

// A carousel over a hero row of `count` items whose buttons have all loaded.
struct Carousel {
    explicit Carousel(int count) {
        auto slice = std::make_shared<data::SliceModel>();
        QList<std::shared_ptr<data::SliceItemModel>> items;
        for (int i = 0; i < count; ++i) {
            items.append(std::make_shared<data::SliceItemModel>());
        }
        slice->SetSliceItems(items);
        row.SetSlice(slice);
        view.SetSliceViewModelObject(&row);
        // Connected before the first buttonLoaded call, so no signal is missed. Four loaded
        // buttons raise ButtonsLoaded once.
        QObject::connect(&view, &views::HomeHeroSliceXboxView::ButtonsLoaded, &view, [this] { ++loaded; });
        for (int i = 0; i < count; ++i) {
            buttons.push_back(std::make_unique<QQuickItem>());
            view.buttonLoaded(buttons.back().get(), items[i].get());
        }
    }
    bool Press(VirtualKey key) { return view.buttonKeyDown(view.CurrentButton(), int(key)); }

    // Declared before `view` and so destroyed after it, because the view is given this row's
    // address.
    shell::HomeSliceViewModel row;
    views::HomeHeroSliceXboxView view;
    std::vector<std::unique_ptr<QQuickItem>> buttons;
    int loaded = 0;
};

// The first step moves 452 and the later ones 504: -452, then -956, then -1460. At either end
// Press returns false, which tells the caller that the arrow key was not taken.
TEST(HomeHeroSliceXboxViewTest, SlidesThroughItsItemsAndStopsAtBothEnds) {
    Carousel carousel(4);
    EXPECT_EQ(carousel.loaded, 1);
    EXPECT_EQ(carousel.view.CurrentButton(), carousel.buttons[0].get());
    QList<double> offsets;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(carousel.Press(VirtualKey::Right));
        offsets.append(carousel.view.TargetOffset());
    }
    EXPECT_EQ(offsets, (QList<double>{-452, -956, -1460}));
    EXPECT_FALSE(carousel.Press(VirtualKey::Right));
    EXPECT_EQ(carousel.view.CurrentIndex(), 3);
    EXPECT_TRUE(carousel.view.SelectableItems()[3]->IsSelected());
    EXPECT_FALSE(carousel.view.SelectableItems()[0]->IsSelected());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(carousel.Press(VirtualKey::Left));
    }
    EXPECT_EQ(carousel.view.TargetOffset(), 0);
    EXPECT_FALSE(carousel.Press(VirtualKey::Left));
    // End and the right trigger go on to the next row.
    EXPECT_TRUE(carousel.Press(VirtualKey::End));
    EXPECT_TRUE(carousel.Press(VirtualKey::GamepadRightTrigger));
}

TEST(HomeHeroSliceXboxViewTest, OneItemRowAndWidths) {
    Carousel single(1);
    // A single item is first and last at once, so both arrows are refused and the offset stays 0.
    EXPECT_FALSE(single.Press(VirtualKey::Right));
    EXPECT_FALSE(single.Press(VirtualKey::Left));
    EXPECT_EQ(single.view.TargetOffset(), 0);
    Carousel five(5);
    EXPECT_EQ(five.view.RootWidth(), 2620);
    EXPECT_EQ(five.view.SelectableItems().size(), 5);
}

}  // namespace
}  // namespace rewinda::testing
