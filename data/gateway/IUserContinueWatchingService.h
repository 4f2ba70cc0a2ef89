/*
 * Declares the request for the viewer's continue-watching rows, delivered as a list of shared
 * models through one callback and failures through another.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ContinueWatchingItemModel.h"

namespace rewinda::data {

// The episodes the viewer can continue watching.
class IUserContinueWatchingService {
public:
    virtual ~IUserContinueWatchingService() = default;

    virtual void Get(std::function<void(const QList<std::shared_ptr<ContinueWatchingItemModel>>&)> callback,
                     ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
