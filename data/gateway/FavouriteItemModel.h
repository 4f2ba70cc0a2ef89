/*
 * Carries one favourites entry, a brand with its list name, dates and new-content markers, as Qt
 * properties.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One brand of the viewer's favourites ("My List").
class FavouriteItemModel : public QObject {
    Q_OBJECT

public:
    // IUserFavouritesService hands these out in shared_ptr; such an instance must have no QObject
    // parent, or two owners would delete it.
    explicit FavouriteItemModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, ListName, listName);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, CreatedDate, createdDate);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, UpdatedDate, updatedDate);
    REWINDA_RECORD_PROPERTY(bool, NewSeries, newSeries);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::BrandModel>, Brand, brand);
    // Copying the list shares the episodes. Nothing here ties it to NewSeries, so whoever fills
    // the record sets both.
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::EpisodeModel>>, NewEpisodes, newEpisodes);
};

}  // namespace rewinda::data
