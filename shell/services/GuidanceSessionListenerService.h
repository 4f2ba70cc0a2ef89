/*
 * Declares the listener that drives the guidance timer from messenger events. Construction only
 * stores the collaborators; Initialize subscribes, and the destructor unsubscribes.
 */
#pragma once

#include <QString>

#include <memory>

#include "platform/di/Inject.h"
#include "platform/mvvm/Messenger.h"
#include "shell/services/IGuidanceSessionListenerService.h"
#include "shell/services/IGuidanceSessionTimerService.h"

namespace rewinda::shell {

class GuidanceSessionListenerService final : public IGuidanceSessionListenerService {
public:
    using Inject = platform::di::Deps<IGuidanceSessionTimerService>;
    // Fails with ArgumentNullException "guidanceSessionTimerService".
    explicit GuidanceSessionListenerService(
        std::shared_ptr<IGuidanceSessionTimerService> guidanceSessionTimerService,
        std::shared_ptr<platform::mvvm::Messenger> messenger = {});
    ~GuidanceSessionListenerService() override;
    // Copying is barred because the registered handlers hold this object's address; a copy would
    // have no registrations of its own.
    GuidanceSessionListenerService(const GuidanceSessionListenerService&) = delete;
    GuidanceSessionListenerService& operator=(const GuidanceSessionListenerService&) = delete;

    void Initialize() override;

private:
    void OnSignedIn(const QString& userUuid);

    std::shared_ptr<IGuidanceSessionTimerService> _guidanceSessionTimerService;
    // A null constructor argument is replaced by the default messenger. Kept for the object's
    // lifetime so that the destructor unregisters from the messenger used to register.
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
    // The viewer who signed in last during this run; null before the first sign-in.
    QString _userUuid;
    bool _isInitialized = false;
};

}  // namespace rewinda::shell
