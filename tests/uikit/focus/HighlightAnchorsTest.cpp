/*
 * Tests how a tile learns that it is highlighted and passes it on. An attached property gives each
 * tile an anchor, which follows focus inside the tile and, for some tiles, the pointer over it;
 * consumers registered with the anchor hear of changes, and triggers inside the tile run their
 * actions on them. Which anchor is under the pointer is kept once for all tiles, so entering one
 * takes the highlight from another. Touch is timed by the fixture's scheduler, which the tests
 * advance.
 */
#include <gtest/gtest.h>

#include "platform/xaml/FocusManager.h"
#include "uikit/focus/FocusPointerHighlightAnchor.h"
#include "uikit/focus/IsSelectableHighlightTrigger2.h"
#include "uikit/focus/ParentHighlight.h"
#include "uikit/support/UiKitFixture.h"

namespace rewinda::uikit {
namespace {

using namespace std::chrono_literals;
using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using Kind = FocusPointerHighlightAnchor::PointerKind;

// Records what an anchor tells it, with its name, into a shared journal.
class RecordingConsumer : public QObject, public IHighlightConsumer {
public:
    // The journal is held by reference, so several consumers can write to one list and the order
    // between anchors shows; it must outlive them.
    RecordingConsumer(QString name, QStringList& journal) : _name(std::move(name)), _journal(journal) {}
    void HighlightChanged(bool isHighlighted) override {
        _journal << _name + (isHighlighted ? QStringLiteral(":on") : QStringLiteral(":off"));
    }

private:
    QString _name;
    QStringList& _journal;
};

// Counts its runs and keeps the last sender, so a test can tell both how often and on whose behalf
// a trigger fired.
class CountingAction : public platform::xaml::TriggerAction {
public:
    QVariant Execute(QObject* sender, const QVariant&) override {
        ++runs;
        lastSender = sender;
        return {};
    }
    int runs = 0;
    QObject* lastSender = nullptr;
};

// Two pointer-and-focus tiles, each with a button and an inner trigger, and a focus-only tile.
// They stand clear of the window's corner, where the pointer rests.
const QString kTiles = QStringLiteral(R"(Item {
    x: 100; y: 200; width: 600; height: 200
    Rectangle { objectName: "a"; width: 200; height: 200; ParentHighlight.selfHighlight: ParentHighlight.FocusOrPointerOver
        Button { objectName: "a_button"; text: "a" }
        Button { objectName: "a_other"; y: 100; text: "a2" }
        Item { objectName: "a_inner"; IsSelectableHighlightTrigger2 { objectName: "a_trigger" } }
        Item { objectName: "a_inner_false"; IsSelectableHighlightTrigger2 { triggerOnFalse: true } } }
    Rectangle { objectName: "b"; x: 200; width: 200; height: 200; ParentHighlight.selfHighlight: ParentHighlight.FocusOrPointerOver
        Button { objectName: "b_button"; text: "b" } }
    Rectangle { objectName: "c"; x: 400; width: 200; height: 200; ParentHighlight.selfHighlight: ParentHighlight.FocusOnly
        Button { objectName: "c_button"; text: "c" }
        Item { IsSelectableHighlightTrigger2 { objectName: "console_only"; deviceType: IsSelectableHighlightTrigger2.XBox } } }
    Item { objectName: "loose"; IsSelectableHighlightTrigger2 {} }
})");

class HighlightAnchorsTest : public testing::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        window->show();
        root = Load(kTiles);
        ASSERT_TRUE(root);
    }
    // Gives null when the tile's anchor is not of the type asked for. The default is the base
    // type, which fits both kinds of tile.
    template <typename T = SelfFocusedHighlightAnchor>
    T* Anchor(const char* name) {
        return qobject_cast<T*>(ParentHighlight::Find(Named(root, name))->HighlightAnchorObject());
    }
    // A failed assertion here leaves only this helper; the test goes on to its own checks.
    void Focus(const char* name) {
        ASSERT_TRUE(FocusManager::Focus(Named(root, name), FocusState::Keyboard));
    }
    QQuickItem* root = nullptr;
    QStringList journal;
};

