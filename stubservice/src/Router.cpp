#include "Router.h"

#include "Responses.h"

#include <cstdio>
#include <memory>
#include <thread>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

bool IsAdministration(const std::string& path) {
    return path.rfind("/_stub/", 0) == 0;
}

std::mutex& OutputMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

Router::Router(StubState& state) : _state(state) {}

void Router::Get(const std::string& pattern, RouteHandler handler) {
    Add("GET", pattern, std::move(handler));
}
void Router::Post(const std::string& pattern, RouteHandler handler) {
    Add("POST", pattern, std::move(handler));
}
void Router::Put(const std::string& pattern, RouteHandler handler) {
    Add("PUT", pattern, std::move(handler));
}
void Router::Delete(const std::string& pattern, RouteHandler handler) {
    Add("DELETE", pattern, std::move(handler));
}

void Router::Add(std::string method, const std::string& pattern, RouteHandler handler) {
    _routes.push_back({std::move(method), std::regex(pattern), std::move(handler)});
}

void Router::Attach(httplib::Server& server) {
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    server.Get(".*", dispatch);
    server.Post(".*", dispatch);
    server.Put(".*", dispatch);
    server.Delete(".*", dispatch);
    server.Patch(".*", dispatch);
    server.Options(".*", dispatch);
}

void Router::Dispatch(const httplib::Request& request, httplib::Response& response) {
    if (IsAdministration(request.path)) {
        Serve(request, response);
        LogLine(request, response, nullptr);
        return;
    }
    const std::int64_t sequence = _state.Requests().Record(request);
    const std::optional<Fault> fault = _state.Faults().Take(request.method, request.path);
    if (fault && fault->delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    }
    // A fault that replaces the answer stands for the service being unreachable, so the service must
    // not run: a collector would otherwise keep a hit, or a list a change, that the client saw fail.
    if (fault && fault->dropConnection) {
        DropConnection(*fault, response);
    } else if (fault && fault->status != 0) {
        response.status = fault->status;
        const std::string contentType = fault->contentType.empty() ? "text/plain" : fault->contentType;
        response.set_content(fault->body.value_or(std::string()), contentType.c_str());
    } else {
        Serve(request, response);
        if (fault) {
            ApplyBodyFault(*fault, response);
        }
    }
    if (response.status == -1) {
        // Left unset by services whose answer the server completes (byte ranges).
        response.status = request.ranges.empty() ? 200 : 206;
    }
    _state.Requests().Complete(sequence, response.status);
    LogLine(request, response, fault ? &*fault : nullptr);
}

void Router::Serve(const httplib::Request& request, httplib::Response& response) const {
    const std::string method = request.method == "HEAD" ? std::string("GET") : request.method;
    bool pathKnown = false;
    for (const Route& route : _routes) {
        std::smatch match;
        if (!std::regex_match(request.path, match, route.regex)) {
            continue;
        }
        pathKnown = true;
        if (route.method != method) {
            continue;
        }
        RouteMatch captures;
        for (const auto& group : match) {
            captures.push_back(group.str());
        }
        try {
            route.handler(request, response, captures);
        } catch (const std::exception& error) {
            SendError(response, 500, u"the stub failed: "_s + QString::fromUtf8(error.what()));
        }
        return;
    }
    if (pathKnown) {
        SendError(response, 405, u"method not allowed"_s);
    } else {
        SendError(response, 404, u"no such resource: "_s + FromStd(request.path));
    }
}

void Router::ApplyBodyFault(const Fault& fault, httplib::Response& response) {
    if (fault.body) {
        response.body = *fault.body;
        if (!fault.contentType.empty()) {
            response.set_header("Content-Type", fault.contentType);
        }
    }
    if (fault.malformed) {
        // Half a document followed by text that neither XML nor JSON accepts.
        response.body = response.body.substr(0, response.body.size() / 2) + "<<{\"malformed";
    }
    if (fault.truncateBytes >= 0 && size_t(fault.truncateBytes) < response.body.size()) {
        response.body.resize(size_t(fault.truncateBytes));
    }
}

void Router::DropConnection(const Fault& fault, httplib::Response& response) {
    auto body = std::make_shared<const std::string>(fault.body.value_or(std::string(1024, '.')));
    const size_t sent =
        fault.truncateBytes >= 0 ? std::min(size_t(fault.truncateBytes), body->size()) : body->size() / 2;
    if (fault.status != 0) {
        response.status = fault.status;
    }
    const std::string contentType =
        fault.contentType.empty() ? "application/octet-stream" : fault.contentType;
    response.set_content_provider(body->size(), contentType.c_str(),
                                  [body, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                                      if (offset >= sent) {
                                          return false;
                                      }
                                      sink.write(body->data() + offset, std::min(length, sent - offset));
                                      return true;
                                  });
}

void Router::LogLine(const httplib::Request& request, const httplib::Response& response, const Fault* fault) {
    std::lock_guard lock(OutputMutex());
    std::fprintf(stdout, "%s %s -> %d%s\n", request.method.c_str(), request.target.c_str(), response.status,
                 fault ? " (fault)" : "");
    std::fflush(stdout);
}

}  // namespace rewinda::stub
