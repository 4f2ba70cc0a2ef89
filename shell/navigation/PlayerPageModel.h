#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// The player page's navigation parameter.
class PlayerPageModel : public QObject {
    Q_OBJECT
    // The player's own name for ResumeSelected; not stored apart from it.
    Q_PROPERTY(bool isResume READ IsResume NOTIFY resumeSelectedChanged STORED false)

public:
    explicit PlayerPageModel(QObject* parent = nullptr) : QObject(parent) {}

    // True when the viewer did not ask to play from the start, so the player may resume.
    REWINDA_RECORD_PROPERTY(bool, ResumeSelected, resumeSelected);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
    REWINDA_RECORD_PROPERTY(QString, PlayActionOriginPage, playActionOriginPage);
    REWINDA_RECORD_PROPERTY(QString, AnalyticsMetadata, analyticsMetadata);
    REWINDA_RECORD_PROPERTY(bool, IsGuidanceRequired, isGuidanceRequired);

public:
    bool IsResume() const { return ResumeSelected(); }
};

}  // namespace rewinda::shell
