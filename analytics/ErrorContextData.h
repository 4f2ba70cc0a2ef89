#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// A failed request that led to the error page. Its last value carries the action key as a plain value.
class ErrorContextData : public ContextData {
public:
    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(MainAppSection);
    REWINDA_CONTEXT_TEXT(FullUrl);
    REWINDA_CONTEXT_TEXT(VideoErrorMessage);
    REWINDA_CONTEXT_TEXT(ErrorCode);
    REWINDA_CONTEXT_TEXT(ErrorCategory);
    REWINDA_CONTEXT_TEXT(DeveloperErrorCategory);
    REWINDA_CONTEXT_TEXT(ActionHttpRequestError);
};

}  // namespace rewinda::analytics
