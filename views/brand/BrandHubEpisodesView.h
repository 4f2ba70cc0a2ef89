#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/base/CoreView.h"

namespace rewinda::views {

// One series' episodes on the brand page.
class BrandHubEpisodesView : public CoreView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrandHubEpisodesView(QQuickItem* parent = nullptr);

    // Plays an episode of the list (the playback road decides sign-in, resume and guidance).
    Q_INVOKABLE void playEpisode(QObject* episode);
    Q_INVOKABLE void showAboutThisEpisode(QObject* episode);
    // Whether the viewer's stored progress offers "Resume" for the episode.
    Q_INVOKABLE bool isResumeable(QObject* episode) const;
    // Whether the episode is the brand's latest one, which the list marks.
    Q_INVOKABLE bool isLatest(QObject* episode) const;
};

}  // namespace rewinda::views
