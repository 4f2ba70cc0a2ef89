#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// The about-this-episode dialog of the brand page.
class AboutThisEpisodeView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutThisEpisodeView(QQuickItem* parent = nullptr);
};

}  // namespace rewinda::views
