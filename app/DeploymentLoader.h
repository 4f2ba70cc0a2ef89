#pragma once

#include <QString>

#include <memory>

#include "data/cms/config/DeploymentSettings.h"

namespace rewinda::app {

// The deployment settings of this run. When `stubUrl` is given (REWINDA_STUB_URL: a stub service on
// another port), every text of the file that starts with its "stubBaseUrl" moves to that address.
class DeploymentLoader {
public:
    static std::shared_ptr<const data::DeploymentSettings> Load(const QString& path, const QString& stubUrl);
};

}  // namespace rewinda::app
