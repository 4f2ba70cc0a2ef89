/*
 * Checks the tree queries in two settings: on hand-linked nodes read through a counting adapter,
 * and on a real QML item tree. The fake tree shows order, laziness and ancestry; the real one
 * shows lookup by name and queries that start from several elements. Sequences are mostly compared
 * through the names of the elements they yield, which walks them to the end. The read counter is
 * global, so the fixture clears it before each test on the fake tree.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "data/foundation/Exception.h"
#include "platform/xaml/Page.h"
#include "platform/xaml/XamlModule.h"
#include "uikit/tree/EnumerableTreeExtensions.h"
#include "uikit/tree/TreeAxes.h"
#include "uikit/tree/TreeExtensions.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {
namespace {

// A tree of named nodes that counts how often it is read, to show the queries are lazy.
struct FakeNode {
    explicit FakeNode(const char* n) : name(n) {}
    const char* name;
    FakeNode* parent = nullptr;
    std::vector<FakeNode*> children;
};

// Global because the axes are given nodes, not adapters, so a test never holds an adapter it could
// ask for a count.
int g_reads = 0;

class FakeAdapter final : public ITreeAdapter<FakeNode*> {
public:
    explicit FakeAdapter(FakeNode* node) : _node(node) {}
    LazySequence<FakeNode*> Children() const override {
        // The outer lambda makes a new generator with its own index for each walk, so a sequence
        // can be walked again from the first child. It captures the node and not the adapter, so
        // the sequence may outlive the adapter.
        return LazySequence<FakeNode*>([node = _node]() -> LazySequence<FakeNode*>::Generator {
            return [node, i = std::size_t(0)]() mutable -> std::optional<FakeNode*> {
                // The call that finds the end counts as well: walking both children of A to the
                // end costs three reads.
                ++g_reads;
                return i < node->children.size() ? std::optional(node->children[i++]) : std::nullopt;
            };
        });
    }
    // Null at the root, which is where a walk over the ancestors ends.
    FakeNode* Parent() const override { return _node->parent; }

private:
    FakeNode* _node;
};

using Axes = TreeAxes<FakeNode*, FakeAdapter>;

// root: A (A1, A2), B (B1)
class FakeTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Link(&root, &a);
        Link(&root, &b);
        Link(&a, &a1);
        Link(&a, &a2);
        Link(&b, &b1);
        g_reads = 0;
    }
    // Sets both directions, since the axes go down through children and up through parent. The
    // order of the calls becomes the order of the siblings.
    static void Link(FakeNode* parent, FakeNode* child) {
        parent->children.push_back(child);
        child->parent = parent;
    }
    static std::string Names(const LazySequence<FakeNode*>& sequence) {
        std::string out;
        for (FakeNode* node : sequence) {
            // The separator goes in front of every name but the first, so an empty sequence gives
            // an empty text.
            out += std::string(out.empty() ? "" : " ") + node->name;
        }
        return out;
    }
    FakeNode root{"root"}, a{"A"}, a1{"A1"}, a2{"A2"}, b{"B"}, b1{"B1"};
};

TEST_F(FakeTreeTest, AxesYieldTheirElementsInDocumentOrder) {
    struct Case {
        const char* axis;
        LazySequence<FakeNode*> sequence;
        std::string expected;
    };
    // Ancestors come nearest first, so A2 gives "A root". Elements means direct children only. The
    // sibling axes leave out the node itself and are empty for the root, which has no parent.
    const std::vector<Case> cases{
        {"Descendants(root)", Axes::Descendants(&root), "A A1 A2 B B1"},
        {"DescendantsAndSelf(root)", Axes::DescendantsAndSelf(&root), "root A A1 A2 B B1"},
        {"Descendants(leaf)", Axes::Descendants(&a1), ""},
        {"DescendantsAndSelf(leaf)", Axes::DescendantsAndSelf(&a1), "A1"},
        {"Ancestors(A2)", Axes::Ancestors(&a2), "A root"},
        {"Ancestors(root)", Axes::Ancestors(&root), ""},
        {"AncestorsAndSelf(B1)", Axes::AncestorsAndSelf(&b1), "B1 B root"},
        {"Elements(root)", Axes::Elements(&root), "A B"},
        {"ElementsAndSelf(A)", Axes::ElementsAndSelf(&a), "A A1 A2"},
        {"ElementsBeforeSelf(A2)", Axes::ElementsBeforeSelf(&a2), "A1"},
        {"ElementsBeforeSelf(first)", Axes::ElementsBeforeSelf(&a1), ""},
        {"ElementsAfterSelf(A1)", Axes::ElementsAfterSelf(&a1), "A2"},
        {"ElementsAfterSelf(last)", Axes::ElementsAfterSelf(&b), ""},
        {"ElementsAfterSelf(root)", Axes::ElementsAfterSelf(&root), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(c.sequence), c.expected) << c.axis;
        // A second walk starts afresh.
        EXPECT_EQ(Names(c.sequence), c.expected) << c.axis;
    }
}

TEST_F(FakeTreeTest, QueriesReadOnlyWhatTheCallerAdvances) {
    const auto descendants = Axes::Descendants(&root);
    // Building the sequence reads nothing; First then reads one child of the root and stops.
    EXPECT_EQ(g_reads, 0);
    EXPECT_EQ(descendants.First().value(), &a);
    EXPECT_EQ(g_reads, 1);
    const auto firstB = Axes::Descendants(&root).Where([](FakeNode* n) { return n->name[0] == 'B'; }).First();
    EXPECT_EQ(firstB.value(), &b);
    // A, A1, A1's end, A2, A2's end, A's end, B: B's children are never read
    EXPECT_EQ(g_reads, 1 + 7);
}

TEST_F(FakeTreeTest, IsChildIsProperAncestry) {
    // The first argument is the possible descendant, the second the ancestor. Any depth counts, a
    // node is not its own child, and null on either side gives false.
    EXPECT_TRUE(Axes::IsChild(&a2, &a));
    EXPECT_TRUE(Axes::IsChild(&a2, &root));
    EXPECT_FALSE(Axes::IsChild(&a, &a));
    EXPECT_FALSE(Axes::IsChild(&a, &a2));
    EXPECT_FALSE(Axes::IsChild(&b1, &a));
    EXPECT_FALSE(Axes::IsChild(nullptr, &a));
    EXPECT_FALSE(Axes::IsChild(&a, nullptr));
}

// The same queries over a real item tree, read through VisualTreeHelper.
class VisualTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The snippet imports Rewinda.Platform.Xaml, so its types must be registered before the
        // component is compiled.
        platform::xaml::XamlModule::EnsureRegistered();
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Rewinda.Platform.Xaml
            Item {
                objectName: "root"
                Item {
                    objectName: "outer"
                    Rectangle { objectName: "deep"; Item { objectName: "target" } }
                    Item { objectName: "thing" }
                }
                Flickable {
                    objectName: "list"
                    Item { objectName: "target" }
                    Page { objectName: "thing" }
                }
            })",
                          QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        // create returns null when the snippet fails to load; the assertion then stops the test
        // here and prints the QML errors.
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    // Searches below root, not root itself. Use it for names that occur once: "target" and "thing"
    // each occur twice in the tree.
    QQuickItem* Named(const char* name) { return root->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    static QStringList Names(const LazySequence<QQuickItem*>& items) {
        QStringList out;
        for (QQuickItem* item : items) {
            out << item->objectName();
        }
        return out;
    }
    QQmlEngine engine;
    // Declared after the engine and so destroyed before it, as items must not outlive the engine
    // that made them.
    std::unique_ptr<QQuickItem> root;
};

TEST_F(VisualTreeTest, AxesWalkTheItemTree) {
    QQuickItem* deep = Named("deep");
    EXPECT_EQ(Names(TreeExtensions::Ancestors(deep)), (QStringList{u"outer"_qs, u"root"_qs}));
    // Only the first name is compared, because the full walk also meets the unnamed content item
    // that Flickable puts between itself and its children.
    EXPECT_EQ(Names(TreeExtensions::Descendants(root.get())).first(), u"outer"_qs);
    // The filter takes the C++ class name, and QQuickRectangle is the class behind the QML type
    // Rectangle.
    EXPECT_EQ(Names(TreeExtensions::Inheriting(TreeExtensions::Descendants(root.get()), "QQuickRectangle")),
              QStringList{u"deep"_qs});
    EXPECT_TRUE(VisualTreeUtility::IsChild(deep, root.get()));
    EXPECT_FALSE(VisualTreeUtility::IsChild(root.get(), root.get()));
    EXPECT_EQ(VisualTreeUtility::ScrollViewerOf(root.get())->objectName(), u"list"_qs);
}

TEST_F(VisualTreeTest, FindByNameStopsAtTheFirstElementOfTheName) {
    // Two items are called "target"; the one under deep comes first in document order, before the
    // one in the list.
    EXPECT_EQ(VisualTreeUtility::FindNamed(root.get(), u"target"_qs)->parentItem()->objectName(), u"deep"_qs);
    EXPECT_NE(VisualTreeUtility::FindVisualChildByName<QQuickItem>(root.get(), u"deep"_qs), nullptr);
    // The first "thing" is a plain Item: asked for as a Page it is none, though a later one is a Page.
    EXPECT_EQ(VisualTreeUtility::FindVisualChildByName<platform::xaml::Page>(root.get(), u"thing"_qs),
              nullptr);
    EXPECT_EQ(VisualTreeUtility::FindVisualChildByName<QQuickItem>(root.get(), u"missing"_qs), nullptr);
    EXPECT_EQ(VisualTreeUtility::FindNamed(nullptr, u"deep"_qs), nullptr);
}

TEST_F(VisualTreeTest, DrillDownConcatenatesInInputOrderAndChecksItsArguments) {
    const auto input = std::optional(LazySequence<QQuickItem*>::Of({Named("deep"), Named("list")}));
    const auto deepThenOuter = std::optional(LazySequence<QQuickItem*>::Of({Named("deep"), Named("outer")}));
    // The children of deep come first, then those of outer. The results follow the input order and
    // are not sorted by their place in the tree.
    EXPECT_EQ(Names(*EnumerableTreeExtensions::Elements(deepThenOuter)),
              (QStringList{u"target"_qs, u"deep"_qs, u"thing"_qs}));
    // Root appears twice, once above deep and once above list: results of separate inputs are
    // joined without removing duplicates.
    EXPECT_EQ(Names(*EnumerableTreeExtensions::AncestorsAndSelf(input)),
              (QStringList{u"deep"_qs, u"outer"_qs, u"root"_qs, u"list"_qs, u"root"_qs}));
    EXPECT_FALSE(EnumerableTreeExtensions::Descendants(std::nullopt).has_value());
    // A missing input gives a missing result, but an empty query argument throws. It does so at
    // the call, although nothing walks the result.
    EXPECT_THROW(EnumerableTreeExtensions::DrillDown(input, {}), data::ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::uikit
