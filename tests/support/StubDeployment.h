#pragma once

#include <QJsonObject>
#include <QString>

namespace rewinda::testing {

// The repository's deployment/stub.json with every value that starts with the stub's default origin
// ("http://127.0.0.1:8765") moved to `origin` (a stub started on a free port). An empty origin keeps it.
QJsonObject StubDeploymentJson(const QString& origin = {});

}  // namespace rewinda::testing
