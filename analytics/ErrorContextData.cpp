#include "analytics/ErrorContextData.h"

namespace rewinda::analytics {

ContextDictionary ErrorContextData::ToDictionary() const {
    auto dictionary = ContextData::ToDictionary();
    AddIfPresent(dictionary, QStringLiteral("tavio.main_app_section"), MainAppSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.full_url"), FullUrl());
    AddIfPresent(dictionary, QStringLiteral("tavio.video_error_message"), VideoErrorMessage());
    AddIfPresent(dictionary, QStringLiteral("tavio.error_code"), ErrorCode());
    AddIfPresent(dictionary, QStringLiteral("tavio.error_category"), ErrorCategory());
    AddIfPresent(dictionary, QStringLiteral("tavio.developer_error_category"), DeveloperErrorCategory());
    AddIfPresent(dictionary, QStringLiteral("tavio.action.http_request_error"), ActionHttpRequestError());
    return dictionary;
}

}  // namespace rewinda::analytics
