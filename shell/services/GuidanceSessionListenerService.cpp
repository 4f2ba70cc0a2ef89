/*
 * Ties the guidance timer to two application messages: leaving the player restarts it, and a
 * sign-in by a different viewer stops it. Nothing is heard until Initialize registers the
 * handlers.
 */
#include "shell/services/GuidanceSessionListenerService.h"

#include "data/foundation/Ensure.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/messages/SignInMessages.h"

namespace rewinda::shell {

GuidanceSessionListenerService::GuidanceSessionListenerService(
    std::shared_ptr<IGuidanceSessionTimerService> guidanceSessionTimerService,
    std::shared_ptr<platform::mvvm::Messenger> messenger)
    : _guidanceSessionTimerService(std::move(guidanceSessionTimerService)),
      _messenger(messenger ? std::move(messenger) : platform::mvvm::Messenger::Default()) {
    data::Ensure::NotNull(QStringLiteral("guidanceSessionTimerService"), _guidanceSessionTimerService);
}

GuidanceSessionListenerService::~GuidanceSessionListenerService() {
    // The handlers capture a raw `this`, so they must be gone before the object is. The address
    // has to be the same recipient that Initialize registered with.
    _messenger->Unregister(static_cast<const void*>(this));
}

void GuidanceSessionListenerService::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    const void* recipient = this;
    _messenger->Register<SignedInMessage>(recipient,
                                          [this](const SignedInMessage& m) { OnSignedIn(m.UserUuid()); });
    _messenger->Register<shell::PlayerNavigatedFromMessage>(
        recipient,
        [this](const shell::PlayerNavigatedFromMessage&) { _guidanceSessionTimerService->Start(); });
}

void GuidanceSessionListenerService::OnSignedIn(const QString& userUuid) {
    // Another viewer must not inherit the guidance that the previous one accepted.
    if (!_userUuid.isNull() && _userUuid != userUuid) {
        // Signing in as A, then A again, keeps the session; A, then B, stops it. The first sign-in
        // of a run never stops it.
        _guidanceSessionTimerService->Stop();
    }
    _userUuid = userUuid;
}

}  // namespace rewinda::shell
