/*
 * Pulls the HTTP status code and description out of a failure, behind an interface so that callers
 * do not depend on the exception type.
 */
#pragma once

#include <QString>

#include <memory>

#include "data/foundation/Exception.h"

namespace rewinda::shell {

struct WebExceptionData {
    int ResponseStatusCode = 0;
    QString ResponseStatusDescription;
};

class IWebExceptionDataExtractor {
public:
    virtual ~IWebExceptionDataExtractor() = default;
    // The HTTP status of a web failure that carries a reply; null for anything else.
    virtual std::shared_ptr<WebExceptionData> Extract(const data::Error& exception) const = 0;
};

class WebExceptionDataExtractor final : public IWebExceptionDataExtractor {
public:
    std::shared_ptr<WebExceptionData> Extract(const data::Error& exception) const override {
        const auto* web = data::ErrorAs<data::WebException>(exception);
        // Both another kind of error and a web failure without a status end as null, so callers
        // must check the result before reading the code.
        if (web == nullptr || !web->StatusCode()) {
            return nullptr;
        }
        return std::make_shared<WebExceptionData>(
            WebExceptionData{*web->StatusCode(), web->StatusDescription()});
    }
};

}  // namespace rewinda::shell
