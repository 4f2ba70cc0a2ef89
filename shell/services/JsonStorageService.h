/*
 * A JSON layer over the local settings, which hold the text; this class keeps no copy, so each
 * load parses again.
 */
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "shell/services/IAppLocalSettings.h"
#include "shell/services/IJsonStorageService.h"

namespace rewinda::shell {

class JsonStorageService final : public IJsonStorageService {
public:
    using Inject = platform::di::Deps<IAppLocalSettings>;
    explicit JsonStorageService(std::shared_ptr<IAppLocalSettings> appLocalSettings);

    void SaveJson(const QString& key, const QJsonValue& value) override;
    // Empty when the key is absent or its text is not exactly one JSON value.
    std::optional<QJsonValue> LoadJson(const QString& key) const override;

private:
    std::shared_ptr<IAppLocalSettings> _appLocalSettings;
};

}  // namespace rewinda::shell
