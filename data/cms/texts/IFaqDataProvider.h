/*
 * Defines an asynchronous source of FAQ entries: a list of shared models goes to one callback, and
 * errors have a separate callback.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/foundation/models/FaqModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using FaqList = QList<std::shared_ptr<FaqModel>>;
using FaqCallback = std::function<void(const FaqList&)>;

class IFaqDataProvider {
public:
    virtual ~IFaqDataProvider() = default;

    virtual void GetFaq(FaqCallback callback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
