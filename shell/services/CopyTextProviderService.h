#pragma once

#include <QString>

namespace rewinda::shell {

class ICopyTextProvider {
public:
    virtual ~ICopyTextProvider() = default;
    virtual QString GetCopyTextString(const QString& key) const = 0;
};

// The application's string resources in the current culture.
class CopyTextProviderService final : public ICopyTextProvider {
public:
    QString GetCopyTextString(const QString& key) const override;
};

}  // namespace rewinda::shell
