/*
 * Holds what the catalogue knows of a programme in one QObject: texts, links, counts, and the
 * series and image objects below it. Name and Summary come from ContentModel; the rest is declared
 * here, and no method written in the class fills or checks it.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/ContentModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/foundation/models/RecordProperty.h"
#include "data/foundation/models/SelectedEpisodesModel.h"
#include "data/foundation/models/SeriesModel.h"

namespace rewinda::data {

// One programme.
class BrandModel : public ContentModel {
    Q_OBJECT

public:
    explicit BrandModel(QObject* parent = nullptr) : ContentModel(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, SortLetter, sortLetter);
    REWINDA_RECORD_PROPERTY(QString, ShortSummary, shortSummary);
    REWINDA_RECORD_PROPERTY(QString, BrandWebSafeTitle, brandWebSafeTitle);
    REWINDA_RECORD_PROPERTY(QString, PresentationBrand, presentationBrand);
    REWINDA_RECORD_PROPERTY(rewinda::data::ProgrammeTypeEnum, ProgrammeType, programmeType);
    // The type is written in full because the property has the same name as the enum, and a member
    // called EntryType would hide the enum inside the class.
    REWINDA_RECORD_PROPERTY(rewinda::data::EntryType, EntryType, entryType);
    REWINDA_RECORD_PROPERTY(bool, Expired, expired);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink, imageLink);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink232x412, imageLink232x412);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink279x496, imageLink279x496);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink352x625, imageLink352x625);
    // Shared ownership: the image must not have a QObject parent as well, or both the parent and
    // the last shared_ptr would delete it.
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::ImageModel>, Image, image);
    REWINDA_RECORD_PROPERTY(QUrl, BrandLink, brandLink);
    REWINDA_RECORD_PROPERTY(QUrl, EpisodesLink, episodesLink);
    // The counts are plain numbers beside the Series list, so code that changes the list has to
    // set them too.
    REWINDA_RECORD_PROPERTY(int, SeriesCount, seriesCount);
    REWINDA_RECORD_PROPERTY(int, EpisodeCount, episodeCount);
    REWINDA_RECORD_PROPERTY(QString, SeriesEpisodeCounts, seriesEpisodeCounts);
    REWINDA_RECORD_PROPERTY(int, AllEpisodesCount, allEpisodesCount);
    REWINDA_RECORD_PROPERTY(int, OnDemandEpisodesCount, onDemandEpisodesCount);
    REWINDA_RECORD_PROPERTY(QStringList, Categories, categories);
    // Copying the list copies pointers, so both lists show the same series objects and a change
    // made through one is seen through the other.
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::SeriesModel>>, Series, series);
    REWINDA_RECORD_PROPERTY(QString, LatestProgId, latestProgId);
    REWINDA_RECORD_PROPERTY(QString, SelectedEpisode, selectedEpisode);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::SelectedEpisodesModel>, SelectedEpisodes,
                            selectedEpisodes);
    REWINDA_RECORD_PROPERTY(QStringList, NewEpisodesSinceFavourited, newEpisodesSinceFavourited);
    REWINDA_RECORD_PROPERTY(bool, FavouriteSet, favouriteSet);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, Updated, updated);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, LatestTransmissionDate, latestTransmissionDate);
};

}  // namespace rewinda::data
