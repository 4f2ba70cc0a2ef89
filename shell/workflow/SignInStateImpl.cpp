/*
 * Answers whether playback may go on as far as sign-in is concerned, through a single pending
 * result held in _tcs. Outside the games console, or with a viewer signed in, the answer is true
 * at once; otherwise the asset information is fetched and may lead to the sign-in dialog. The
 * dialog reports back by a messenger event, after which the sign-in service is asked for the real
 * state. Every path ends in Complete or in Dispose, which cancels the answer. The object must be
 * owned by a shared_ptr, because its callbacks hold it weakly.
 */
#include "shell/workflow/SignInStateImpl.h"

#include "data/cms/assets/IAssetDataProvider.h"
#include "data/foundation/Ensure.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/LogCategories.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/navigation/models/SignInDialogModel.h"
#include "shell/services/IDispatcherHelperService.h"

namespace rewinda::shell {

SignInStateImpl::SignInStateImpl(std::shared_ptr<IUserSignIn> signInService,
                                 platform::xaml::Frame* navigationFrame)
    : _signInService(std::move(signInService)), _frame(navigationFrame) {
    // The member is tested, not the parameter, which has already been moved from.
    data::Ensure::NotNull(QStringLiteral("signInService"), _signInService);
    data::Ensure::NotNull(QStringLiteral("navigationFrame"), navigationFrame);
    _mandatorySignin = data::IoC::Get<data::IDeviceFamily>()->IsXbox();
    _tcs.emplace();
    _messenger = data::IoC::Get<platform::mvvm::Messenger>();
}

SignInStateImpl::~SignInStateImpl() {
    Dispose();
}

// After Dispose there is no pending answer left, so a call then gets false straight away.
PendingResult<bool> SignInStateImpl::SignInIfRequired(const std::shared_ptr<data::EpisodeModel>& episode) {
    if (!_tcs) {
        return PendingResult<bool>::FromResult(false);
    }
    // The copy shares its state with _tcs, so completing _tcs now or later also completes what the
    // caller received.
    PendingResult<bool> result = *_tcs;
    // Neither case needs the asset information, so no request is made for it.
    if (!_mandatorySignin || _signInService->IsSignedIn()) {
        Complete(true);
        return result;
    }
    std::weak_ptr<SignInStateImpl> weak = weak_from_this();
    GetAssetInformation(episode).Then([weak, episode](const PendingResult<Asset>& asset) {
        if (auto self = weak.lock()) {
            self->OnAssetInformation(asset, episode);
        }
    });
    return result;
}

PendingResult<SignInStateImpl::Asset> SignInStateImpl::GetAssetInformation(
    const std::shared_ptr<data::EpisodeModel>& episode) {
    PendingResult<Asset> result;
    // A provider that throws instead of calling back still yields a failed result, so the caller
    // is not left waiting. The Try variants let the first outcome stand if a callback had already
    // fired before the exception.
    try {
        data::IoC::Get<data::IAssetDataProvider>()->GetAssetInformation(
            episode, [result](const Asset& asset) mutable { result.TrySetResult(asset); }, true,
            [result](const data::Error& error) mutable { result.TrySetFailure(error); });
    } catch (...) {
        result.TrySetFailure(data::Exception::FromCurrentException());
    }
    return result;
}

void SignInStateImpl::OnAssetInformation(const PendingResult<Asset>& asset,
                                         const std::shared_ptr<data::EpisodeModel>& episode) {
    // A null asset in a successful reply is treated like a failed read.
    if (!asset.Succeeded() || !asset.Result()) {
        // Without the asset information nobody can tell whether a sign-in is needed: the request ends.
        qCWarning(data::lcNavigation) << "The asset information could not be read; playback does not start";
        Complete(false);
        return;
    }
    if (!asset.Result()->RequiresSignIn()) {
        Complete(true);
        return;
    }
    BeginSignIn(episode, asset.Result());
}

// The order matters: the prompt is announced, then the listener is registered, and only then is
// the dialog requested, so even a dialog closed immediately finds the listener in place.
void SignInStateImpl::BeginSignIn(const std::shared_ptr<data::EpisodeModel>& episode,
                                  const Asset& assetInformation) {
    shell::PlayerSignInPromptMessage prompt;
    prompt.SetEpisode(episode);
    prompt.SetAssetInformation(assetInformation);
    _messenger->Send(prompt);

    _signInCompletionHandler = true;
    std::weak_ptr<SignInStateImpl> weak = weak_from_this();
    // The messenger's callback refers to the gate weakly, so the registration does not extend its
    // life.
    _messenger->Register<SignInDialogCompleteEvent>(
        static_cast<const void*>(this), [weak, episode, assetInformation](const SignInDialogCompleteEvent&) {
            if (auto self = weak.lock()) {
                self->SignInDialogCompleteEventCallback(episode, assetInformation);
            }
        });

    auto model = std::make_shared<SignInDialogModel>();
    // The queued call uses its own guarded pointer: Dispose may clear _frame before it runs, and a
    // destroyed frame reads as null instead of dangling.
    QPointer<platform::xaml::Frame> frame = _frame;
    data::IoC::Get<IDispatcherHelperService>()->CheckBeginInvokeOnUI([frame, model] {
        // Cast to QObject first so that the variant has the shared pointer type that navigation
        // parameters use elsewhere.
        NavigateToCommand::Navigate(frame, QVariant::fromValue(std::static_pointer_cast<QObject>(model)),
                                    QStringLiteral(""));
    });
}

void SignInStateImpl::SignInDialogCompleteEventCallback(const std::shared_ptr<data::EpisodeModel>& episode,
                                                        const Asset& assetInformation) {
    // Unregistering first means that one closed dialog gives one response message and one answer.
    UnregisterSignInMessageHandlers();
    // After Dispose _signInService is empty as well, so this return also guards the calls below.
    if (!_tcs) {
        return;
    }
    shell::PlayerSignInResponseMessage response;
    response.SetEpisode(episode);
    response.SetAssetInformation(assetInformation);
    response.SetIsSignedIn(_signInService->IsSignedIn());
    _messenger->Send(response);
    // Closing the dialog is not success in itself: a viewer who closed it without signing in gives
    // false.
    Complete(_signInService->IsSignedIn());
}

void SignInStateImpl::UnregisterSignInMessageHandlers() {
    _signInCompletionHandler = false;
    _messenger->Unregister<SignInDialogCompleteEvent>(static_cast<const void*>(this));
}

// The first answer stands; later calls, and calls after Dispose, do nothing.
void SignInStateImpl::Complete(bool value) {
    if (_tcs && !_tcs->IsCompleted()) {
        _tcs->SetResult(value);
    }
}

// Listening stops before the answer is cancelled, so a late dialog event cannot reach a
// half-cleared gate. Resetting _tcs makes a second call skip the cancellation.
void SignInStateImpl::Dispose() {
    UnregisterSignInMessageHandlers();
    _frame = nullptr;
    _signInService.reset();
    if (_tcs) {
        _tcs->Cancel();
        _tcs.reset();
    }
}

}  // namespace rewinda::shell
