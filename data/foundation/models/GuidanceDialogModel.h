#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// The guidance dialog's navigation parameter: what the dialog shows of the episode. It deliberately
// carries no parental-control settings: navigation parameters end up in the frame's history and the
// session file, and the dialog asks the parental-control service itself.
class GuidanceDialogModel : public QObject {
    Q_OBJECT

public:
    explicit GuidanceDialogModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(int, AgeRating, ageRating);
    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QString, BrandTitle, brandTitle);
    REWINDA_RECORD_PROPERTY(int, EpisodeNumber, episodeNumber);
    REWINDA_RECORD_PROPERTY(QString, Guidance, guidance);
    REWINDA_RECORD_PROPERTY(int, SeriesNumber, seriesNumber);
    REWINDA_RECORD_PROPERTY(QString, ComplianceText, complianceText);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, TransmissionDate, transmissionDate);
    REWINDA_RECORD_PROPERTY(rewinda::data::RequestType, RequestType, requestType);
    // The episode has a resume point.
    REWINDA_RECORD_PROPERTY(bool, AssetIsResumable, assetIsResumable);
};

}  // namespace rewinda::data
