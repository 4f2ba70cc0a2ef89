#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// The see-all page of one home row: a grid of all its items. Left that the grid does not use goes back.
class HomeChildView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HomeChildView(QQuickItem* parent = nullptr);

    // The grid's key handler; the key is not marked handled.
    Q_INVOKABLE void itemGridViewKeyDown(int key);

protected:
    void componentComplete() override;
};

}  // namespace rewinda::views
