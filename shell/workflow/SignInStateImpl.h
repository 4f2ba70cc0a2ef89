#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "data/cms/AssetInformation.h"
#include "data/foundation/models/EpisodeModel.h"
#include "platform/mvvm/Messenger.h"
#include "platform/xaml/Frame.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/PendingResult.h"

namespace rewinda::shell {

// The sign-in gate: on the games console an episode whose asset information asks for a signed-in viewer
// opens the sign-in dialog and waits until it is closed. Only the messenger and navigation connect it to
// the dialog.
class SignInStateImpl : public std::enable_shared_from_this<SignInStateImpl> {
public:
    // Fails with ArgumentNullException "signInService", then "navigationFrame".
    SignInStateImpl(std::shared_ptr<IUserSignIn> signInService, platform::xaml::Frame* navigationFrame);
    ~SignInStateImpl();
    SignInStateImpl(const SignInStateImpl&) = delete;
    SignInStateImpl& operator=(const SignInStateImpl&) = delete;

    // True: go on. False: the asset information could not be read, or the viewer did not sign in.
    PendingResult<bool> SignInIfRequired(const std::shared_ptr<data::EpisodeModel>& episode);
    // Stops listening and cancels a pending answer.
    void Dispose();

private:
    using Asset = std::shared_ptr<data::AssetInformation>;

    static PendingResult<Asset> GetAssetInformation(const std::shared_ptr<data::EpisodeModel>& episode);
    void OnAssetInformation(const PendingResult<Asset>& asset,
                            const std::shared_ptr<data::EpisodeModel>& episode);
    void BeginSignIn(const std::shared_ptr<data::EpisodeModel>& episode, const Asset& assetInformation);
    void SignInDialogCompleteEventCallback(const std::shared_ptr<data::EpisodeModel>& episode,
                                           const Asset& assetInformation);
    void UnregisterSignInMessageHandlers();
    void Complete(bool value);

    bool _mandatorySignin;
    std::shared_ptr<IUserSignIn> _signInService;
    QPointer<platform::xaml::Frame> _frame;
    std::optional<PendingResult<bool>> _tcs;
    bool _signInCompletionHandler = false;
    std::shared_ptr<platform::mvvm::Messenger> _messenger;
};

}  // namespace rewinda::shell
