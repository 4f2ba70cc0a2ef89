#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// The about-this-programme dialog of the brand page.
class AboutThisProgrammeView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutThisProgrammeView(QQuickItem* parent = nullptr);
};

}  // namespace rewinda::views
