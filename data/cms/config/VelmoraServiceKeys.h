#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The catalogue service key per environment; the stub environments have none (null).
class VelmoraServiceKeys {
public:
    static QString GetServiceKeyForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
