#pragma once

#include "LazySequence.h"

namespace rewinda::uikit {

// How the tree queries read one node of a tree: its children in order and its parent (a null node
// when it has none). Node is a pointer-like type.
template <typename Node>
class ITreeAdapter {
public:
    virtual ~ITreeAdapter() = default;
    virtual LazySequence<Node> Children() const = 0;
    virtual Node Parent() const = 0;
};

}  // namespace rewinda::uikit