TEST_F(HighlightAnchorsTest, PointerMovingBetweenTilesKeepsOneAnchorOver) {
    auto* a = Anchor<FocusPointerHighlightAnchor>("a");
    auto* b = Anchor<FocusPointerHighlightAnchor>("b");
    ASSERT_TRUE(a && b);
    RecordingConsumer ca(u"A"_qs, journal), cb(u"B"_qs, journal);
    auto ra = a->RegisterHighlightChangedCallback(&ca);
    auto rb = b->RegisterHighlightChangedCallback(&cb);
    a->UiElement_PointerEntered(Named(root, "a"), Kind::Mouse);
    b->UiElement_PointerEntered(Named(root, "b"), Kind::Pen);
    // A is told off before B is told on, so at no point are two tiles reported as highlighted.
    EXPECT_EQ(journal, (QStringList{u"A:on"_qs, u"A:off"_qs, u"B:on"_qs}));
    EXPECT_EQ(FocusPointerHighlightAnchor::CurrentPointerOverAnchor(), b);
    EXPECT_FALSE(a->IsPointerOver());
    // A late exit of A must not clear B.
    a->UiElement_PointerExited(Kind::Mouse);
    EXPECT_EQ(FocusPointerHighlightAnchor::CurrentPointerOverAnchor(), b);
    // B was entered by a pen and is left by a mouse; the exit counts all the same.
    b->UiElement_PointerExited(Kind::Mouse);
    EXPECT_EQ(FocusPointerHighlightAnchor::CurrentPointerOverAnchor(), nullptr);
    // Touch never shows pointer-over.
    a->UiElement_PointerEntered(Named(root, "a"), Kind::Touch);
    EXPECT_FALSE(a->IsHighlighted());
}

TEST_F(HighlightAnchorsTest, RealMouseMovesReachTheAnchors) {
    auto* a = Anchor<FocusPointerHighlightAnchor>("a");
    auto* b = Anchor<FocusPointerHighlightAnchor>("b");
    // The tiles start at x 100 and are 200 wide, so x 150 falls in A and x 350 in B; 750, 550 lies
    // beyond them all.
    QTest::mouseMove(window.get(), QPoint(150, 250));
    Settle();
    EXPECT_TRUE(a->IsPointerOver());
    QTest::mouseMove(window.get(), QPoint(350, 250));
    Settle();
    EXPECT_FALSE(a->IsPointerOver());
    EXPECT_TRUE(b->IsPointerOver());
    QTest::mouseMove(window.get(), QPoint(750, 550));
    Settle();
    EXPECT_EQ(FocusPointerHighlightAnchor::CurrentPointerOverAnchor(), nullptr);
}

TEST_F(HighlightAnchorsTest, FocusFromATouchShowsNoHighlightUntilAMouseEnters) {
    auto* a = Anchor<FocusPointerHighlightAnchor>("a");
    a->UiElement_PointerEntered(Named(root, "a"), Kind::Touch);
    // One millisecond short of the 750 in which focus still counts as coming from the touch.
    scheduler.AdvanceBy(749ms);
    Focus("a_button");
    EXPECT_FALSE(a->IsHighlighted());
    Focus("b_button");
    Focus("a_button");  // keyboard focus back: still counted as touch
    EXPECT_FALSE(a->IsHighlighted());
    a->UiElement_PointerEntered(Named(root, "a"), Kind::Mouse);
    a->UiElement_PointerExited(Kind::Mouse);
    scheduler.AdvanceBy(1ms);  // the touch is now 750 ms old
    Focus("b_button");
    Focus("a_button");
    EXPECT_TRUE(a->IsHighlighted());

    auto* b = Anchor<FocusPointerHighlightAnchor>("b");
    // No mouse comes this time: the 750 ms alone end the effect of the touch.
    b->UiElement_PointerEntered(Named(root, "b"), Kind::Touch);
    scheduler.AdvanceBy(750ms);
    Focus("b_button");
    EXPECT_TRUE(b->IsHighlighted());
}

