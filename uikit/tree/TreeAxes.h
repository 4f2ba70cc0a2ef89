#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "LazySequence.h"

namespace rewinda::uikit {

// The tree queries, for any tree whose nodes an Adapter reads (Adapter(node) implements
// ITreeAdapter<Node>). Every axis is lazy: the tree is read only as far as the caller advances.
template <typename Node, typename Adapter>
class TreeAxes {
public:
    using Sequence = LazySequence<Node>;

    static Sequence Elements(Node e) { return Adapter(e).Children(); }
    static Sequence ElementsAndSelf(Node e) { return Sequence::Concat(Sequence::Of({e}), Elements(e)); }

    // Depth first: each child, then all of that child's descendants, before the next child.
    static Sequence Descendants(Node e) {
        return Sequence::FlatMap(Elements(e), [](Node child) { return DescendantsAndSelf(child); });
    }
    static Sequence DescendantsAndSelf(Node e) { return Sequence::Concat(Sequence::Of({e}), Descendants(e)); }

    static Sequence Ancestors(Node e) {
        return Sequence([e]() -> typename Sequence::Generator {
            return [current = e]() mutable -> std::optional<Node> {
                if (!current) {
                    return std::nullopt;
                }
                current = Adapter(current).Parent();
                return current ? std::optional<Node>(current) : std::nullopt;
            };
        });
    }
    static Sequence AncestorsAndSelf(Node e) { return Sequence::Concat(Sequence::Of({e}), Ancestors(e)); }

    // The children of e's parent before the first child equal to e; nothing without a parent.
    static Sequence ElementsBeforeSelf(Node e) {
        return Sequence([e]() -> typename Sequence::Generator {
            return [e, siblings = Siblings(e)]() mutable -> std::optional<Node> {
                std::optional<Node> value = siblings();
                if (!value || *value == e) {
                    siblings = [] { return std::optional<Node>(); };
                    return std::nullopt;
                }
                return value;
            };
        });
    }
    // The children of e's parent after the first child equal to e; nothing without a parent.
    static Sequence ElementsAfterSelf(Node e) {
        return Sequence([e]() -> typename Sequence::Generator {
            return [e, siblings = Siblings(e), passed = false]() mutable -> std::optional<Node> {
                while (!passed) {
                    std::optional<Node> value = siblings();
                    if (!value) {
                        return std::nullopt;
                    }
                    passed = *value == e;
                }
                return siblings();
            };
        });
    }

    // Whether `p` is a proper ancestor of `c`; false when either is null.
    static bool IsChild(Node c, Node p) {
        if (!c || !p) {
            return false;
        }
        for (Node ancestor : Ancestors(c)) {
            if (ancestor == p) {
                return true;
            }
        }
        return false;
    }

private:
    static typename Sequence::Generator Siblings(Node e) {
        const std::optional<Node> parent = Ancestors(e).First();
        return parent ? Elements(*parent).Open() : Sequence().Open();
    }
};

}  // namespace rewinda::uikit
