/*
 * Combines the slice fetching of SlicePageService with the IHomePageService interface, so callers
 * can depend on the interface alone.
 */
#pragma once

#include "data/gateway/IHomePageService.h"
#include "data/gateway/SlicePageService.h"

namespace rewinda::data {

class HomePageService final : public SlicePageService, public IHomePageService {
public:
    void GetHomePage(SlicesCallback callback, ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
