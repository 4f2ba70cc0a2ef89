#pragma once

#include <QString>

#include <functional>

namespace rewinda::uikit {

// The analytics text rules, which analytics owns; the application binds them in the container so that the
// kit's campaign labels follow the same rules without the kit depending on analytics.
class ICampaignTextRules {
public:
    virtual ~ICampaignTextRules() = default;
    virtual QString Apply(const QString& text) const = 0;
};

class FunctionCampaignTextRules final : public ICampaignTextRules {
public:
    explicit FunctionCampaignTextRules(std::function<QString(const QString&)> rules)
        : _rules(std::move(rules)) {}
    QString Apply(const QString& text) const override { return _rules ? _rules(text) : text; }

private:
    std::function<QString(const QString&)> _rules;
};

}  // namespace rewinda::uikit
