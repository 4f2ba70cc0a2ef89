#pragma once

#include "FixtureTime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rewinda::stub {

struct Brand;

struct Channel {
    QString code;  // "Pv", "Qz", "Sv", "Tn", "Ze"
    QString name;
};

struct Genre {
    QString id;  // web-safe
    QString name;
    QString summary;
    std::optional<int> order;
};

// A generated stream or ad clip under the media folder.
struct MediaItem {
    QString id;  // "prog-12m": media/programmes/prog-12m/master.m3u8; "ad-15s": media/ads/ad-15s.mp4
    int seconds = 0;
};

struct AdBreak {
    QString type;  // "pre", "cen", "post"
    int offsetSeconds = 0;
};

struct Episode {
    QString programmeId;  // may contain "/" and "#"
    QString title;
    QString secondaryTitle;
    QString summary;
    QString shortSummary;
    int seriesNumber = 0;
    int episodeNumber = 0;
    int durationSeconds = 0;
    QString channel;  // channel of first transmission
    FixtureTime transmitted;
    FixtureTime availableFrom;
    FixtureTime availableUntil;
    bool expired = false;  // the catalogue's own flag, set on episodes whose window has closed
    int ageRating = 0;     // 0: none; 16 and 18 are the protected bands
    QString guidance;      // null: no guidance
    QString complianceText;
    QString image;        // an image name of the media folder ("tile-03.jpg")
    QString media;        // a programme media id; null: the episode has no media link
    QString requestType;  // "CATCHUP" or "ARCHIVE"
    bool premiere = false;
    bool requiresSignIn = false;
    std::vector<AdBreak> adBreaks;
    std::optional<int> endCreditsSeconds;
    QString contractId;
    QString assetId;
    const Brand* brand = nullptr;

    QString WebSafeProgrammeId() const { return QString(programmeId).replace(u'/', u'-'); }
    bool HasMediaLink() const { return !media.isNull(); }
    QDateTime TransmittedAt(const QDateTime& now) const { return transmitted.At(now); }
    QDateTime AvailableFromAt(const QDateTime& now) const { return availableFrom.At(now); }
    QDateTime AvailableUntilAt(const QDateTime& now) const { return availableUntil.At(now); }
    // Inside its window, not flagged expired, and playable.
    bool IsAvailableAt(const QDateTime& now) const;
};

struct Series {
    int number = 0;
    QString title;
    std::vector<Episode> episodes;
};

struct Brand {
    QString webSafeTitle;  // key of the brand's feeds and pages
    QString title;
    QString summary;
    QString shortSummary;
    QString sortLetter;     // "A".."Z" or "0-9"
    QString channel;        // presentation brand
    QString programmeType;  // "SSU", "SST", "MSU", "MST", "LR", "OOS", "FM", "FB", "AFP"
    QString entryType;      // "Brand" or "Freeform"
    QStringList genres;     // genre ids
    QString image;
    QString sponsorImage;     // null: unsponsored
    QString theme;            // colour theme id of the remote configuration; null: the channel's
    QStringList alsoWatched;  // web-safe titles
    std::vector<Series> series;

    std::vector<const Episode*> Episodes() const;
    std::vector<const Episode*> AvailableEpisodes(const QDateTime& now) const;
};

struct Collection {
    QString id;
    QString webSafeName;
    QString title;
    QString summary;
    QString image;
    QString sponsorImage;
    QStringList brands;  // web-safe titles, in display order
};

struct HistoryItem {
    QString programmeId;
    int resumeSeconds = 0;
    FixtureTime watched;
    bool completed = false;
};

struct Viewer {
    QString username;
    QString password;  // test data only
    QString displayName;
    QString userUuid;
    QStringList favourites;            // web-safe brand titles
    QStringList reminders;             // web-safe brand titles
    QStringList playlist;              // programme ids
    std::vector<HistoryItem> history;  // most recent first
    QStringList continueWatching;      // programme ids
};

}  // namespace rewinda::stub
