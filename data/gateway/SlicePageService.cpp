#include "data/gateway/SlicePageService.h"

#include "data/gateway/SliceJsonHelper.h"

namespace rewinda::data {

void SlicePageService::FetchSlices(const QString& url, SlicesCallback callback,
                                   ErrorCallback onErrorContinueAt) {
    FetchJsonAs<std::optional<SliceList>>(url, &SliceJsonHelper::ExtractSlices, std::move(callback),
                                          std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
