#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// "More Like This": brands that viewers of this brand also watched; each opens its own brand page.
class BrandHubPeopleAlsoWatchedView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrandHubPeopleAlsoWatchedView(QQuickItem* parent = nullptr);

    // Opens the brand of a summarised brand of the list.
    Q_INVOKABLE void openBrand(QObject* summarisedBrand);
};

}  // namespace rewinda::views
