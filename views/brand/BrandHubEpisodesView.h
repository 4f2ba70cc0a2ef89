#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include "views/base/CoreView.h"

namespace rewinda::views {

// One series' episodes on the brand page, each in an expandable episode tile.
class BrandHubEpisodesView : public CoreView {
    Q_OBJECT
    QML_ELEMENT
    // The viewer's stored progress, as the tiles take it, so that they offer "Resume".
    Q_PROPERTY(QVariant progressList READ ProgressListValue NOTIFY progressListChanged)

public:
    explicit BrandHubEpisodesView(QQuickItem* parent = nullptr);

    // Plays an episode of the list (the playback road decides sign-in, resume and guidance).
    Q_INVOKABLE void playEpisode(QObject* episode);
    Q_INVOKABLE void showAboutThisEpisode(QObject* episode);
    // Whether the episode is the brand's latest one, which the list marks.
    Q_INVOKABLE bool isLatest(QObject* episode) const;
    // A tile's expander closed: the list lays itself out again and brings the selected episode back into
    // view.
    Q_INVOKABLE void playableContentTileViewExpanded();

    QVariant ProgressListValue() const;

signals:
    void progressListChanged();

protected:
    void componentComplete() override;
};

}  // namespace rewinda::views
