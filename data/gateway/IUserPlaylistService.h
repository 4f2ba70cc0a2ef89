/*
 * Declares reading, adding to and clearing the viewer's playlist, with outcomes reported through
 * callbacks. Single entries are addressed by programme id.
 */
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/PlaylistItemModel.h"

namespace rewinda::data {

// The viewer's playlist of episodes.
class IUserPlaylistService {
public:
    virtual ~IUserPlaylistService() = default;

    virtual void Get(std::function<void(const QList<std::shared_ptr<PlaylistItemModel>>&)> callback,
                     ErrorCallback onErrorContinueAt) = 0;
    // Delivers an EpisodeModel, while Get delivers PlaylistItemModel entries, so the result cannot
    // be put into a list from Get as it is.
    virtual void Post(const QString& programmeId,
                      std::function<void(const std::shared_ptr<EpisodeModel>&)> callback,
                      ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) = 0;
    // The callback carries no data, so the caller must remember which programme it removed.
    virtual void DeleteItem(const QString& programmeId, std::function<void()> callback,
                            ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
