#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <pthread.h>

#include <QLoggingCategory>

#include <atomic>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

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

// Completions on their way from the worker to the UI thread. The worker adds them as transfers finish and
// flushes once per pass; a flush posts one delivery for everything added since the last one ran, so a
// burst of finished transfers costs one hop, and each result is moved, never copied, to its completion.
class Outbox : public std::enable_shared_from_this<Outbox> {
public:
    void Add(HttpCompletion completion, HttpResult result) {
        _pending.push_back({std::move(completion), std::move(result)});
    }

    void Flush(system::Dispatcher& dispatcher) {
        if (_pending.empty()) {
            return;
        }
        bool deliveryQueued = false;
        {
            std::lock_guard lock(_mutex);
            deliveryQueued = !_ready.empty();
            std::move(_pending.begin(), _pending.end(), std::back_inserter(_ready));
        }
        _pending.clear();
        if (!deliveryQueued) {
            dispatcher.Post([self = shared_from_this()] { self->Deliver(); });
        }
    }

private:
    struct Item {
        HttpCompletion completion;
        HttpResult result;
    };

    // On the UI thread, in the order the transfers finished.
    void Deliver() {
        std::vector<Item> items;
        {
            std::lock_guard lock(_mutex);
            items.swap(_ready);
        }
        for (Item& item : items) {
            item.completion(std::move(item.result));
        }
    }

    std::vector<Item> _pending;  // the worker's own
    std::mutex _mutex;
    std::vector<Item> _ready;  // handed over, waiting for the delivery already posted
};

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
            Release(*transfer);
        }
        _running.clear();
        for (CURL* easy : _spareHandles) {
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(_multi);
    }

    void Enqueue(HttpRequest request, HttpWorkerStep step, HttpCompletion completion) {
        auto transfer =
            std::make_unique<Transfer>(std::move(request), std::move(step), std::move(completion));
        bool wasEmpty = false;
        {
            std::lock_guard lock(_mutex);
            wasEmpty = _queue.empty();
            _queue.push_back(std::move(transfer));
        }
        // The worker takes the whole queue each time it wakes, so one wake-up covers a burst of sends.
        if (wasEmpty) {
            curl_multi_wakeup(_multi);
        }
    }

