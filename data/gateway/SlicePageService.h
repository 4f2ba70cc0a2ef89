#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "data/gateway/ApigeeServiceWithToken.h"
#include "data/gateway/SliceModel.h"

namespace rewinda::data {

using SliceList = QList<std::shared_ptr<SliceModel>>;
// Absent when the page has no slice group.
using SlicesCallback = std::function<void(const std::optional<SliceList>&)>;

// A gateway page described as slice groups; the home page and the personal area's page share it.
class SlicePageService : public ApigeeServiceWithToken {
protected:
    void FetchSlices(const QString& url, SlicesCallback callback, ErrorCallback onErrorContinueAt);
};

}  // namespace rewinda::data
