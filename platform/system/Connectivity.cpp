/*
 * Translates Qt's network information into connection profiles. The constructor obtains a backend
 * and merges its change signals into networkStatusChanged, which carries no data, so listeners
 * call InternetConnectionProfile for the new state. That method reads the backend's current values
 * on each call and hands them to ProfileFor, whose result depends only on its arguments.
 */
#include "platform/system/Connectivity.h"

#include <QLoggingCategory>

namespace rewinda::platform::system {

namespace {
Q_LOGGING_CATEGORY(lcConnectivity, "rewinda.net")
}

QtConnectivity::QtConnectivity(QObject* parent) : Connectivity(parent) {
    // The backend is one shared instance per process, so it is loaded only if nothing has done so
    // yet.
    if (QNetworkInformation::instance() != nullptr || QNetworkInformation::loadDefaultBackend()) {
        _backend = QNetworkInformation::instance();
    }
    if (_backend == nullptr) {
        qCInfo(lcConnectivity) << "no network information backend; assuming an internet connection";
        return;
    }
    // Taking no parameters lets one lambda serve signals with different arguments.
    const auto changed = [this] { emit networkStatusChanged(); };
    connect(_backend, &QNetworkInformation::reachabilityChanged, this, changed);
    connect(_backend, &QNetworkInformation::isBehindCaptivePortalChanged, this, changed);
    connect(_backend, &QNetworkInformation::transportMediumChanged, this, changed);
    connect(_backend, &QNetworkInformation::isMeteredChanged, this, changed);
}

std::optional<ConnectionProfile> QtConnectivity::InternetConnectionProfile() const {
    if (_backend == nullptr) {
        // A default profile rather than nullopt, because nullopt is what ProfileFor returns for a
        // disconnected device.
        return ConnectionProfile{};
    }
    // Stays empty when the backend cannot tell, which ProfileFor then treats as not metered.
    std::optional<bool> metered;
    if (_backend->supports(QNetworkInformation::Feature::Metered)) {
        metered = _backend->isMetered();
    }
    return ProfileFor(_backend->reachability(), _backend->isBehindCaptivePortal(),
                      _backend->transportMedium(), metered);
}

std::optional<ConnectionProfile> QtConnectivity::ProfileFor(QNetworkInformation::Reachability reachability,
                                                            bool behindCaptivePortal,
                                                            QNetworkInformation::TransportMedium medium,
                                                            std::optional<bool> metered) {
    using Reachability = QNetworkInformation::Reachability;
    using Medium = QNetworkInformation::TransportMedium;
    ConnectionProfile profile;
    switch (reachability) {
        case Reachability::Disconnected:
            return std::nullopt;
        case Reachability::Local:
        case Reachability::Site:
            profile.connectivityLevel = NetworkConnectivityLevel::LocalAccess;
            break;
        case Reachability::Online:
        // Unknown is handled like Online, so a backend that cannot judge reachability does not
        // make the device look offline.
        case Reachability::Unknown:
            profile.connectivityLevel = behindCaptivePortal
                                            ? NetworkConnectivityLevel::ConstrainedInternetAccess
                                            : NetworkConnectivityLevel::InternetAccess;
            break;
    }
    // For example, Online without a portal, on metered WiFi, gives InternetAccess, Variable and
    // Wlan.
    profile.networkCostType =
        metered.value_or(false) ? NetworkCostType::Variable : NetworkCostType::Unrestricted;
    switch (medium) {
        case Medium::WiFi:
            profile.kind = NetworkInterfaceKind::Wlan;
            break;
        case Medium::Cellular:
            profile.kind = NetworkInterfaceKind::Wwan;  // Qt does not tell the data class
            break;
        default:
            // Covers Ethernet as well as media that are unknown or have no kind of their own here.
            profile.kind = NetworkInterfaceKind::Lan;
            break;
    }
    return profile;
}

}  // namespace rewinda::platform::system
