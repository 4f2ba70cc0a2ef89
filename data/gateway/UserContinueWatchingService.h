/*
 * Declares the continue-watching client, which takes its request handling from the token-using
 * base class and exposes only a read, always set up to act for the signed-in viewer.
 */
#pragma once

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/IUserContinueWatchingService.h"

namespace rewinda::data {

class UserContinueWatchingService final : public ApigeeServiceWithToken, public IUserContinueWatchingService {
public:
    UserContinueWatchingService() : ApigeeServiceWithToken(Acting::ForSignedInViewer) {}

    void Get(std::function<void(const QList<std::shared_ptr<ContinueWatchingItemModel>>&)> callback,
             ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
