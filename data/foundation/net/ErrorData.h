#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "data/foundation/Exception.h"

namespace rewinda::data {

// What an error announcement says: texts for the viewer, the request that failed and why.
class ErrorData {
public:
    const QString& Title() const { return _title; }
    void SetTitle(QString title) { _title = std::move(title); }
    const QString& Message() const { return _message; }
    void SetMessage(QString message) { _message = std::move(message); }
    // Empty when no request is involved.
    const QUrl& WebRequestUri() const { return _webRequestUri; }
    void SetWebRequestUri(QUrl uri) { _webRequestUri = std::move(uri); }
    const data::Error& Exception() const { return _exception; }
    void SetException(data::Error exception) { _exception = std::move(exception); }
    const std::optional<int>& BackActionValue() const { return _backActionValue; }
    void SetBackActionValue(std::optional<int> value) { _backActionValue = value; }

private:
    QString _title;
    QString _message;
    QUrl _webRequestUri;
    data::Error _exception;
    std::optional<int> _backActionValue;
};

}  // namespace rewinda::data
