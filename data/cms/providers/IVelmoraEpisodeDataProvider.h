/*
 * Interface for the episodes of a programme, reached from a brand, a feed address or an episode,
 * and for the programmes people also watched. None of the calls takes an error callback, so the
 * signatures offer no separate failure path.
 */
#pragma once

#include <QString>
#include <QUrl>

#include <memory>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"

namespace rewinda::data {

class IVelmoraEpisodeDataProvider {
public:
    virtual ~IVelmoraEpisodeDataProvider() = default;

    virtual void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback) = 0;
    virtual void GetBrandAndAllEpisodesFromRewindaFeed(const QUrl& feedUri,
                                                       BrandAndEpisodesCallback callback) = 0;
    virtual void GetAllEpisodesFromEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                           BrandAndEpisodesCallback callback) = 0;
    virtual void GetPeopleAlsoWatchedFromEpisode(const QString& webSafeBrandNameString,
                                                 BrandsCallback callback) = 0;
    // The extra callback delivers the brand itself, for a change the feed brings to it.
    virtual void GetAllEpisodes(const std::shared_ptr<BrandModel>& brand, EpisodesCallback callback,
                                BrandCallback brandUpdateCallback) = 0;
};

}  // namespace rewinda::data
