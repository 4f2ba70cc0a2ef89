#pragma once

#include "platform/net/HttpClient.h"

namespace rewinda::data {
class DeploymentSettings;
}

namespace rewinda::app {

// The HTTP client's limits a deployment may change. Today only the reply size limit
// ("http.maxReplyMiB", whole mebibytes, at least 1); absent keys keep the client's defaults.
class HttpSettings {
public:
    static platform::net::HttpClientOptions From(const data::DeploymentSettings& deployment);
};

}  // namespace rewinda::app
