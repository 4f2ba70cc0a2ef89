#pragma once

#include "CatalogueModel.h"

#include <QDate>

#include <memory>
#include <vector>

namespace rewinda::stub {

// The fictional catalogue of the fixture folder, loaded once and read-only afterwards (safe to share
// between request threads). Dates are resolved against the `now` a caller passes, normally the stub's
// server clock.
class Catalogue {
public:
    // Reads channels.json, genres.json, media.json, brands.json, collections.json and viewers.json of
    // `directory` and checks that every reference resolves.
    static std::unique_ptr<Catalogue> Load(const QString& directory, QString* error);

    const std::vector<Channel>& Channels() const { return _channels; }
    const std::vector<Genre>& Genres() const { return _genres; }
    const std::vector<MediaItem>& Programmes() const { return _programmes; }
    const std::vector<MediaItem>& AdClips() const { return _adClips; }
    const QStringList& Images() const { return _images; }
    const std::vector<Brand>& Brands() const { return _brands; }
    const std::vector<Collection>& Collections() const { return _collections; }
    const std::vector<Viewer>& Viewers() const { return _viewers; }

    const Brand* FindBrand(const QString& webSafeTitle) const;
    const Episode* FindEpisode(const QString& programmeId) const;
    const Genre* FindGenre(const QString& id) const;
    const Collection* FindCollection(const QString& idOrWebSafeName) const;
    const Viewer* FindViewer(const QString& username) const;
    const MediaItem* FindProgrammeMedia(const QString& id) const;

    std::vector<const Episode*> Episodes() const;
    // Episodes first transmitted on a UTC calendar day and available at `now`, in transmission order;
    // `channel` narrows them when not empty.
    std::vector<const Episode*> EpisodesTransmittedOn(const QDate& day, const QDateTime& now,
                                                      const QString& channel = {}) const;
    // "0-9" and "A" to "Z".
    static QStringList Letters();
    std::vector<const Brand*> BrandsByLetter(const QString& letter) const;
    std::vector<const Brand*> BrandsInGenre(const QString& genreId) const;

private:
    friend class CatalogueLoader;
    Catalogue() = default;

    std::vector<Channel> _channels;
    std::vector<Genre> _genres;
    std::vector<MediaItem> _programmes;
    std::vector<MediaItem> _adClips;
    QStringList _images;
    std::vector<Brand> _brands;
    std::vector<Collection> _collections;
    std::vector<Viewer> _viewers;
};

}  // namespace rewinda::stub
