/*
 * Brings together what is needed to list an episode, tell when it is available and resume it. Name
 * and Summary come from ContentModel, and the class body adds no logic: labels such as
 * TimeUntilExpiry and flags such as Expired sit beside the dates as separate values. Code that
 * changes a date must therefore set the related values again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/ContentModel.h"
#include "data/foundation/models/RecordProperty.h"
#include "data/foundation/models/ResumeModel.h"

namespace rewinda::data {

// One playable episode.
class EpisodeModel : public ContentModel {
    Q_OBJECT

public:
    explicit EpisodeModel(QObject* parent = nullptr) : ContentModel(parent) {}

    REWINDA_RECORD_PROPERTY(QString, ProgrammeId, programmeId);
    REWINDA_RECORD_PROPERTY(QString, WebSafeProgrammeId, webSafeProgrammeId);
    REWINDA_RECORD_PROPERTY(QString, IdTag, idTag);
    REWINDA_RECORD_PROPERTY(int, SeriesNumber, seriesNumber);
    REWINDA_RECORD_PROPERTY(int, EpisodeNumber, episodeNumber);
    REWINDA_RECORD_PROPERTY(QString, SecondaryTitle, secondaryTitle);
    REWINDA_RECORD_PROPERTY(QString, ShortSummary, shortSummary);
    REWINDA_RECORD_PROPERTY(QString, BrandTitle, brandTitle);
    REWINDA_RECORD_PROPERTY(QString, WebSafeBrandNameString, webSafeBrandNameString);
    REWINDA_RECORD_PROPERTY(QString, TitleDetail, titleDetail);
    REWINDA_RECORD_PROPERTY(QString, BrandTitleDetail, brandTitleDetail);
    REWINDA_RECORD_PROPERTY(QString, CollectionTitle, collectionTitle);
    REWINDA_RECORD_PROPERTY(rewinda::data::ProgrammeTypeEnum, ProgrammeType, programmeType);
    // Shares its name with the enum, hence the full type name. CATCHUP is 0, so a zeroed value
    // reads as CATCHUP, not as unset.
    REWINDA_RECORD_PROPERTY(rewinda::data::RequestType, RequestType, requestType);
    REWINDA_RECORD_PROPERTY(QString, Guidance, guidance);
    REWINDA_RECORD_PROPERTY(int, AgeRating, ageRating);
    REWINDA_RECORD_PROPERTY(QString, ComplianceText, complianceText);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, TransmissionDate, transmissionDate);
    REWINDA_RECORD_PROPERTY(QString, TransmissionChannelCode, transmissionChannelCode);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, AvailableStart, availableStart);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, AvailableEnd, availableEnd);
    REWINDA_RECORD_PROPERTY(rewinda::data::TimeSpan, AvailableFor, availableFor);
    REWINDA_RECORD_PROPERTY(bool, Expired, expired);
    REWINDA_RECORD_PROPERTY(bool, AboutToExpire, aboutToExpire);
    // This text does not follow the clock: it stays as it was set until someone sets it again.
    REWINDA_RECORD_PROPERTY(QString, TimeUntilExpiry, timeUntilExpiry);
    REWINDA_RECORD_PROPERTY(QString, DateLabel, dateLabel);
    REWINDA_RECORD_PROPERTY(bool, IsPremiere, isPremiere);
    REWINDA_RECORD_PROPERTY(bool, NewSeries, newSeries);
    REWINDA_RECORD_PROPERTY(bool, NewEpisode, newEpisode);
    REWINDA_RECORD_PROPERTY(bool, NextEpisode, nextEpisode);
    REWINDA_RECORD_PROPERTY(bool, IsSpecialCase, isSpecialCase);
    // The duration is kept twice, as text here and as a TimeSpan in DurationTimespan; use the
    // TimeSpan for arithmetic and keep the two in step.
    REWINDA_RECORD_PROPERTY(QString, EpisodeDuration, episodeDuration);
    REWINDA_RECORD_PROPERTY(rewinda::data::TimeSpan, DurationTimespan, durationTimespan);
    REWINDA_RECORD_PROPERTY(QUrl, ThumbnailImageUrl, thumbnailImageUrl);
    REWINDA_RECORD_PROPERTY(QUrl, ThumbnailImageUrl232x412, thumbnailImageUrl232x412);
    REWINDA_RECORD_PROPERTY(QUrl, ThumbnailImageUrl279x496, thumbnailImageUrl279x496);
    REWINDA_RECORD_PROPERTY(QUrl, ThumbnailImageUrl352x625, thumbnailImageUrl352x625);
    REWINDA_RECORD_PROPERTY(QUrl, AssetInfoServiceUrl, assetInfoServiceUrl);
    REWINDA_RECORD_PROPERTY(QString, MediaAssetId, mediaAssetId);
    // Empty means that no resume point is recorded, which differs from 0, a point at the very
    // start.
    REWINDA_RECORD_PROPERTY(std::optional<int>, ResumeSec, resumeSec);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, ResumeSecLastUpdated, resumeSecLastUpdated);
    // May be null. The shared_ptr owns the object, so it must not also be given a QObject parent
    // that would delete it.
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::ResumeModel>, Resume, resume);
};

}  // namespace rewinda::data
