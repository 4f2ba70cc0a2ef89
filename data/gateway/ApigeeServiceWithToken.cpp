#include "data/gateway/ApigeeServiceWithToken.h"

#include "data/foundation/IoC.h"
#include "data/foundation/LogCategories.h"
#include "data/foundation/Strings.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/gateway/GatewaySecurity.h"
#include "data/gateway/NotSignedInException.h"
#include "platform/di/Container.h"
#include "platform/mvvm/Messenger.h"

namespace rewinda::data {

void ApigeeServiceWithToken::InjectMembers(platform::di::Container& container) {
    ApigeeService::InjectMembers(container);
    _tokenService = container.Get<ITokenService>();
}

ErrorCallback ApigeeServiceWithToken::Continuation(ErrorCallback onErrorContinueAt, const QString& uri) {
    if (onErrorContinueAt) {
        return onErrorContinueAt;
    }
    return [uri](const Error& error) {
        const QUrl url(uri);
        qCWarning(lcNet).noquote() << "Gateway request to" << url.toDisplayString(QUrl::RemoveQuery)
                                   << "failed:"
                                   << (error ? error->ToString() : QStringLiteral("unknown error"));
    };
}

void ApigeeServiceWithToken::ReportMappingFailure(const QString& uri, const Error& error,
                                                  const ErrorCallback& onErrorContinueAt) {
    auto data = std::make_shared<ErrorData>();
    data->SetTitle(Strings::ErrorPromptServerErrorTitle());
    data->SetMessage(Strings::ErrorPromptServerErrorMessage());
    data->SetWebRequestUri(QUrl(uri));
    data->SetException(error);
    IoC::Get<platform::mvvm::Messenger>()->Send(NavigateToErrorMessage(data));
    Continuation(onErrorContinueAt, uri)(error);
}

void ApigeeServiceWithToken::WithToken(const QString& uri, ErrorCallback onErrorContinueAt, Send send) {
    const ErrorCallback fail = Continuation(std::move(onErrorContinueAt), uri);
    if (_acting == Acting::ForSignedInViewer && _tokenService && _tokenService->RefreshToken().isNull()) {
        fail(MakeError<NotSignedInException>());
        return;
    }
    const QUrl url(uri);
    if (Error refused = GatewaySecurity::CheckCredentialTarget(url)) {
        fail(refused);
        return;
    }
    if (!_tokenService || !JsonRequestMaker()) {
        fail(MakeError<InvalidOperationException>(
            QStringLiteral("The gateway client has no token service or request maker.")));
        return;
    }
    _tokenService->GetToken(
        [url, fail, send = std::move(send)](const ServiceToken& token) {
            QString authHeader;
            try {
                authHeader = token.HttpAuthHeader();
            } catch (...) {
                fail(Exception::FromCurrentException());
                return;
            }
            try {
                send(url, authHeader, fail);
            } catch (...) {
                fail(Exception::FromCurrentException());
            }
        },
        fail);
}

void ApigeeServiceWithToken::FetchJson(const QString& uri, JsonResultCallback callback,
                                       ErrorCallback onErrorContinueAt) {
    auto maker = JsonRequestMaker();
    WithToken(uri, std::move(onErrorContinueAt),
              [maker, callback = std::move(callback)](const QUrl& url, const QString& authHeader,
                                                      const ErrorCallback& onError) {
                  maker->FetchJsonUrl(url, callback, true, onError, authHeader);
              });
}

void ApigeeServiceWithToken::PostDataToUrl(const QString& data, const QString& uri,
                                           JsonResultCallback callback, ErrorCallback onErrorContinueAt) {
    auto maker = JsonRequestMaker();
    WithToken(uri, std::move(onErrorContinueAt),
              [maker, data, callback = std::move(callback)](const QUrl& url, const QString& authHeader,
                                                            const ErrorCallback& onError) {
                  maker->PostDataToUrl(data, url, callback, onError, true, authHeader);
              });
}

void ApigeeServiceWithToken::PostToUrl(const QString& uri, JsonResultCallback callback,
                                       ErrorCallback onErrorContinueAt) {
    PostDataToUrl(QString(), uri, std::move(callback), std::move(onErrorContinueAt));
}

void ApigeeServiceWithToken::PutDataToUrl(const QString& data, const QString& uri, CompletedCallback callback,
                                          ErrorCallback onErrorContinueAt) {
    auto maker = JsonRequestMaker();
    WithToken(uri, std::move(onErrorContinueAt),
              [maker, data, callback = std::move(callback)](const QUrl& url, const QString& authHeader,
                                                            const ErrorCallback& onError) {
                  maker->PutDataToUrl(data, url, callback, onError, true, authHeader);
              });
}

void ApigeeServiceWithToken::PutToUrl(const QString& uri, CompletedCallback callback,
                                      ErrorCallback onErrorContinueAt) {
    PutDataToUrl(QString(), uri, std::move(callback), std::move(onErrorContinueAt));
}

void ApigeeServiceWithToken::DeleteFromUrl(const QString& uri, CompletedCallback callback,
                                           ErrorCallback onErrorContinueAt) {
    auto maker = JsonRequestMaker();
    WithToken(uri, std::move(onErrorContinueAt),
              [maker, callback = std::move(callback)](const QUrl& url, const QString& authHeader,
                                                      const ErrorCallback& onError) {
                  maker->DeleteFromUrl(url, callback, onError, true, authHeader);
              });
}

}  // namespace rewinda::data
