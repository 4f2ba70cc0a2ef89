#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// The Watch panel of a brand with a single episode: one button that plays or resumes it.
class BrandHubWatchView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrandHubWatchView(QQuickItem* parent = nullptr);

    // The Watch button: starts the playback road (sign-in, resume choice, guidance and PIN, player).
    Q_INVOKABLE void watchNowClicked();
    Q_INVOKABLE void showAboutThisEpisode();
};

}  // namespace rewinda::views
