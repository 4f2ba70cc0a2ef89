/*
 * Checks how Qt's network reports become a connection profile, and how changes are announced. The
 * mapping is a static function of four inputs, so a table can cover it without any real network.
 * The test of a live object runs only where no backend is loaded, and the last one checks the fake
 * that stands in for the real class.
 */
#include <gtest/gtest.h>

#include "platform/system/Connectivity.h"
#include "support/FakeConnectivity.h"

namespace rewinda::platform::system {
namespace {

using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

TEST(ConnectivityTest, MapsWhatQtReportsToAConnectionProfile) {
    struct Case {
        const char* name;
        Reachability reachability;
        bool captive;
        Medium medium;
        // No value means the backend cannot tell whether the connection is metered, which the last
        // case maps to Unrestricted.
        std::optional<bool> metered;
        // No value means there is no connection at all, as opposed to a profile with limited
        // access.
        std::optional<ConnectionProfile> expected;
    };
    using Level = NetworkConnectivityLevel;
    using Kind = NetworkInterfaceKind;
    // Disconnected gives no profile even though a medium is reported. A captive portal lowers
    // Online to ConstrainedInternetAccess. Unknown reachability counts as InternetAccess, and an
    // unknown medium as Lan, so a silent backend does not make the application look offline.
    const std::vector<Case> cases = {
        {"offline", Reachability::Disconnected, false, Medium::WiFi, false, std::nullopt},
        {"wired online", Reachability::Online, false, Medium::Ethernet, false,
         ConnectionProfile{Level::InternetAccess, NetworkCostType::Unrestricted, Kind::Lan}},
        {"local network only", Reachability::Local, false, Medium::Ethernet, false,
         ConnectionProfile{Level::LocalAccess, NetworkCostType::Unrestricted, Kind::Lan}},
        {"site network only", Reachability::Site, false, Medium::WiFi, false,
         ConnectionProfile{Level::LocalAccess, NetworkCostType::Unrestricted, Kind::Wlan}},
        {"captive portal", Reachability::Online, true, Medium::WiFi, false,
         ConnectionProfile{Level::ConstrainedInternetAccess, NetworkCostType::Unrestricted, Kind::Wlan}},
        {"metered cellular", Reachability::Online, false, Medium::Cellular, true,
         ConnectionProfile{Level::InternetAccess, NetworkCostType::Variable, Kind::Wwan}},
        {"backend cannot tell", Reachability::Unknown, false, Medium::Unknown, std::nullopt,
         ConnectionProfile{Level::InternetAccess, NetworkCostType::Unrestricted, Kind::Lan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QtConnectivity::ProfileFor(c.reachability, c.captive, c.medium, c.metered), c.expected);
    }
}

TEST(ConnectivityTest, WithoutABackendTheDeviceCountsAsOnline) {
    QtConnectivity connectivity;
    // A loaded backend reports the real state of the machine, which the test cannot predict.
    if (connectivity.HasBackend()) {
        GTEST_SKIP() << "a network information backend is loaded here";
    }
    EXPECT_EQ(connectivity.InternetConnectionProfile(), ConnectionProfile{});
}

TEST(ConnectivityTest, FakeAnnouncesChanges) {
    testing::FakeConnectivity fake;
    int changes = 0;
    QObject::connect(&fake, &Connectivity::networkStatusChanged, [&] { ++changes; });
    fake.Disconnect();
    EXPECT_FALSE(fake.InternetConnectionProfile().has_value());
    fake.SetProfile(ConnectionProfile{NetworkConnectivityLevel::InternetAccess, NetworkCostType::Fixed,
                                      NetworkInterfaceKind::Wwan, WwanDataClass::Hsupa});
    EXPECT_EQ(fake.InternetConnectionProfile()->dataClass, WwanDataClass::Hsupa);
    // Disconnect and SetProfile must each emit the signal exactly once, and before they return,
    // since no event loop runs here.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace rewinda::platform::system
