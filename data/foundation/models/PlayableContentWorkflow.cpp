/*
 * Builds a play request from an episode that must exist. Both constructors end up in the same null
 * check, and the longer one then adds an explicit start choice.
 */
#include "data/foundation/models/PlayableContentWorkflow.h"

#include "data/foundation/Exception.h"

namespace rewinda::data {

namespace {

std::shared_ptr<EpisodeModel> RequireEpisode(std::shared_ptr<EpisodeModel> episode) {
    if (!episode) {
        throw ArgumentNullException(QStringLiteral("episode"));
    }
    return episode;
}

}  // namespace

PlayableContentWorkflow::PlayableContentWorkflow(std::shared_ptr<EpisodeModel> episode,
                                                 const QString& analyticsMetadata, QObject* parent)
    : QObject(parent) {
    // The check runs before the episode is stored; when it throws, the QObject base is destroyed
    // again, which also detaches it from `parent`.
    SetEpisode(RequireEpisode(std::move(episode)));
    SetAnalyticsMetadata(analyticsMetadata);
}

PlayableContentWorkflow::PlayableContentWorkflow(std::shared_ptr<EpisodeModel> episode, bool playFromStart,
                                                 const QString& analyticsMetadata, QObject* parent)
    : PlayableContentWorkflow(std::move(episode), analyticsMetadata, parent) {
    // Even false is a stored choice here, distinct from the absent value the other constructor
    // leaves.
    SetPlayFromStart(playFromStart);
}

}  // namespace rewinda::data
