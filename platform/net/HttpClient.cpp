#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <QLoggingCategory>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/system/Dispatcher.h"

namespace rewinda::platform::net {

namespace {

Q_LOGGING_CATEGORY(lcHttp, "rewinda.net")

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpFailureKind KindFor(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailureKind::NameResolution;
        case CURLE_COULDNT_CONNECT:
            return HttpFailureKind::ConnectionRefused;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpFailureKind::ConnectionReset;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpFailureKind::Tls;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailureKind::Timeout;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailureKind::CannotCreate;
        default:
            return HttpFailureKind::Protocol;
    }
}

bool HasHeader(const HttpHeaders& headers, QStringView name) {
    return !FindHeader(headers, name).isNull();
}

QString Trimmed(const char* data, size_t size) {
    return QString::fromUtf8(data, qsizetype(size)).trimmed();
}

}  // namespace

// Owns the curl multi handle and everything that touches it; only its own thread calls into curl
// after construction, except curl_multi_wakeup, which is safe from any thread.
class HttpClient::Worker {
public:
    Worker(std::shared_ptr<system::Dispatcher> dispatcher, HttpClientOptions options)
        : _dispatcher(std::move(dispatcher)),
          _options(std::move(options)),
          _caBundle(_options.caBundlePath.toLocal8Bit()) {
        InitialiseCurlOnce();
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(_options.maxConnectionsPerHost));
        _thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        _stopping.store(true);
        curl_multi_wakeup(_multi);
        _thread.join();
        for (auto& [easy, transfer] : _running) {
            curl_multi_remove_handle(_multi, easy);
            Release(*transfer);
        }
        _running.clear();
        curl_multi_cleanup(_multi);
    }

    void Enqueue(HttpRequest request, HttpCompletion completion) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::make_unique<Transfer>(std::move(request), std::move(completion)));
        }
        curl_multi_wakeup(_multi);
    }

