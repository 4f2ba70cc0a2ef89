/*
 * Fetches the home page by passing its configured URL and both callbacks to the shared
 * FetchSlices.
 */
#include "data/gateway/HomePageService.h"

#include "data/cms/config/VelmoraCmsSettings.h"

namespace rewinda::data {

void HomePageService::GetHomePage(SlicesCallback callback, ErrorCallback onErrorContinueAt) {
    FetchSlices(VelmoraCmsSettings::HomePageUrl(), std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
