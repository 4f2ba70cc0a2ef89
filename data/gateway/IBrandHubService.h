/*
 * Defines how callers ask for the details of one brand, named by its web-safe name, with the
 * result or the error delivered through callbacks instead of a return value.
 */
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/BrandDetail.h"

namespace rewinda::data {

using BrandDetailCallback = std::function<void(const std::shared_ptr<BrandDetail>&)>;

class IBrandHubService {
public:
    virtual ~IBrandHubService() = default;

    virtual void GetBrandDetail(const QString& webSafeBrandName, BrandDetailCallback callback,
                                ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
