/*
 * Answers questions about the current network: whether a connection is absent, whether its use is
 * charged, and which numbered kind it is.
 */
#pragma once

#include <QtGlobal>

namespace rewinda::shell {

enum class ConnectionType : qint32 { Wifi = 0, Lan = 1, Edge = 2, G3 = 3, G4 = 4, Other = 5 };

class IInternetConnectionService {
public:
    virtual ~IInternetConnectionService() = default;
    virtual bool HasNoInternetConnection() const = 0;
    virtual bool IsCurrentNetworkConnectionChargeable() const = 0;
    virtual ConnectionType GetConnectionType() const = 0;
};

}  // namespace rewinda::shell