TEST_F(HighlightAnchorsTest, FocusMovingWithinTheTileInformsNobody) {
    auto* a = Anchor("a");
    RecordingConsumer consumer(u"A"_qs, journal);
    auto registration = a->RegisterHighlightChangedCallback(&consumer);
    Focus("a_button");
    Focus("a_other");
    EXPECT_EQ(journal, QStringList{u"A:on"_qs});
    Focus("c_button");
    EXPECT_EQ(journal, (QStringList{u"A:on"_qs, u"A:off"_qs}));
    registration->Dispose();
    // A second disposal does nothing more, and focus returning to A no longer reaches the journal.
    registration->Dispose();
    Focus("a_button");
    EXPECT_EQ(journal.size(), 2);
    {
        RecordingConsumer released(u"R"_qs, journal);
        // Registered while A is highlighted and destroyed before A loses the focus. The journal
        // staying at 2 shows both that registering reports no current state and that the anchor
        // does not call a consumer that is gone.
        a->RegisterHighlightChangedCallback(&released);
    }
    Focus("c_button");  // the released consumer is skipped
    EXPECT_EQ(journal.size(), 2);
    // The pointer anchor derives from the focus anchor, so both casts are needed to tell that tile
    // C has the plain one.
    EXPECT_TRUE(qobject_cast<SelfFocusedHighlightAnchor*>(Anchor("c")) &&
                !qobject_cast<FocusPointerHighlightAnchor*>(Anchor("c")));
}

TEST_F(HighlightAnchorsTest, TriggerRunsItsActionsForTheAwaitedState) {
    auto* onTrue = Named(root, "a_inner")->findChild<IsSelectableHighlightTrigger2*>();
    auto* onFalse = Named(root, "a_inner_false")->findChild<IsSelectableHighlightTrigger2*>();
    ASSERT_TRUE(onTrue->IsRegistered());
    auto* whenOn = new CountingAction;
    auto* whenOff = new CountingAction;
    onTrue->AddAction(whenOn);
    onFalse->AddAction(whenOff);
    whenOn->setParent(onTrue);
    whenOff->setParent(onFalse);
    // Attaching again finds the anchor unhighlighted: the false trigger runs at once.
    onFalse->Detach();
    onFalse->Attach(Named(root, "a_inner_false"));
    EXPECT_EQ(whenOff->runs, 1);
    // Turning on runs only the trigger that awaits it, turning off only the other: whenOff goes
    // from 1 to 2 when the focus leaves A, while whenOn stays at 1.
    Focus("a_button");
    EXPECT_EQ(whenOn->runs, 1);
    EXPECT_EQ(whenOn->lastSender, Named(root, "a_inner"));
    Focus("b_button");
    EXPECT_EQ(whenOff->runs, 2);
    EXPECT_EQ(whenOn->runs, 1);
}

TEST_F(HighlightAnchorsTest, TriggerWithoutAnAnchorOrForAnotherDeviceNeverRegisters) {
    // One trigger has no tile above it and so no anchor to register with; the other sits in tile C
    // but is meant for a device the test does not run as.
    EXPECT_FALSE(Named(root, "loose")->findChild<IsSelectableHighlightTrigger2*>()->IsRegistered());
    EXPECT_FALSE(root->findChild<IsSelectableHighlightTrigger2*>(u"console_only"_qs)->IsRegistered());
}

TEST(DisposeWrapperTest, ChecksItsArguments) {
    QObject owner;
    struct Consumer : QObject, IHighlightConsumer {
        void HighlightChanged(bool) override {}
    } consumer;
    EXPECT_THROW(DisposeWrapper<IHighlightConsumer>(&consumer, nullptr), data::ArgumentNullException);
    EXPECT_THROW(DisposeWrapper<IHighlightConsumer>(nullptr, [](auto*) {}), data::ArgumentNullException);
    int disposed = 0;
    // The callback runs at the first Dispose only, which also drops the pointer, so a second call
    // finds nothing to do.
    DisposeWrapper<IHighlightConsumer> wrapper(&consumer, [&](auto*) { ++disposed; });
    EXPECT_EQ(wrapper.ReferencedObject(), &consumer);
    wrapper.Dispose();
    wrapper.Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(wrapper.ReferencedObject(), nullptr);
}

}  // namespace
}  // namespace rewinda::uikit
