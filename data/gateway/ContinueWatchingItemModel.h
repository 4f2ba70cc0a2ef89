/*
 * Holds what one continue-watching row shows: an episode plus its badge flags and expiry text,
 * exposed as Qt properties for a view to read.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One episode the viewer can continue watching.
class ContinueWatchingItemModel : public QObject {
    Q_OBJECT

public:
    // Leave parent null when a shared_ptr owns the object, because a QObject parent would delete
    // it a second time.
    explicit ContinueWatchingItemModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(bool, NewSeries, newSeries);
    REWINDA_RECORD_PROPERTY(bool, NewEpisode, newEpisode);
    REWINDA_RECORD_PROPERTY(bool, NextEpisode, nextEpisode);
    REWINDA_RECORD_PROPERTY(bool, AboutToExpire, aboutToExpire);
    // A text for display, so it cannot be compared or counted down.
    REWINDA_RECORD_PROPERTY(QString, TimeUntilExpiry, timeUntilExpiry);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
};

}  // namespace rewinda::data
