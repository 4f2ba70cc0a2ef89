#include <gmock/gmock.h>

#include <QQuickItem>
#include <QTest>

#include "XamlTest.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using ::testing::ElementsAre;

class FocusTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        FocusManager::SetCurrentWindow(window.get());
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        FocusManager::SetCurrentWindow(nullptr);
        XamlTest::TearDown();
    }
    QQuickItem* Make(QRectF rect, QQuickItem* parent = nullptr, bool tabStop = true) {
        auto* item = new QQuickItem(parent ? parent : window->contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        item->setActiveFocusOnTab(tabStop);
        return item;
    }
};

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
    QQuickItem* insideHidden = Make({0, 0, 5, 5}, hiddenParent);
    hiddenParent->setVisible(false);
    QQuickItem* disabled = Make({60, 0, 10, 10});
    disabled->setEnabled(false);
    QQuickItem detached;

    EXPECT_FALSE(FocusManager::Focus(collapsed, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(insideHidden, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(disabled, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(&detached, FocusState::Programmatic));
    EXPECT_FALSE(FocusManager::Focus(nullptr, FocusState::Programmatic));
    EXPECT_EQ(FocusManager::GetFocusedElement(), nullptr);

    ASSERT_TRUE(FocusManager::Focus(shown, FocusState::Programmatic));
    EXPECT_EQ(FocusManager::GetFocusedElement(), shown);
    EXPECT_EQ(FocusManager::GetFocusState(shown), FocusState::Programmatic);
    EXPECT_EQ(FocusManager::GetFocusState(collapsed), FocusState::Unfocused);
    QQuickItem* other = Make({80, 0, 10, 10});
    ASSERT_TRUE(FocusManager::Focus(other, FocusState::Pointer));
    EXPECT_EQ(FocusManager::GetFocusState(other), FocusState::Pointer);
    EXPECT_EQ(FocusManager::GetFocusState(shown), FocusState::Unfocused);
}

TEST_F(FocusTest, GotAndLostFocusBubbleWithTheirOriginalSource) {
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
        log.append(QStringLiteral("lost ") + e->OriginalSource()->objectName() + QStringLiteral(" now ") +
                   (FocusManager::GetFocusedElement() ? FocusManager::GetFocusedElement()->objectName()
                                                      : QString()));
    });
    FocusManager::Focus(first, FocusState::Keyboard);
    FocusManager::Focus(second, FocusState::Keyboard);
    EXPECT_THAT(log, ElementsAre(u"got first", u"lost first now second", u"got second"));
}

}  // namespace
}  // namespace rewinda::testing
