#include "app/HttpSettings.h"

#include <QLoggingCategory>

#include "data/cms/config/DeploymentSettings.h"

namespace rewinda::app {

namespace {
const QString kMaxReplyMiB = QStringLiteral("http.maxReplyMiB");
}  // namespace

platform::net::HttpClientOptions HttpSettings::From(const data::DeploymentSettings& deployment) {
    platform::net::HttpClientOptions options;
    if (deployment.Contains(kMaxReplyMiB)) {
        const int mebibytes = deployment.Integer(kMaxReplyMiB);
        if (mebibytes >= 1) {
            options.maxReplyBytes = qint64(mebibytes) * 1024 * 1024;
        } else {
            // No reply could be read at all: keep the default rather than stop every request.
            qWarning().noquote() << "Rewinda => deployment setting" << kMaxReplyMiB
                                 << "must be at least 1; using" << options.maxReplyBytes / (1024 * 1024);
        }
    }
    return options;
}

}  // namespace rewinda::app
