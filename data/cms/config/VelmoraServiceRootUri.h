#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// Service roots per environment. Hosts come from the deployment settings; paths are fixed here. Every
// root ends in "/" except the ad-server roots.
class VelmoraServiceRootUri {
public:
    static QString GetRootUriForEnvironment(QzEnvironment environment);
    static QString GetRootUriForAuthenticationService(QzEnvironment environment);
    static QString GetRootUriForParentalControlService(QzEnvironment environment);
    static QString GetPdsServiceRootUriForEnvironment(QzEnvironment environment);
    // Never fails: everything but PROD is non-production.
    static QString GetSponsorhipRootForEnvironment(QzEnvironment environment);
    static QString GetFwSponsorshipRootForEnvironment(QzEnvironment environment, bool isHttps);
};

}  // namespace rewinda::data
