/*
 * Checks how keyboard-style focus is chosen, granted, announced and brought into view. Plain items
 * with fixed rectangles stand in the test window, so the expected neighbour or scroll offset can
 * be worked out from the numbers. The tests go through the static FocusManager, whose calls
 * without a window argument rely on the current window that SetUp registers.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include "XamlTest.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/ScrollViewer.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using ::testing::ElementsAre;

// Adds to the base fixture a window that is shown, active and registered as current, plus a maker
// of focusable rectangles.
class FocusTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        FocusManager::SetCurrentWindow(window.get());
        window->show();
        // Qt Quick gives items active focus while their window is active, so the tests cannot
        // start before activation has arrived.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // Done before the base teardown, so that none of it runs with this window still registered
        // as current.
        FocusManager::SetCurrentWindow(nullptr);
        XamlTest::TearDown();
    }
    // The rectangle is relative to the parent, which is the window's content item when none is
    // given. The constructor argument sets both the visual and the owning parent, so the item is
    // deleted along with its parent.
    QQuickItem* Make(QRectF rect, QQuickItem* parent = nullptr, bool tabStop = true) {
        auto* item = new QQuickItem(parent ? parent : window->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setActiveFocusOnTab(tabStop);
        return item;
    }
};

// One row of the direction table. The fields from and expected, and the numbers in both lists, are
// indices into layout; the lists default to empty so that most rows can leave them out.
struct MoveCase {
    const char* name;
    std::vector<QRectF> layout;
    int from;
    FocusNavigationDirection direction;
    int expected;  // -1: no move
    std::vector<int> hidden = {};
    std::vector<int> notTabStops = {};
};

TEST_F(FocusTest, TryMoveFocusPicksTheNearestCandidateInTheDirection) {
    using D = FocusNavigationDirection;
    const std::vector<QRectF> row{{0, 0, 100, 50}, {120, 0, 100, 50}, {240, 0, 100, 50}};
    const std::vector<QRectF> grid{{0, 0, 100, 50}, {120, 0, 100, 50}, {0, 70, 100, 50}, {120, 70, 100, 50}};
    // Rectangles are x, y, width, height. In "aligned far", item 1 is 200 away but level with the
    // source, and beats item 2, which is 10 away but 150 lower. In "equal scores" both candidates
    // are 50 away and overlap the source's rows; the source's centre is at y 150, theirs at 60 and
    // 200, so the second wins by 50 against 90. A candidate starting at x 100, exactly where the
    // source ends, counts as right of it; one starting at 50 does not.
    const MoveCase cases[] = {
        {"row right", row, 0, D::Right, 1},
        {"row left", row, 1, D::Left, 0},
        {"nothing left of the first", row, 0, D::Left, -1},
        {"nothing above a row", row, 1, D::Up, -1},
        {"grid down", grid, 0, D::Down, 2},
        {"grid up", grid, 3, D::Up, 1},
        {"grid right on the lower row", grid, 2, D::Right, 3},
        {"aligned far beats diagonal near",
         {{0, 0, 100, 50}, {300, 0, 100, 50}, {110, 200, 100, 50}},
         0,
         D::Right,
         1},
        {"equal scores: nearer centre across",
         {{0, 100, 100, 100}, {150, 0, 100, 120}, {150, 150, 100, 100}},
         0,
         D::Right,
         2},
        {"hidden candidates are skipped", row, 0, D::Right, 2, {1}},
        {"non-tab stops are skipped", row, 0, D::Right, 2, {}, {1}},
        {"touching edges count as beyond", {{0, 0, 100, 50}, {100, 0, 100, 50}}, 0, D::Right, 1},
        {"overlapping along is not beyond", {{0, 0, 100, 50}, {50, 60, 100, 50}}, 0, D::Right, -1},
    };
    for (const MoveCase& c : cases) {
        // A fresh root for each case: its destructor deletes the items made under it, so they
        // cannot become candidates in the next case.
        QQuickItem root(window->contentItem());
        root.setSize(window->size());
        std::vector<QQuickItem*> items;
        for (const QRectF& rect : c.layout) {
            items.push_back(Make(rect, &root));
        }
        for (int i : c.hidden)
            items[i]->setVisible(false);
        for (int i : c.notTabStops)
            items[i]->setActiveFocusOnTab(false);
        ASSERT_TRUE(FocusManager::Focus(items[c.from], FocusState::Programmatic)) << c.name;
        // FindNextElement has to be asked before TryMoveFocus, which changes the starting point.
        // When no candidate exists, the move returns false and focus stays on the source.
        QQuickItem* found = FocusManager::FindNextElement(c.direction);
        QQuickItem* expected = c.expected < 0 ? nullptr : items[c.expected];
        EXPECT_EQ(found, expected) << c.name;
        EXPECT_EQ(FocusManager::TryMoveFocus(c.direction), expected != nullptr) << c.name;
        EXPECT_EQ(FocusManager::GetFocusedElement(), expected ? expected : items[c.from]) << c.name;
    }
}

TEST_F(FocusTest, ProgrammaticFocusNeedsALiveVisibleEnabledElement) {
    QQuickItem* shown = Make({0, 0, 10, 10});
    QQuickItem* collapsed = Make({20, 0, 10, 10});
    collapsed->setVisible(false);
    QQuickItem* hiddenParent = Make({40, 0, 10, 10});
    // This item's own visible flag is never cleared; it is refused because its parent is hidden.
    QQuickItem* insideHidden = Make({0, 0, 5, 5}, hiddenParent);
    hiddenParent->setVisible(false);
    QQuickItem* disabled = Make({60, 0, 10, 10});
    disabled->setEnabled(false);
    // Belongs to no window, so there is nowhere for it to take focus.
    QQuickItem detached;

    EXPECT_FALSE(FocusManager::Focus(collapsed, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(insideHidden, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(disabled, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(&detached, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(nullptr, FocusState::Programmatic));
    // None of the refused requests left anything focused.
    EXPECT_EQ(FocusManager::GetFocusedElement(), nullptr);

    ASSERT_TRUE(FocusManager::Focus(shown, FocusState::Programmatic));
    EXPECT_EQ(FocusManager::GetFocusedElement(), shown);
    EXPECT_EQ(FocusManager::GetFocusState(shown), FocusState::Programmatic);
    EXPECT_EQ(FocusManager::GetFocusState(collapsed), FocusState::Unfocused);
    QQuickItem* other = Make({80, 0, 10, 10});
    // The focus state belongs to the element that has focus now: once other takes it by pointer,
    // shown reads Unfocused again.
    ASSERT_TRUE(FocusManager::Focus(other, FocusState::Pointer));
    EXPECT_EQ(FocusManager::GetFocusState(other), FocusState::Pointer);
    EXPECT_EQ(FocusManager::GetFocusState(shown), FocusState::Unfocused);
}

TEST_F(FocusTest, GotAndLostFocusBubbleWithTheirOriginalSource) {
    // The panel is not a tab stop and never gets focus itself. The handlers sit on it alone, so
    // whatever they log has bubbled up from a child, and OriginalSource tells which one.
    QQuickItem* panel = Make({0, 0, 300, 100}, nullptr, false);
    QQuickItem* first = Make({0, 0, 100, 100}, panel);
    QQuickItem* second = Make({150, 0, 100, 100}, panel);
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    QStringList log;
    auto* events = RoutedEvents::For(panel);
    QObject::connect(events, &RoutedEvents::gotFocus, panel, [&](RoutedEventArgs* e) {
        log.append(QStringLiteral("got ") + e->OriginalSource()->objectName());
    });
    QObject::connect(events, &RoutedEvents::lostFocus, panel, [&](RoutedEventArgs* e) {
        // Reading the focused element inside the handler shows that focus has already moved when
        // the loss is announced.
        log.append(QStringLiteral("lost ") + e->OriginalSource()->objectName() + QStringLiteral(" now ") +
                   (FocusManager::GetFocusedElement() ? FocusManager::GetFocusedElement()->objectName()
                                                      : QString()));
    });
    FocusManager::Focus(first, FocusState::Keyboard);
    FocusManager::Focus(second, FocusState::Keyboard);
    // Moving from first to second raises the loss before the gain.
    EXPECT_THAT(log, ElementsAre(u"got first", u"lost first now second", u"got second"));
}

// A page 100 high over 400 of content, whose second row is a strip 100 wide over 300 of tiles.
TEST_F(FocusTest, FocusScrollsItsElementIntoEveryViewerAroundItButAPointerDoesNot) {
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Flickable {
            width: 100; height: 100; contentWidth: 100; contentHeight: 400
            Item { objectName: "top"; y: 0; width: 100; height: 50; activeFocusOnTab: true }
            Item { objectName: "low"; y: 300; width: 100; height: 50; activeFocusOnTab: true }
            Item { objectName: "tall"; y: 120; width: 100; height: 150; activeFocusOnTab: true }
            Flickable {
                objectName: "strip"; y: 350; width: 100; height: 50; contentWidth: 300; contentHeight: 50
                Item { objectName: "far"; x: 220; width: 60; height: 50; activeFocusOnTab: true }
            }
        })",
                      QUrl());
    // A root that is not an item would also give null here.
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    page->setParentItem(window->contentItem());
    const auto named = [&](const char* name) {
        return page->findChild<QQuickItem*>(QString::fromLatin1(name));
    };
    ScrollViewer* outer = ScrollViewer::For(page.get());
    ScrollViewer* strip = ScrollViewer::For(named("strip"));

    // An element to focus, how it is focused, and the offsets expected afterwards. Offsets carry
    // over from one step to the next.
    struct Step {
        const char* element;
        FocusState state;
        double outerOffset;
        double stripOffset;
    };
    // For "low", the bottom edge at 350 less the view's 100 gives 250. "tall" is 150 high in a
    // view of 100, so its top, 120, is used. For "far", the strip scrolls to 220 + 60 - 100 = 180,
    // and the page to 350 + 50 - 100 = 300, which is also its furthest offset (400 - 100).
    const Step steps[] = {
        {"low", FocusState::Keyboard, 250, 0},    // just enough to show its bottom edge
        {"top", FocusState::Programmatic, 0, 0},  // back up to its top edge
        {"tall", FocusState::Keyboard, 120, 0},   // taller than the view: its top edge shows
        {"far", FocusState::Keyboard, 300, 180},  // inside both viewers: each scrolls, clamped
        {"top", FocusState::Pointer, 300, 180},   // under the pointer: nothing moves
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.element);
        ASSERT_TRUE(FocusManager::Focus(named(step.element), step.state));
        EXPECT_EQ(outer->VerticalOffset(), step.outerOffset);
        EXPECT_EQ(strip->HorizontalOffset(), step.stripOffset);
    }

    // A strip that scrolls itself keeps its offset; the page still shows the strip.
    strip->SetScrollsToFocus(false);
    // Takes the page back to 0, so that the 300 expected below can only come from the next focus
    // change. The strip still stands at 180 from the steps above and is put back to 0 by hand.
    ASSERT_TRUE(FocusManager::Focus(named("top"), FocusState::Keyboard));
    strip->Element()->setProperty("contentX", 0);
    ASSERT_TRUE(FocusManager::Focus(named("far"), FocusState::Keyboard));
    // With scrolling to focus on, the same element took the strip to 180.
    EXPECT_EQ(strip->HorizontalOffset(), 0);
    EXPECT_EQ(outer->VerticalOffset(), 300);

    // A page not laid out yet keeps its offset for when it is.
    page->setProperty("contentY", 0);
    // In a view of height 0 the element counts as taller than the view, and its top edge would ask
    // for 300. Focus is still granted, but the offset stays 0.
    page->setHeight(0);
    ASSERT_TRUE(FocusManager::Focus(named("low"), FocusState::Programmatic));
    EXPECT_EQ(outer->VerticalOffset(), 0);
}

}  // namespace
}  // namespace rewinda::testing
