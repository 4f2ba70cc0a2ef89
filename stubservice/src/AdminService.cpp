/*
 * Registers the control routes under /_stub, through which a client inspects and steers the stub
 * while it runs: health, recorded requests, injected faults, reset, clock and fixture set. Each
 * handler reads its input, checks it, then calls the shared StubState and answers in JSON; bad
 * input gets a 400 and leaves the state unchanged. The handlers hold the state by reference, so it
 * must outlive the router.
 */
#include "Responses.h"
#include "ServiceRegistry.h"

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// The offset is kept in milliseconds and reported in seconds, so 1500 becomes 1.5.
QJsonObject ClockJson(const StubState& state) {
    return {{u"offsetSeconds"_s, double(state.ClockOffset().count()) / 1000.0},
            {u"serverTime"_s, state.ServerNow().toString(Qt::ISODateWithMs)}};
}

}  // namespace

REWINDA_STUB_SERVICE(Admin) {
    StubState& state = context.state;
    Router& router = context.router;
    // Copied, because the health handler runs long after this function has returned.
    const QString baseUrl = context.baseUrl;

    router.Get("/_stub/health",
               [baseUrl](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                   SendJson(response, QJsonObject{{u"status"_s, u"ok"_s}, {u"baseUrl"_s, baseUrl}});
               });

    router.Get("/_stub/requests",
               [&state](const httplib::Request& request, httplib::Response& response, const RouteMatch&) {
                   const std::string pattern = request.get_param_value("path");
                   // The pattern comes from the client and is compiled as a regular expression
                   // during the call, so a malformed one such as "(" surfaces as an exception and
                   // is turned into a 400.
                   try {
                       SendJson(response, QJsonObject{{u"requests"_s, state.Requests().ToJson(pattern)}});
                   } catch (const std::regex_error&) {
                       SendError(response, 400, u"\"path\" is not a valid regular expression"_s);
                   }
               });

    router.Get("/_stub/faults",
               [&state](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                   SendJson(response, QJsonObject{{u"faults"_s, state.Faults().ToJson()}});
               });
    router.Post("/_stub/faults",
                [&state](const httplib::Request& request, httplib::Response& response, const RouteMatch&) {
                    const std::optional<QJsonObject> body = JsonBody(request);
                    // This text stands when the body is absent or is not a JSON object; for an
                    // object that is no valid fault, Fault::FromJson gets the string to fill in
                    // its own reason.
                    QString error = u"the body must be a JSON object"_s;
                    const std::optional<Fault> fault = body ? Fault::FromJson(*body, &error) : std::nullopt;
                    if (!fault) {
                        SendError(response, 400, error);
                        return;
                    }
                    // The returned id identifies the new fault, and 201 marks it as created.
                    SendJson(response, QJsonObject{{u"id"_s, state.Faults().Add(*fault)}}, 201);
                });
    // Removes the whole set at once; there is no route here for deleting a single fault.
    router.Delete("/_stub/faults",
                  [&state](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                      state.Faults().Clear();
                      SendJson(response, QJsonObject{{u"faults"_s, QJsonArray()}});
                  });

    router.Post("/_stub/reset",
                [&state](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                    state.Reset();
                    SendJson(response, QJsonObject{{u"status"_s, u"reset"_s}});
                });

    router.Get("/_stub/clock", [&state](const httplib::Request&, httplib::Response& response,
                                        const RouteMatch&) { SendJson(response, ClockJson(state)); });
    // Replies with the clock as it stands after the change, so the client needs no second request.
    router.Post("/_stub/clock",
                [&state](const httplib::Request& request, httplib::Response& response, const RouteMatch&) {
                    const std::optional<QJsonObject> body = JsonBody(request);
                    // Only a JSON number passes: a missing value or the string "90" is refused,
                    // rather than being read as zero and silently resetting the offset.
                    if (!body || !body->value(u"offsetSeconds"_s).isDouble()) {
                        SendError(response, 400, u"the body must be {\"offsetSeconds\": number}"_s);
                        return;
                    }
                    // Fractions of a second survive down to the millisecond and the rest is cut
                    // off: 1.2345 becomes 1234 ms. Negative values set the clock back.
                    state.SetClockOffset(
                        std::chrono::milliseconds(qint64(body->value(u"offsetSeconds"_s).toDouble() * 1000)));
                    SendJson(response, ClockJson(state));
                });

    router.Get("/_stub/fixture-set", [&state](const httplib::Request&, httplib::Response& response,
                                              const RouteMatch&) {
        SendJson(response, QJsonObject{{u"name"_s, state.FixtureSet()},
                                       {u"available"_s, QJsonArray::fromStringList(state.FixtureSets())}});
    });
    router.Post("/_stub/fixture-set",
                [&state](const httplib::Request& request, httplib::Response& response, const RouteMatch&) {
                    const std::optional<QJsonObject> body = JsonBody(request);
                    // A missing body and a name that is not a string both end as an empty name,
                    // which goes through the same check as any other.
                    const QString name = body ? body->value(u"name"_s).toString() : QString();
                    // Tested before switching, so an unknown name keeps the current fixture set
                    // active.
                    if (!state.FixtureSets().contains(name)) {
                        SendError(response, 400, u"unknown fixture set \""_s + name + u'"');
                        return;
                    }
                    state.SetFixtureSet(name);
                    SendJson(response, QJsonObject{{u"name"_s, name}});
                });
}

}  // namespace rewinda::stub
