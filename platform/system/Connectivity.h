#pragma once

#include <QNetworkInformation>
#include <QObject>

#include <cstdint>
#include <optional>

namespace rewinda::platform::system {

enum class NetworkConnectivityLevel { None, LocalAccess, ConstrainedInternetAccess, InternetAccess };

enum class NetworkCostType { Unknown, Unrestricted, Fixed, Variable };

enum class NetworkInterfaceKind { Lan, Wlan, Wwan };

// Cellular data classes, as flags (a profile may report several).
enum class WwanDataClass : std::uint32_t {
    None = 0,
    Gprs = 0x1,
    Edge = 0x2,
    Umts = 0x4,
    Hsdpa = 0x8,
    Hsupa = 0x10,
    LteAdvanced = 0x20,
    Cdma1xRtt = 0x10000,
    Cdma1xEvdo = 0x20000,
    Cdma1xEvdoRevA = 0x40000,
    Cdma1xEvdv = 0x80000,
    Cdma3xRtt = 0x100000,
    Cdma1xEvdoRevB = 0x200000,
    CdmaUmb = 0x400000,
    Custom = 0x80000000,
};

// The connection the device currently reaches the internet through.
struct ConnectionProfile {
    NetworkConnectivityLevel connectivityLevel = NetworkConnectivityLevel::InternetAccess;
    NetworkCostType networkCostType = NetworkCostType::Unrestricted;
    NetworkInterfaceKind kind = NetworkInterfaceKind::Lan;
    WwanDataClass dataClass = WwanDataClass::None;  // only meaningful for Wwan

    bool operator==(const ConnectionProfile&) const = default;
};

// The network as the device sees it. UI thread only.
class Connectivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Nothing when the device has no connection at all.
    virtual std::optional<ConnectionProfile> InternetConnectionProfile() const = 0;

signals:
    void networkStatusChanged();
};

// Connectivity from QNetworkInformation. Where no backend loads (no network manager reachable, as in
// containers) or a backend cannot tell, the device is taken to be online over an unmetered LAN: failed
// requests still report themselves, whereas a wrong "offline" would block the application for nothing.
class QtConnectivity final : public Connectivity {
    Q_OBJECT
public:
    explicit QtConnectivity(QObject* parent = nullptr);

    std::optional<ConnectionProfile> InternetConnectionProfile() const override;
    bool HasBackend() const { return _backend != nullptr; }

    // The mapping from what Qt reports; `metered` is empty when the backend cannot tell.
    static std::optional<ConnectionProfile> ProfileFor(QNetworkInformation::Reachability reachability,
                                                       bool behindCaptivePortal,
                                                       QNetworkInformation::TransportMedium medium,
                                                       std::optional<bool> metered);

private:
    QNetworkInformation* _backend = nullptr;
};

}  // namespace rewinda::platform::system
