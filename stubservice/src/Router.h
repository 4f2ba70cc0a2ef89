#pragma once

#include "StubState.h"

#include <httplib.h>

#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace rewinda::stub {

// The captures of a route's pattern: [0] is the whole path, [1]... the groups.
using RouteMatch = std::vector<std::string>;
using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&, const RouteMatch&)>;

// Every request passes through here: it is logged, scripted faults are applied (one that replaces the
// answer, a status or a dropped connection, keeps the service from running; the others change its
// answer), and the service is found by method and path (a regular expression matched against the whole
// decoded path). Paths under /_stub/ are administration: neither recorded nor subject to faults.
class Router {
public:
    explicit Router(StubState& state);

    void Get(const std::string& pattern, RouteHandler handler);  // also answers HEAD
    void Post(const std::string& pattern, RouteHandler handler);
    void Put(const std::string& pattern, RouteHandler handler);
    void Delete(const std::string& pattern, RouteHandler handler);

    // Hooks the router into the server for every method.
    void Attach(httplib::Server& server);

private:
    struct Route {
        std::string method;
        std::regex regex;
        RouteHandler handler;
    };

    void Add(std::string method, const std::string& pattern, RouteHandler handler);
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    void Serve(const httplib::Request& request, httplib::Response& response) const;
    static void ApplyBodyFault(const Fault& fault, httplib::Response& response);
    static void DropConnection(const Fault& fault, httplib::Response& response);
    static void LogLine(const httplib::Request& request, const httplib::Response& response,
                        const Fault* fault);

    StubState& _state;
    std::vector<Route> _routes;
};

}  // namespace rewinda::stub
