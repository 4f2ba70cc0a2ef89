#pragma once

#include <QQuickItem>

#include "ITreeAdapter.h"
#include "TreeAxes.h"

namespace rewinda::uikit {

// Reads the Qt Quick item tree through the platform's VisualTreeHelper, so a pop-up's content reports
// the element that owns the pop-up as its parent. The child count is taken once, when the children
// sequence is first advanced.
class VisualTreeAdapter final : public ITreeAdapter<QQuickItem*> {
public:
    explicit VisualTreeAdapter(QQuickItem* element) : _element(element) {}

    LazySequence<QQuickItem*> Children() const override;
    QQuickItem* Parent() const override;

private:
    QQuickItem* _element;
};

using VisualTreeAxes = TreeAxes<QQuickItem*, VisualTreeAdapter>;

}  // namespace rewinda::uikit
