#include "Responses.h"
#include "ServiceRegistry.h"

namespace rewinda::stub {

using namespace Qt::StringLiterals;

// A neutral endpoint for client tests: answers every method under /echo/ with a description of the
// request, as XML when the path ends in ".xml" and as a JSON object otherwise. What the client sent in
// full (headers, target) is in the request log; faults change the status or body as usual.
REWINDA_STUB_SERVICE(Echo) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response, const RouteMatch&) {
        const QString method = FromStd(request.method);
        const QString path = FromStd(request.path);
        if (path.endsWith(u".xml"_s)) {
            const QString xml =
                u"<echo method=\"%1\" path=\"%2\"/>"_s.arg(method.toHtmlEscaped(), path.toHtmlEscaped());
            SendBytes(response, xml.toUtf8(), "application/xml");
            return;
        }
        SendJson(response,
                 QJsonObject{{u"method"_s, method}, {u"path"_s, path}, {u"body"_s, FromStd(request.body)}});
    };
    context.router.Get(R"(/echo/.*)", echo);
    context.router.Post(R"(/echo/.*)", echo);
    context.router.Put(R"(/echo/.*)", echo);
    context.router.Delete(R"(/echo/.*)", echo);
}

}  // namespace rewinda::stub
