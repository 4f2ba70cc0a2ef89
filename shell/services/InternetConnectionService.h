/*
 * Connectivity queries built on the platform's connection profile, with the device family deciding
 * the special case for Xbox. The container builds it from the two dependencies named in Inject,
 * whose order matches the constructor parameters.
 */
#pragma once

#include <memory>

#include "data/foundation/IDeviceFamily.h"
#include "platform/di/Inject.h"
#include "platform/system/Connectivity.h"
#include "shell/services/IInternetConnectionService.h"

namespace rewinda::shell {

class InternetConnectionService final : public IInternetConnectionService {
public:
    using Inject = platform::di::Deps<platform::system::Connectivity, data::IDeviceFamily>;
    InternetConnectionService(std::shared_ptr<platform::system::Connectivity> connectivity,
                              std::shared_ptr<data::IDeviceFamily> deviceFamily);

    bool HasNoInternetConnection() const override;
    bool IsCurrentNetworkConnectionChargeable() const override;
    // With no profile at all: Other.
    ConnectionType GetConnectionType() const override;

    // Static and free of state, so the mapping can be used without a connection profile.
    static ConnectionType FromDataClass(platform::system::WwanDataClass dataClass);

private:
    std::shared_ptr<platform::system::Connectivity> _connectivity;
    std::shared_ptr<data::IDeviceFamily> _deviceFamily;
};

}  // namespace rewinda::shell
