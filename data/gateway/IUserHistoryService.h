#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

// The viewer's viewing history; Put records a resume position.
class IUserHistoryService {
public:
    virtual ~IUserHistoryService() = default;

    virtual void Get(std::function<void(const QList<std::shared_ptr<EpisodeModel>>&)> callback,
                     ErrorCallback onErrorContinueAt) = 0;
    virtual void Post(const QString& programmeId,
                      std::function<void(const std::shared_ptr<EpisodeModel>&)> callback,
                      ErrorCallback onErrorContinueAt) = 0;
    // The position travels in the URL as whole seconds; the reply is not read.
    virtual void Put(const QString& programmeId, qint32 resumeSeconds, std::function<void()> callback,
                     ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteAll(std::function<void()> callback, ErrorCallback onErrorContinueAt) = 0;
    virtual void DeleteItem(const QString& programmeId, std::function<void()> callback,
                            ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
