#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "analytics/ContextData.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/MessageCache.h"
#include "data/foundation/Exception.h"
// ISignInService.h uses ErrorCallback without including it.
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ISignInService.h"
#include "platform/mvvm/Messenger.h"
#include "platform/system/Clock.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/IDeviceInfo.h"

namespace rewinda::analytics {

// Where the tracking services listen and what time it is; tests replace both.
struct TrackingEnvironment {
    std::shared_ptr<platform::mvvm::Messenger> messenger;  // the application-wide one when empty
    std::shared_ptr<const platform::system::Clock> clock;  // the device clock when empty
};

// What every tracking service shares: the platform value, the analytics wrapper its reports go to,
// the guarded subscription of its handlers with its own duplicate filter, and the global context data
// of every report. A service stops
// listening when it is destroyed.
class BaseTrackingService {
public:
    virtual ~BaseTrackingService();
    BaseTrackingService(const BaseTrackingService&) = delete;
    BaseTrackingService& operator=(const BaseTrackingService&) = delete;

    // "xbox_one" on the games console, otherwise "windows10".
    const QString& Platform() const { return _platform; }
    bool IsXbox() const;

    // Fills the device, version, visitor and sign-in values of `record`.
    void AddGlobalData(ContextData& record) const;

protected:
    BaseTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                        std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                        std::shared_ptr<data::ISignInService> signInService,
                        std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                        TrackingEnvironment environment);

    // Subscribes `handler` to messages of exactly T, with this service as the recipient.
    template <typename T>
    void Register(std::function<void(const T&)> handler) {
        auto kept = std::make_shared<std::function<void(const T&)>>(std::move(handler));
        _registrations.push_back(kept);
        _messenger->Register<T>(static_cast<const void*>(this),
                                [kept](const T& message) { (*kept)(message); });
    }

    // Subscribes a member handler through TryCatchWrapper.
    template <typename T, typename Service>
    void Subscribe(void (Service::*handler)(const T&), bool useDuplicateFilter) {
        auto* self = static_cast<Service*>(this);
        Register<T>([this, self, handler, useDuplicateFilter](const T& message) {
            TryCatchWrapper<T>(
                message, [self, handler](const T& m) { (self->*handler)(m); }, useDuplicateFilter);
        });
    }

    // Runs one handler for one message; a duplicate (when filtering) or any failure produces no report.
    template <typename T>
    void TryCatchWrapper(const T& message, const std::function<void(const T&)>& handler,
                         bool useDuplicateFilter) noexcept {
        try {
            if (useDuplicateFilter && messageCache.IsDuplicate(message)) {
                return;
            }
            handler(message);
        } catch (...) {
            // Analytics never fails its caller: this message simply goes unreported.
        }
    }

    const std::shared_ptr<platform::mvvm::Messenger>& TrackingMessenger() const { return _messenger; }
    const std::shared_ptr<const platform::system::Clock>& TrackingClock() const { return _clock; }

    // The service, or an InvalidOperationException that drops the report being made.
    template <typename T>
    static T& Require(const std::shared_ptr<T>& service, const char* name) {
        if (!service) {
            throw data::InvalidOperationException(
                QStringLiteral("%1 is not available").arg(QLatin1String(name)));
        }
        return *service;
    }

    // The wrapper never throws, so handlers that only forward to it need no guard; without one given,
    // a wrapper without a component stands in and nothing is reported.
    const std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService;

private:
    QString _platform;
    std::vector<std::shared_ptr<const void>> _registrations;
    std::shared_ptr<shell::IDeviceInfo> deviceInfo;
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService;
    std::shared_ptr<data::ISignInService> signInService;
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
    std::shared_ptr<const platform::system::Clock> _clock;
    MessageCache messageCache;
};

}  // namespace rewinda::analytics
