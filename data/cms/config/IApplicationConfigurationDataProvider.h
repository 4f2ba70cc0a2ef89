#pragma once

#include <QUrl>

#include <functional>
#include <memory>

#include "data/cms/config/ApplicationConfigurationModel.h"
#include "data/foundation/DateTime.h"

namespace rewinda::data {

class IApplicationConfigurationDataProvider {
public:
    virtual ~IApplicationConfigurationDataProvider() = default;
    // Reads the environment's file and hands over the model; applies nothing.
    virtual void GetConfigurationForEnvironment(
        QzEnvironment environment,
        std::function<void(std::shared_ptr<const ApplicationConfigurationModel>)> callback) = 0;
    // The reply text read as a date-time (invariant culture), then the device's local time. Any failure
    // ends the query without a call.
    virtual void GetServerTime(const QUrl& serverTimeUri,
                               std::function<void(DateTime, DateTime)> callback) = 0;
};

}  // namespace rewinda::data
