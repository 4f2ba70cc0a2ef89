/*
 * Stands in for the network behind the gateway clients: a request is queued with its address,
 * body, header and callbacks, and nothing is answered until the test asks for it. A test lets the
 * client make a call, takes the oldest entry from the queue and then replies or fails it. The
 * callbacks run synchronously inside that reply, so their effects can be checked straight
 * afterwards.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <deque>

#include "data/foundation/net/IVelmoraJsonRequestMaker.h"

namespace rewinda::testing {

// Records every request of the gateway clients and lets the test answer each one when it likes.
class FakeJsonRequestMaker final : public data::IVelmoraJsonRequestMaker {
public:
    // GET and POST fill onJson, PUT and DELETE fill onCompleted, and the other one stays empty.
    // The recorders below fill the fields by position, so the order here must match theirs; data
    // and authHeader are both strings, and swapping them would still compile.
    struct Call {
        QString method;
        QUrl url;
        QString data;
        QString authHeader;
        bool navigate = true;
        data::JsonResultCallback onJson;
        data::CompletedCallback onCompleted;
        data::ErrorCallback onError;

        // Text that does not parse, or whose top level is not an object, arrives as an empty
        // object. For PUT and DELETE the text is ignored and only completion is reported.
        void Reply(const char* json) const {
            const QJsonObject object = QJsonDocument::fromJson(QByteArray(json)).object();
            if (onJson) {
                onJson(object);
            } else if (onCompleted) {
                onCompleted();
            }
        }
        // Without an error callback the failure passes silently.
        void Fail(const data::Error& error) const {
            if (onError) {
                onError(error);
            }
        }
    };

    void FetchJsonUrl(const QUrl& url, data::JsonResultCallback callback, bool navigate,
                      data::ErrorCallback onError, QString authHeader) override {
        calls.push_back({QStringLiteral("GET"),
                         url,
                         {},
                         authHeader,
                         navigate,
                         std::move(callback),
                         {},
                         std::move(onError)});
    }
    void PostDataToUrl(QString data, const QUrl& url, data::JsonResultCallback callback,
                       data::ErrorCallback onError, bool navigate, QString authHeader) override {
        calls.push_back({QStringLiteral("POST"),
                         url,
                         data,
                         authHeader,
                         navigate,
                         std::move(callback),
                         {},
                         std::move(onError)});
    }
    void PutDataToUrl(QString data, const QUrl& url, data::CompletedCallback callback,
                      data::ErrorCallback onError, bool navigate, QString authHeader) override {
        calls.push_back({QStringLiteral("PUT"),
                         url,
                         data,
                         authHeader,
                         navigate,
                         {},
                         std::move(callback),
                         std::move(onError)});
    }
    void DeleteFromUrl(const QUrl& url, data::CompletedCallback callback, data::ErrorCallback onError,
                       bool navigate, QString authHeader) override {
        calls.push_back({QStringLiteral("DELETE"),
                         url,
                         {},
                         authHeader,
                         navigate,
                         {},
                         std::move(callback),
                         std::move(onError)});
    }

    // Removes and returns the oldest unanswered request.
    Call Take() {
        // The queue must hold a request, since front on an empty deque is undefined. The copy
        // stays valid when answering it makes the client queue another request.
        Call call = calls.front();
        calls.pop_front();
        return call;
    }

    std::deque<Call> calls;
};

}  // namespace rewinda::testing
