#pragma once

#include <QStringView>
#include <QUrl>

#include <memory>

#include "platform/net/HttpTransport.h"
#include "shell/services/IServerTimeService.h"

namespace rewinda::shell {

// Reads the service's clock from its "currentTime.json" endpoint.
class ServerTimeService final : public IServerTimeService {
public:
    ServerTimeService(std::shared_ptr<platform::net::HttpTransport> transport, QUrl endpoint);

    void TryGetServerTimeAsync(Completion completion) override;

    // The "CurrentTime" member of a reply, as UTC: day before month, a zone or offset converts to UTC,
    // none means UTC already. Nothing for anything else.
    static std::optional<data::DateTime> ParseReply(const QByteArray& body);
    static std::optional<data::DateTime> ParseCurrentTime(QStringView text);

    const QUrl& Endpoint() const { return _endpoint; }

private:
    std::shared_ptr<platform::net::HttpTransport> _transport;
    QUrl _endpoint;
};

}  // namespace rewinda::shell
