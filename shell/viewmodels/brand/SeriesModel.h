#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

#include "data/cms/config/ThemeModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// One tab of episodes on the brand page: a series of the brand, or all of its episodes under one title.
// Not the catalogue's series record: this one holds the episodes in the order the page shows them. The
// theme is not part of the stored form (a section frame gets it again from the brand).
class SeriesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList episodeItems READ EpisodeItems NOTIFY episodesChanged)

public:
    explicit SeriesModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::EpisodeModel>>, Episodes, episodes);
    REWINDA_RECORD_PROPERTY(int, SeriesNumber, seriesNumber);
    REWINDA_RECORD_PROPERTY(QString, LatestProgId, latestProgId);

public:
    const std::shared_ptr<const data::ThemeModel>& Theme() const { return _theme; }
    void SetTheme(std::shared_ptr<const data::ThemeModel> theme) { _theme = std::move(theme); }

    // The episodes as QML reads them.
    QVariantList EpisodeItems() const {
        QVariantList items;
        for (const auto& episode : _episodes) {
            items.append(QVariant::fromValue(static_cast<QObject*>(episode.get())));
        }
        return items;
    }

private:
    std::shared_ptr<const data::ThemeModel> _theme;
};

}  // namespace rewinda::shell
