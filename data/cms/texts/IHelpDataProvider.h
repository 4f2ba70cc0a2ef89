/*
 * Defines an asynchronous source of links: a list of shared link models goes to one callback, and
 * errors have a separate callback.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/foundation/models/LinkModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using LinkList = QList<std::shared_ptr<LinkModel>>;
using LinksCallback = std::function<void(const LinkList&)>;

class IHelpDataProvider {
public:
    virtual ~IHelpDataProvider() = default;

    virtual void GetLinks(LinksCallback callback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
