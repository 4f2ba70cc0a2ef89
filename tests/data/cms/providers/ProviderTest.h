/*
 * Base for tests that run a provider against the request maker with scripted replies. A test
 * scripts a reply, starts a call and pumps the event loop with Arrives until a callback has filled
 * its optional. The maker, the IoC container and the recorder share one messenger, so
 * Announcements counts what the maker sends.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "../CatalogueTest.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/VelmoraNetworkRequestMaker.h"
#include "platform/mvvm/Messenger.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "support/MessengerRecorder.h"

namespace rewinda::testing {

// The real request maker over a scripted transport, with a messenger of its own whose error
// announcements are recorded.
class ProviderTest : public CatalogueTest {
protected:
    // Code that resolves a messenger from the container gets the recorded one too. A fixture that
    // overrides this must call it first.
    void SetUp() override {
        CatalogueTest::SetUp();
        data::IoC::Register<platform::mvvm::Messenger>(messenger);
        recorder.Record<data::NavigateToErrorMessage>();
    }

    // Answers every request to `url` with `body`.
    void Serve(const QUrl& url, const QByteArray& body) { transport->Script(url, {FakeReply::Ok(body)}); }
    // The body is inserted as it stands, so the caller escapes markup characters in it.
    static QByteArray FeedText(const QByteArray& body) {
        return QByteArrayLiteral(
                   "<feed xmlns=\"http://www.w3.org/2005/Atom\" "
                   "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                   "xmlns:dcterms=\"http://purl.org/dc/terms\" "
                   "xmlns:media=\"http://search.yahoo.com/mrss/\">") +
               body + QByteArrayLiteral("</feed>");
    }

    // Waits for `slot` to be filled by a callback.
    template <typename T>
    static bool Arrives(const std::optional<T>& slot) {
        return PumpUntil([&] { return slot.has_value(); });
    }

    // Looks at the latest request to the address. The result is also null when no request was
    // made, so make sure one was sent before reading null as a missing header.
    QString SentKey(const QUrl& url) const {
        const auto requests = transport->RequestsTo(url);
        return requests.empty() ? QString()
                                : platform::net::FindHeader(requests.back().headers, u"X-Qz-API-Key");
    }

    std::size_t Announcements() const { return recorder.Messages<data::NavigateToErrorMessage>().size(); }

    // Members are initialised in the order declared. The recorder and the maker take this
    // messenger, and the maker takes the transport, so both must stay above their users.
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    MessengerRecorder recorder{messenger};
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    std::shared_ptr<data::VelmoraNetworkRequestMaker> maker =
        std::make_shared<data::VelmoraNetworkRequestMaker>(
            transport, std::make_shared<platform::system::QtDispatcher>(), messenger);
    std::shared_ptr<data::UriEncoder> uriEncoder = std::make_shared<data::UriEncoder>();
};

}  // namespace rewinda::testing
