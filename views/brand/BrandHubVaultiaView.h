#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// The brand page's My List panel: whether the brand is on the viewer's list, or a sign-in button.
class BrandHubVaultiaView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrandHubVaultiaView(QQuickItem* parent = nullptr);

    // Asks the brand page for a sign-in.
    Q_INVOKABLE void signInRequiredClicked();
};

}  // namespace rewinda::views
