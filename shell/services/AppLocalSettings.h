#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/storage/LocalSettings.h"
#include "shell/services/IAppLocalSettings.h"

namespace rewinda::shell {

class AppLocalSettings final : public IAppLocalSettings {
public:
    using Inject = platform::di::Deps<platform::storage::LocalSettings>;
    explicit AppLocalSettings(std::shared_ptr<platform::storage::LocalSettings> store);

    QVariant Get(const QString& key) const override;
    // A value the store cannot keep fails with ArgumentException rather than being dropped silently.
    void Set(const QString& key, const QVariant& value) override;

private:
    std::shared_ptr<platform::storage::LocalSettings> _store;
};

}  // namespace rewinda::shell
