#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/gateway/ApigeeService.h"
#include "data/gateway/ITokenService.h"

namespace rewinda::data {

// Base of the gateway clients whose requests carry the viewer's (or the application's) bearer token.
// Every operation first obtains a token, then sends the request with "Authorization: Bearer ...".
//
// Failures always end somewhere: when no token can be had, when the token is unusable, when the
// address is not https or loopback, or when a reply cannot be mapped, the caller's error continuation
// receives the error; a caller without one gets the failure logged. Mapping failures are also
// announced as NavigateToErrorMessage, like failed requests.
class ApigeeServiceWithToken : public ApigeeService {
public:
    // Whose token the requests carry. ForSignedInViewer clients (the personal lists) fail with
    // NotSignedInException, sending nothing, while no viewer is signed in (no refresh token stored).
    enum class Acting { ForAnyone, ForSignedInViewer };

    explicit ApigeeServiceWithToken(Acting acting = Acting::ForAnyone) : _acting(acting) {}

    std::shared_ptr<ITokenService> TokenService() const { return _tokenService; }
    void SetTokenService(std::shared_ptr<ITokenService> value) { _tokenService = std::move(value); }

    void InjectMembers(platform::di::Container& container);

protected:
    void FetchJson(const QString& uri, JsonResultCallback callback, ErrorCallback onErrorContinueAt);
    void PostDataToUrl(const QString& data, const QString& uri, JsonResultCallback callback,
                       ErrorCallback onErrorContinueAt);
    void PostToUrl(const QString& uri, JsonResultCallback callback, ErrorCallback onErrorContinueAt);
    void PutDataToUrl(const QString& data, const QString& uri, CompletedCallback callback,
                      ErrorCallback onErrorContinueAt);
    void PutToUrl(const QString& uri, CompletedCallback callback, ErrorCallback onErrorContinueAt);
    void DeleteFromUrl(const QString& uri, CompletedCallback callback, ErrorCallback onErrorContinueAt);

    // GET (or POST with no body) whose reply is turned into a record by `map` before `callback` sees it;
    // a `map` that throws fails the request. `callback` itself runs outside that guard.
    template <typename T>
    void FetchJsonAs(const QString& uri, std::function<T(const QJsonObject&)> map,
                     std::function<void(T)> callback, ErrorCallback onErrorContinueAt) {
        FetchJson(uri, Mapped<T>(uri, std::move(map), std::move(callback), onErrorContinueAt),
                  onErrorContinueAt);
    }
    template <typename T>
    void PostToUrlAs(const QString& uri, std::function<T(const QJsonObject&)> map,
                     std::function<void(T)> callback, ErrorCallback onErrorContinueAt) {
        PostToUrl(uri, Mapped<T>(uri, std::move(map), std::move(callback), onErrorContinueAt),
                  onErrorContinueAt);
    }

    // The caller's continuation, or one that logs the failure of `uri`.
    static ErrorCallback Continuation(ErrorCallback onErrorContinueAt, const QString& uri);
    // Announces a reply that could not be mapped, then hands the error on.
    static void ReportMappingFailure(const QString& uri, const Error& error,
                                     const ErrorCallback& onErrorContinueAt);

private:
    template <typename T>
    JsonResultCallback Mapped(const QString& uri, std::function<T(const QJsonObject&)> map,
                              std::function<void(T)> callback, ErrorCallback onErrorContinueAt) {
        return [uri, map = std::move(map), callback = std::move(callback),
                onErrorContinueAt = std::move(onErrorContinueAt)](const QJsonObject& json) {
            std::optional<T> result;
            try {
                result.emplace(map(json));
            } catch (...) {
                ReportMappingFailure(uri, Exception::FromCurrentException(), onErrorContinueAt);
                return;
            }
            if (callback) {
                callback(std::move(*result));
            }
        };
    }

    using Send =
        std::function<void(const QUrl& url, const QString& authHeader, const ErrorCallback& onError)>;
    void WithToken(const QString& uri, ErrorCallback onErrorContinueAt, Send send);

    std::shared_ptr<ITokenService> _tokenService;
    Acting _acting;
};

}  // namespace rewinda::data
