#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The video-quality analytics customer id: production has its own, every other environment the test one.
class ConvivaHelper {
public:
    static QString GetConvivaCustomerIdForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