private:
    struct Transfer {
        Transfer(HttpRequest r, HttpWorkerStep s, HttpCompletion c)
            : request(std::move(r)), step(std::move(s)), completion(std::move(c)) {}
        HttpRequest request;
        HttpWorkerStep step;
        HttpCompletion completion;
        QByteArray url;
        QByteArray body;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        QUrl hopUrl;          // the URL the current hop was sent to
        qint64 received = 0;  // bytes of the current reply, header block included
        qint64 maxReply = 0;
        int redirects = 0;
        int sends = 0;  // times curl was about to send the current hop
        bool tooLarge = false;
        bool resendRefused = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    void Run() {
        pthread_setname_np(pthread_self(), "rewinda-http");  // names it in debuggers and profiles
        std::vector<std::unique_ptr<Transfer>> incoming;
        while (!_stopping.load()) {
            {
                std::lock_guard lock(_mutex);
                incoming.swap(_queue);
            }
            for (auto& transfer : incoming) {
                Start(std::move(transfer));
            }
            incoming.clear();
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
            _outbox->Flush(*_dispatcher);
            // A finished transfer frees a connection for one still waiting; that one only moves on in
            // the next perform, with no socket event to wake the poll.
            if (finishedAny) {
                continue;
            }
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        Transfer& t = *transfer;
        t.easy = AcquireHandle();
        if (t.easy == nullptr) {
            Complete(t, Failure(t, HttpFailureKind::CannotCreate, QStringLiteral("no transfer handle")));
            return;
        }
        Configure(t);
        if (curl_multi_add_handle(_multi, t.easy) != CURLM_OK) {
            Release(t);
            Complete(t, Failure(t, HttpFailureKind::CannotCreate, QStringLiteral("transfer not accepted")));
            return;
        }
        _running.emplace(t.easy, std::move(transfer));
    }

    void Configure(Transfer& t) {
        CURL* easy = t.easy;
        t.hopUrl = t.request.url;
        t.url = t.hopUrl.toEncoded();
        t.maxReply = _options.maxReplyBytes;
        curl_easy_setopt(easy, CURLOPT_URL, t.url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, hop by hop, so that each one can be checked (see Finish).
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxReply));
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Worker::OnAboutToSend);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &t);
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

    // curl sends a request again by itself when a reused connection turns out to be closed before any
    // answer arrived. The server may well have acted on the first send, so the transfer fails instead.
    static int OnAboutToSend(void* user, char*, char*, int, int) {
        auto* t = static_cast<Transfer*>(user);
        if (++t->sends > 1) {
            t->resendRefused = true;
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    // Counts `length` more bytes of the reply; false once it is over the limit, which stops the transfer.
    static bool Accept(Transfer& t, size_t length) {
        t.received += qint64(length);
        if (t.received > t.maxReply) {
            t.tooLarge = true;
            return false;
        }
        return true;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        if (!Accept(*t, size * count)) {
            return 0;
        }
        t->response.body.append(data, qsizetype(size * count));
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t length = size * count;
        if (!Accept(*t, length)) {
            return 0;
        }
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
        Transfer& t = *it->second;
        curl_multi_remove_handle(_multi, easy);  // a redirect adds it again
        std::optional<HttpResult> result;
        if (code != CURLE_OK) {
            result = TransferFailure(t, code);
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            t.response.status = int(status);
            char* location = nullptr;
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
            if (status >= 300 && status < 400 && location != nullptr) {
                if (auto refusal = FollowRedirect(t, QByteArray(location))) {
                    result = Failure(t, HttpFailureKind::Protocol, *refusal);
                } else {
                    return;  // the next hop runs on the same transfer
                }
            } else {
                t.response.url = std::move(t.hopUrl);
                result = ResultOf(std::move(t.response));
            }
        }
        const std::unique_ptr<Transfer> done = std::move(it->second);
        _running.erase(it);
        Release(*done);
        Complete(*done, std::move(*result));
    }

    static HttpResult TransferFailure(const Transfer& t, CURLcode code) {
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure(t, HttpFailureKind::Protocol,
                           QStringLiteral("the reply is larger than %1 bytes").arg(t.maxReply));
        }
        if (t.resendRefused) {
            return Failure(t, HttpFailureKind::ConnectionReset,
                           QStringLiteral("the connection closed before an answer; not sent again"));
        }
        const QString detail =
            QStringLiteral("%1 (curl %2)")
                .arg(QString::fromUtf8(t.error[0] != 0 ? t.error : curl_easy_strerror(code)))
                .arg(int(code));
        return Failure(t, KindFor(code), detail);
    }

    // Sends the transfer on to `location` when that is allowed: only a GET follows, only to the origin it
    // was sent to (so every hop keeps the scheme, host and port the caller checked and chose the headers
    // for), at most maxRedirects times. Returns why not otherwise.
    std::optional<QString> FollowRedirect(Transfer& t, const QByteArray& location) {
        if (t.request.method != HttpMethod::Get) {
            return QStringLiteral("status %1: a %2 does not follow redirects")
                .arg(t.response.status)
                .arg(QString::fromLatin1(MethodName(t.request.method)));
        }
        QUrl target = QUrl::fromEncoded(location);
        if (!IsSameOrigin(target, t.hopUrl)) {
            return QStringLiteral("status %1: a redirect to another origin is not followed")
                .arg(t.response.status);
        }
        if (t.redirects >= _options.maxRedirects) {
            return QStringLiteral("more than %1 redirects").arg(_options.maxRedirects);
        }
        ++t.redirects;
        t.hopUrl = std::move(target);
        t.url = location;
        t.response = HttpResponse();
        t.received = 0;
        t.sends = 0;
        curl_easy_setopt(t.easy, CURLOPT_URL, t.url.constData());
        if (curl_multi_add_handle(_multi, t.easy) != CURLM_OK) {
            return QStringLiteral("the redirected transfer was not accepted");
        }
        return std::nullopt;
    }

    static bool IsSameOrigin(const QUrl& a, const QUrl& b) {
        const auto defaultPort = [](const QUrl& url) { return url.scheme() == u"https" ? 443 : 80; };
        return a.isValid() && a.scheme() == b.scheme() && a.host() == b.host() &&
               a.port(defaultPort(a)) == b.port(defaultPort(b));
    }

    static HttpResult Failure(const Transfer& t, HttpFailureKind kind, QString message) {
        HttpFailure failure;
        failure.kind = kind;
        failure.url = t.request.url;
        failure.message = std::move(message);
        return HttpResult::Failed(std::move(failure));
    }

    // Runs the caller's worker step, then hands the completion to the outbox; it reaches the UI thread
    // with the others finished in the same pass.
    void Complete(Transfer& t, HttpResult result) {
        if (result.failure) {
            // The URL may carry query values; the host and path are enough to follow a failure.
            qCInfo(lcHttp).noquote() << MethodName(t.request.method)
                                     << t.request.url.toDisplayString(QUrl::RemoveQuery |
                                                                      QUrl::RemoveUserInfo)
                                     << "failed:" << result.failure->message;
        }
        if (t.step) {
            try {
                t.step(result);
            } catch (...) {
                // A step must handle its own errors; one that escapes must not stop every other transfer.
                qCWarning(lcHttp) << "a worker step threw; its completion still runs";
            }
        }
        _outbox->Add(std::move(t.completion), std::move(result));
    }

    // Handles are kept for later transfers: a fresh one costs allocations a reset one does not.
    CURL* AcquireHandle() {
        if (_spareHandles.empty()) {
            return curl_easy_init();
        }
        CURL* easy = _spareHandles.back();
        _spareHandles.pop_back();
        curl_easy_reset(easy);
        return easy;
    }

    // Takes the transfer out of the multi handle and frees what belongs to it.
    void Release(Transfer& t) {
        if (t.easy != nullptr) {
            curl_multi_remove_handle(_multi, t.easy);
            if (_spareHandles.size() < kSpareHandles) {
                _spareHandles.push_back(t.easy);
            } else {
                curl_easy_cleanup(t.easy);
            }
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

    static constexpr size_t kSpareHandles = 16;

    std::shared_ptr<system::Dispatcher> _dispatcher;
    HttpClientOptions _options;
    QByteArray _caBundle;
    CURLM* _multi = nullptr;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _queue;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> _running;
    std::vector<CURL*> _spareHandles;
    // Shared with the posted deliveries, which may run after the client is gone.
    std::shared_ptr<Outbox> _outbox = std::make_shared<Outbox>();
    std::thread _thread;
};

HttpClient::HttpClient(std::shared_ptr<system::Dispatcher> dispatcher, HttpClientOptions options)
    : _dispatcher(std::move(dispatcher)),
      _worker(std::make_unique<Worker>(_dispatcher, std::move(options))) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, HttpCompletion completion) {
    SendWithWorkerStep(std::move(request), {}, std::move(completion));
}

void HttpClient::SendWithWorkerStep(HttpRequest request, HttpWorkerStep step, HttpCompletion completion) {
    if (auto failure = ValidateRequest(request)) {
        qCInfo(lcHttp).noquote() << "request refused:" << failure->message;
        _dispatcher->Post([step = std::move(step), completion = std::move(completion),
                           failure = std::move(*failure)]() mutable {
            HttpResult result = HttpResult::Failed(std::move(failure));
            if (step) {
                step(result);
            }
            completion(std::move(result));
        });
        return;
    }
    _worker->Enqueue(std::move(request), std::move(step), std::move(completion));
}

}  // namespace rewinda::platform::net
