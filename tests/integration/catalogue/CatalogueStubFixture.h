/*
 * Prepares what the catalogue tests share: settings, service registry, server clock, request maker
 * and URI encoder. SetUp runs the base setup first, then configures the settings, fills the
 * registry, and waits for the clock to read the stub's time before a test may use it. TearDown
 * empties the registry again.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "../requests/RequestStubFixture.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/VelmoraNetworkRequestMaker.h"
#include "platform/system/Clock.h"
#include "shell/services/DateTimeService.h"
#include "shell/services/ServerTimeService.h"
#include "support/EventLoop.h"

namespace rewinda::testing {

// The catalogue client as the application wires it: production settings on the stub's address, the
// real request maker over the real HTTP client, and the server clock read from the stub.
class CatalogueStubFixture : public RequestStubFixture {
protected:
    void SetUp() override {
        RequestStubFixture::SetUp();
        data::VelmoraCmsSettings::ConfigureForEnvironment(data::QzEnvironment::PROD);
        data::VelmoraCmsSettings::SetFaqUrl(Stub().Url(QStringLiteral("/devices/faq/xboxone.xml")));
        data::VelmoraCmsSettings::SetHelpUrl(Stub().Url(QStringLiteral("/web/xbox/help.xml")));
        // The registry is shared beyond this object, so entries from elsewhere are dropped before
        // this test's messenger and clock go in.
        data::IoC::Clear();
        data::IoC::Register<platform::mvvm::Messenger>(messenger);
        auto clock = std::make_shared<shell::DateTimeService>(
            std::make_shared<shell::ServerTimeService>(http, Stub().Url(QStringLiteral("/currentTime.json"))),
            std::make_shared<platform::system::SystemClock>());
        bool updated = false;
        clock->UpdateServerTimeAsync([&] { updated = true; });
        // The time request is asynchronous; a test that started earlier could compute its dates
        // from a clock not yet set.
        ASSERT_TRUE(PumpUntil([&] { return updated; }));
        dateTime = clock;
        data::IoC::Register<data::IDateTimeService>(dateTime);
        // Removes the clock's own request from the stub's log, so tests count only what they send.
        ASSERT_TRUE(Stub().Reset());
    }
    void TearDown() override { data::IoC::Clear(); }

    // Pumps the event loop until a callback has filled the slot; an empty list counts as arrived,
    // a timeout gives false.
    template <typename T>
    static bool Arrives(const std::optional<T>& slot) {
        return PumpUntil([&] { return slot.has_value(); });
    }

    // Null until SetUp has synchronised the clock, so it must not be used in member initialisers.
    std::shared_ptr<data::IDateTimeService> dateTime;
    std::shared_ptr<data::VelmoraNetworkRequestMaker> maker =
        std::make_shared<data::VelmoraNetworkRequestMaker>(http, dispatcher, messenger);
    std::shared_ptr<data::UriEncoder> uriEncoder = std::make_shared<data::UriEncoder>();
};

}  // namespace rewinda::testing
