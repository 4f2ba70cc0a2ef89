#pragma once

#include <QJsonObject>
#include <QString>

namespace rewinda::testing {

// The stub deployment with every host replaced by a distinct "https://<path>.example" (for example
// "https://catalogue-PROD.example"), so that a test can tell which host a lookup used. Installs it.
QJsonObject InstallDistinctDeployment();

}  // namespace rewinda::testing
