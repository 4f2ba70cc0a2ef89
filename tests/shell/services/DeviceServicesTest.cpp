/*
 * Checks how shell services turn platform state into answers: network profiles into connection
 * types and charge flags, exceptions into response data, and callbacks into calls on the UI
 * scheduler. The connection tests hand one FakeConnectivity to the services and keep changing it,
 * so each query has to read the current profile rather than one remembered from construction. The
 * extractor and dispatcher tests call their service directly and look at the result or the
 * scheduler's queue.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"

#include "data/foundation/DeviceFamily.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/services/InternetConnectionService.h"
#include "shell/services/WebExceptionDataExtractor.h"
#include "support/FakeConnectivity.h"
#include "support/ManualScheduler.h"

using namespace rewinda;
using namespace rewinda::shell;

namespace {

using platform::system::ConnectionProfile;
using platform::system::NetworkConnectivityLevel;
using platform::system::NetworkCostType;
using platform::system::NetworkInterfaceKind;
using platform::system::WwanDataClass;

// The defaults describe an unrestricted Lan connection, so a case names only the property it
// varies.
ConnectionProfile Profile(NetworkConnectivityLevel level,
                          NetworkCostType cost = NetworkCostType::Unrestricted,
                          NetworkInterfaceKind kind = NetworkInterfaceKind::Lan,
                          WwanDataClass dataClass = WwanDataClass::None) {
    return ConnectionProfile{level, cost, kind, dataClass};
}

}  // namespace

TEST(InternetConnection, ConnectivityLevelsAndCosts) {
    auto profiles = std::make_shared<rewinda::testing::FakeConnectivity>();
    profiles->Disconnect();
    InternetConnectionService desktop(
        profiles, std::make_shared<rewinda::data::DeviceFamily>(QStringLiteral("Windows.Desktop")));
    InternetConnectionService console(
        profiles, std::make_shared<rewinda::data::DeviceFamily>(QStringLiteral("Windows.Xbox")));

    // With no profile at all the service still answers: no Internet, no charge and type Other.
    EXPECT_TRUE(desktop.HasNoInternetConnection());
    EXPECT_FALSE(desktop.IsCurrentNetworkConnectionChargeable());
    EXPECT_EQ(desktop.GetConnectionType(), ConnectionType::Other);

    struct Case {
        NetworkConnectivityLevel level;
        bool noInternet;
    };
    // Local access alone counts as offline, while constrained access already counts as online.
    for (auto [level, noInternet] :
         {Case{NetworkConnectivityLevel::None, true}, Case{NetworkConnectivityLevel::LocalAccess, true},
          Case{NetworkConnectivityLevel::ConstrainedInternetAccess, false},
          Case{NetworkConnectivityLevel::InternetAccess, false}}) {
        profiles->SetProfile(Profile(level));
        EXPECT_EQ(desktop.HasNoInternetConnection(), noInternet) << int(level);
    }
    // Every cost listed except Unrestricted is chargeable, and that includes Unknown.
    for (auto [cost, chargeable] :
         {std::pair{NetworkCostType::Unrestricted, false}, std::pair{NetworkCostType::Unknown, true},
          std::pair{NetworkCostType::Fixed, true}, std::pair{NetworkCostType::Variable, true}}) {
        profiles->SetProfile(Profile(NetworkConnectivityLevel::InternetAccess, cost));
        EXPECT_EQ(desktop.IsCurrentNetworkConnectionChargeable(), chargeable) << int(cost);
        // The family string alone separates the two services: on the same Fixed profile desktop
        // answers true and console false.
        EXPECT_FALSE(console.IsCurrentNetworkConnectionChargeable());
    }
}

TEST(InternetConnection, ConnectionTypes) {
    auto profiles = std::make_shared<rewinda::testing::FakeConnectivity>();
    InternetConnectionService service(
        profiles, std::make_shared<rewinda::data::DeviceFamily>(QStringLiteral("Windows.Desktop")));
    const auto online = NetworkConnectivityLevel::InternetAccess;
    const auto free = NetworkCostType::Unrestricted;
    profiles->SetProfile(Profile(online, free, NetworkInterfaceKind::Lan));
    EXPECT_EQ(service.GetConnectionType(), ConnectionType::Lan);
    profiles->SetProfile(Profile(online, free, NetworkInterfaceKind::Wlan));
    EXPECT_EQ(service.GetConnectionType(), ConnectionType::Wifi);

    // A data class is matched as a whole value. Umts and Hsdpa joined into one value give Other,
    // so a profile carrying several flags is not resolved to one of them.
    for (auto [dataClass, type] :
         {std::pair{WwanDataClass::Edge, ConnectionType::Edge},
          std::pair{WwanDataClass::Hsupa, ConnectionType::G3},
          std::pair{WwanDataClass::CdmaUmb, ConnectionType::G3},
          std::pair{WwanDataClass::LteAdvanced, ConnectionType::G4},
          std::pair{WwanDataClass::Gprs, ConnectionType::Other},
          std::pair{WwanDataClass::None, ConnectionType::Other},
          std::pair{WwanDataClass(unsigned(WwanDataClass::Umts) | unsigned(WwanDataClass::Hsdpa)),
                    ConnectionType::Other}}) {
        profiles->SetProfile(
            Profile(online, NetworkCostType::Variable, NetworkInterfaceKind::Wwan, dataClass));
        EXPECT_EQ(service.GetConnectionType(), type) << unsigned(dataClass);
    }
}

TEST(WebExceptionData, OnlyWebFailuresWithAReplyCarryAStatus) {
    WebExceptionDataExtractor extractor;
    rewinda::data::WebException forbidden(QStringLiteral("forbidden"),
                                          rewinda::data::WebExceptionStatus::ProtocolError);
    forbidden.SetStatusCode(403).SetStatusDescription(QStringLiteral("Forbidden"));
    const auto result = extractor.Extract(forbidden.Clone());
    // Stops the test on an empty result, because the next lines dereference it.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ResponseStatusCode, 403);
    EXPECT_EQ(result->ResponseStatusDescription, QStringLiteral("Forbidden"));

    // A web failure without a reply, a failure of another kind and a null error each give an empty
    // result instead of a zero status.
    EXPECT_FALSE(extractor.Extract(rewinda::data::MakeError<rewinda::data::WebException>(
        QStringLiteral("late"), rewinda::data::WebExceptionStatus::Timeout)));
    EXPECT_FALSE(extractor.Extract(rewinda::data::MakeError<rewinda::data::InvalidOperationException>()));
    EXPECT_FALSE(extractor.Extract(nullptr));
}

TEST(DispatcherHelper, RunsAtOnceOnTheUiThreadAndIgnoresNothing) {
    auto ui = std::make_shared<rewinda::testing::ManualScheduler>();
    DispatcherHelperService helper(ui);
    int runs = 0;
    // The count is 1 although nothing pumps the scheduler, so the callback ran inside the call and
    // was not posted.
    helper.CheckBeginInvokeOnUI([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // An empty callback is accepted without a throw, and neither call leaves a post behind.
    helper.CheckBeginInvokeOnUI({});
    EXPECT_EQ(ui->PendingPosts(), 0u);
}
