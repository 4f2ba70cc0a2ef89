#include "Responses.h"
#include "ServiceRegistry.h"

namespace rewinda::stub {

using namespace Qt::StringLiterals;

// The server clock: day-first UTC time without a zone designator, the stub's offset applied.
REWINDA_STUB_SERVICE(ServerTime) {
    StubState& state = context.state;
    context.router.Get(R"(/currentTime\.json)",
                       [&state](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                           const QString now = state.ServerNow().toString(u"dd/MM/yyyy HH:mm:ss"_s);
                           response.set_header("Cache-Control", "no-store");
                           SendJson(response, QJsonObject{{u"CurrentTime"_s, now}});
                       });
}

}  // namespace rewinda::stub
