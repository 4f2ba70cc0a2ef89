#pragma once

#include <memory>

#include "data/foundation/net/ErrorData.h"

namespace rewinda::data {

// Announces a failure on the application messenger; analytics is its only receiver.
class NavigateToErrorMessage {
public:
    explicit NavigateToErrorMessage(std::shared_ptr<const ErrorData> data) : _data(std::move(data)) {}
    const std::shared_ptr<const ErrorData>& Data() const { return _data; }

private:
    std::shared_ptr<const ErrorData> _data;
};

}  // namespace rewinda::data
