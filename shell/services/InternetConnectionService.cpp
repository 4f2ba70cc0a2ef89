/*
 * Answers whether the device is online, whether its connection may cost money, and what type it
 * is. Each query reads the current connection profile anew and keeps nothing, so two calls in a
 * row can disagree when the network changes between them. For mobile broadband, the type comes
 * from mapping the data class to a generation.
 */
#include "shell/services/InternetConnectionService.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

using platform::system::NetworkConnectivityLevel;
using platform::system::NetworkCostType;
using platform::system::NetworkInterfaceKind;
using platform::system::WwanDataClass;

InternetConnectionService::InternetConnectionService(
    std::shared_ptr<platform::system::Connectivity> connectivity,
    std::shared_ptr<data::IDeviceFamily> deviceFamily)
    : _connectivity(std::move(connectivity)), _deviceFamily(std::move(deviceFamily)) {
    data::Ensure::NotNull(QStringLiteral("connectivity"), _connectivity);
    data::Ensure::NotNull(QStringLiteral("deviceFamily"), _deviceFamily);
}

bool InternetConnectionService::HasNoInternetConnection() const {
    const auto profile = _connectivity->InternetConnectionProfile();
    // No profile means nothing is connected, so there is no level to look at.
    if (!profile) {
        return true;
    }
    // Constrained access still counts as a connection; a profile at any other level is treated as
    // offline.
    return profile->connectivityLevel != NetworkConnectivityLevel::InternetAccess &&
           profile->connectivityLevel != NetworkConnectivityLevel::ConstrainedInternetAccess;
}

bool InternetConnectionService::IsCurrentNetworkConnectionChargeable() const {
    // On Xbox the answer is no, whatever cost the profile reports.
    if (_deviceFamily->IsXbox()) {
        return false;
    }
    const auto profile = _connectivity->InternetConnectionProfile();
    // Without a profile nothing is chargeable; otherwise every cost type except Unrestricted is.
    return profile && profile->networkCostType != NetworkCostType::Unrestricted;
}

ConnectionType InternetConnectionService::GetConnectionType() const {
    const auto profile = _connectivity->InternetConnectionProfile();
    if (!profile) {
        return ConnectionType::Other;
    }
    switch (profile->kind) {
        case NetworkInterfaceKind::Wwan:
            return FromDataClass(profile->dataClass);
        case NetworkInterfaceKind::Wlan:
            return ConnectionType::Wifi;
        case NetworkInterfaceKind::Lan:
            break;
    }
    // Reached for Lan and for a kind outside the three cases.
    return ConnectionType::Lan;
}

ConnectionType InternetConnectionService::FromDataClass(WwanDataClass dataClass) {
    switch (dataClass) {
        case WwanDataClass::Edge:
            return ConnectionType::Edge;
        case WwanDataClass::Umts:
        case WwanDataClass::Hsdpa:
        case WwanDataClass::Hsupa:
        case WwanDataClass::Cdma1xRtt:
        case WwanDataClass::Cdma1xEvdo:
        case WwanDataClass::Cdma1xEvdoRevA:
        case WwanDataClass::Cdma1xEvdv:
        case WwanDataClass::Cdma3xRtt:
        case WwanDataClass::Cdma1xEvdoRevB:
        case WwanDataClass::CdmaUmb:
            return ConnectionType::G3;
        case WwanDataClass::LteAdvanced:
            return ConnectionType::G4;
        // Data classes not listed above end here.
        default:
            return ConnectionType::Other;
    }
}

}  // namespace rewinda::shell
