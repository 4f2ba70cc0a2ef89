#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The web site root that text documents are read from.
class VelmoraRegistrationServiceRootUri {
public:
    static QString GetRootUriForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
