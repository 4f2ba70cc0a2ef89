/*
 * Lets callers request the home page slices through callbacks without depending on the class that
 * fetches them.
 */
#pragma once

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/SlicePageService.h"

namespace rewinda::data {

class IHomePageService {
public:
    virtual ~IHomePageService() = default;
    virtual void GetHomePage(SlicesCallback callback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
