#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The analytics report suite: production has its own, every other environment the development one.
class VelmoraAnalyticsPublisherTargetEnvironmentHelper {
public:
    static QString GetTargetUriFragmentForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