private:
    struct Transfer {
        Transfer(HttpRequest r, HttpCompletion c) : request(std::move(r)), completion(std::move(c)) {}
        HttpRequest request;
        HttpCompletion completion;
        QByteArray url;
        QByteArray body;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        char error[CURL_ERROR_SIZE] = {};
    };

    void Run() {
        while (!_stopping.load()) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(_mutex);
                incoming.swap(_queue);
            }
            for (auto& transfer : incoming) {
                Start(std::move(transfer));
            }
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            bool finishedAny = false;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    Finish(message->easy_handle, message->data.result);
                    finishedAny = true;
                }
            }
            // A finished transfer frees a connection for one still waiting; that one only moves on in
            // the next perform, with no socket event to wake the poll.
            if (!finishedAny) {
                curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
            }
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        Transfer& t = *transfer;
        t.easy = curl_easy_init();
        if (t.easy == nullptr) {
            Complete(t, Failure(t, HttpFailureKind::CannotCreate, QStringLiteral("no transfer handle")));
            return;
        }
        Configure(t);
        if (curl_multi_add_handle(_multi, t.easy) != CURLM_OK) {
            Complete(t, Failure(t, HttpFailureKind::CannotCreate, QStringLiteral("transfer not accepted")));
            Release(t);
            return;
        }
        _running.emplace(t.easy, std::move(transfer));
    }

    void Configure(Transfer& t) {
        CURL* easy = t.easy;
        t.url = t.request.url.toEncoded();
        curl_easy_setopt(easy, CURLOPT_URL, t.url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(_options.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Proxies from the environment apply, but never to this machine itself.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_caBundle.isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, _caBundle.constData());
        }
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(_options.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(_options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);

        const HttpMethod method = t.request.method;
        const bool hasBody = t.request.body.has_value();
        const bool sendsBody = hasBody || method == HttpMethod::Post || method == HttpMethod::Put;
        if (sendsBody) {
            t.body = t.request.body.value_or(QByteArray(""));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.constData());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (method != HttpMethod::Get || hasBody) {
            if (method != HttpMethod::Post) {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, MethodName(method).constData());
            }
        }

        const HttpHeaders& headers = t.request.headers;
        for (const HttpHeader& header : headers) {
            // "Name;" is how curl is told to send a header with an empty value.
            const QByteArray line = header.value.isEmpty()
                                        ? header.name.toUtf8() + ';'
                                        : header.name.toUtf8() + ": " + header.value.toUtf8();
            t.headerList = curl_slist_append(t.headerList, line.constData());
        }
        // "Name:" removes a header curl would otherwise add on its own.
        if (!HasHeader(headers, u"Accept")) {
            t.headerList = curl_slist_append(t.headerList, "Accept:");
        }
        if (!HasHeader(headers, u"Expect")) {
            t.headerList = curl_slist_append(t.headerList, "Expect:");
        }
        if (sendsBody && !HasHeader(headers, u"Content-Type")) {
            t.headerList = curl_slist_append(t.headerList, "Content-Type:");
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->response.body.append(data, qsizetype(size * count));
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t length = size * count;
        const QByteArrayView line(data, qsizetype(length));
        if (line.startsWith("HTTP/")) {
            // A new response begins (after a redirect or an interim 1xx): only the last one counts.
            t->response.headers.clear();
            return length;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            t->response.headers.append(
                {Trimmed(data, size_t(colon)), Trimmed(data + colon + 1, length - size_t(colon) - 1)});
        }
        return length;
    }

    void Finish(CURL* easy, CURLcode code) {
        auto it = _running.find(easy);
        if (it == _running.end()) {
            return;
        }
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        _running.erase(it);
        curl_multi_remove_handle(_multi, easy);
        Transfer& t = *transfer;

        if (code != CURLE_OK) {
            const QString detail =
                QStringLiteral("%1 (curl %2)")
                    .arg(QString::fromUtf8(t.error[0] != 0 ? t.error : curl_easy_strerror(code)))
                    .arg(int(code));
            Complete(t, Failure(t, KindFor(code), detail));
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            char* effective = nullptr;
            curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
            t.response.status = int(status);
            t.response.url = effective != nullptr ? QUrl::fromEncoded(QByteArray(effective)) : t.request.url;
            if (auto failure = FailureForStatus(t.response)) {
                Complete(t, HttpResult::Failed(std::move(*failure)));
            } else {
                Complete(t, HttpResult::Success(std::move(t.response)));
            }
        }
        Release(t);
    }

    static HttpResult Failure(const Transfer& t, HttpFailureKind kind, QString message) {
        HttpFailure failure;
        failure.kind = kind;
        failure.url = t.request.url;
        failure.message = std::move(message);
        return HttpResult::Failed(std::move(failure));
    }

    void Complete(Transfer& t, HttpResult result) {
        if (result.failure) {
            // The URL may carry query values; the host and path are enough to follow a failure.
            qCInfo(lcHttp).noquote() << MethodName(t.request.method)
                                     << t.request.url.toDisplayString(QUrl::RemoveQuery |
                                                                      QUrl::RemoveUserInfo)
                                     << "failed:" << result.failure->message;
        }
        _dispatcher->Post(
            [completion = std::move(t.completion), result = std::move(result)]() { completion(result); });
    }

    static void Release(Transfer& t) {
        if (t.easy != nullptr) {
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

    std::shared_ptr<system::Dispatcher> _dispatcher;
    HttpClientOptions _options;
    QByteArray _caBundle;
    CURLM* _multi = nullptr;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::deque<std::unique_ptr<Transfer>> _queue;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> _running;
    std::thread _thread;
};

HttpClient::HttpClient(std::shared_ptr<system::Dispatcher> dispatcher, HttpClientOptions options)
    : _dispatcher(std::move(dispatcher)),
      _worker(std::make_unique<Worker>(_dispatcher, std::move(options))) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, HttpCompletion completion) {
    if (auto failure = ValidateRequest(request)) {
        qCInfo(lcHttp).noquote() << "request refused:" << failure->message;
        _dispatcher->Post([completion = std::move(completion), failure = std::move(*failure)]() {
            completion(HttpResult::Failed(failure));
        });
        return;
    }
    _worker->Enqueue(std::move(request), std::move(completion));
}

}  // namespace rewinda::platform::net
