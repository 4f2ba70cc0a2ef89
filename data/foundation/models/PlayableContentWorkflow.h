#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A request to play an episode. Navigating with it starts the playable-content workflow instead of
// opening a page; the shell keeps the workflow object that serves the request in Workflow.
class PlayableContentWorkflow : public QObject {
    Q_OBJECT

public:
    // Leaves PlayFromStart absent, so the workflow decides. Throws ArgumentNullException for no episode.
    explicit PlayableContentWorkflow(std::shared_ptr<EpisodeModel> episode,
                                     const QString& analyticsMetadata = {}, QObject* parent = nullptr);
    // Throws ArgumentNullException for no episode.
    PlayableContentWorkflow(std::shared_ptr<EpisodeModel> episode, bool playFromStart,
                            const QString& analyticsMetadata = {}, QObject* parent = nullptr);
    // A text literal would otherwise silently pick the boolean overload.
    PlayableContentWorkflow(std::shared_ptr<EpisodeModel> episode, const char* analyticsMetadata) = delete;

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
    REWINDA_RECORD_PROPERTY(std::optional<bool>, PlayFromStart, playFromStart);
    REWINDA_RECORD_PROPERTY(bool, GuidanceChecked, guidanceChecked);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<QObject>, Workflow, workflow);
    REWINDA_RECORD_PROPERTY(QString, AnalyticsMetadata, analyticsMetadata);
};

}  // namespace rewinda::data
