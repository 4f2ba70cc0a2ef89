#include "playback/PlayerPageViewModel.h"

#include <QPointer>

#include "data/cms/ads/IQzInStreamAdvertisingService.h"
#include "data/cms/assets/IAssetDataProvider.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/cms/storage/Progress.h"
#include "data/cms/storage/QzUserModel.h"
#include "data/foundation/EpisodeExtenstions.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/gateway/IUserHistoryService.h"
#include "data/gateway/RecommendationsService.h"
#include "platform/media/MediaLog.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/WebExceptionDataExtractor.h"
#include "shell/startup/AppOrientationStack.h"
#include "uikit/timers/Fullscreen.h"

namespace rewinda::playback {

using namespace Qt::StringLiterals;
using data::TimeSpan;

namespace {

const QString kNotAvailableTitle = u"Programme not available"_s;
const QString kNotAvailableMessage = u"The programme is not currently available.  Please try again later"_s;
const QString kUserKey = u"0"_s;
constexpr int kLocalResumeDays = 30;
constexpr double kResumeNewMinutes = 30.0;

}  // namespace

PlayerPageViewModel::PlayerPageViewModel(std::shared_ptr<shell::IUserSignIn> signInService)
    : _signInService(std::move(signInService)) {}

PlayerPageViewModel::~PlayerPageViewModel() = default;

void PlayerPageViewModel::SetResumePosition(TimeSpan value) {
    if (value == _resumePosition) {
        return;
    }
    _resumePosition = value;
    _isUserDataSaved = false;
    RaisePropertyChanged(u"ResumePosition"_s);
}

void PlayerPageViewModel::SetEpisode(std::shared_ptr<data::EpisodeModel> value) {
    _episode = std::move(value);
    RaisePropertyChanged(u"Episode"_s);
    emit episodeChanged();
}

void PlayerPageViewModel::SetIsGeoBlockingError(bool value) {
    _isGeoBlockingError = value;
    // Also raises the bound property's own notification.
    RaisePropertyChanged(u"IsGeoBlockingError"_s);
}

QString PlayerPageViewModel::EpisodeTitle() const {
    return _episode ? _episode->BrandTitle() : QString();
}

QString PlayerPageViewModel::EpisodeSubtitle() const {
    return _episode ? _episode->Name() : QString();
}

QString PlayerPageViewModel::GuidanceText() const {
    if (_assetInformation && !_assetInformation->GuidanceText().isEmpty()) {
        return _assetInformation->GuidanceText();
    }
    return _episode ? _episode->Guidance() : QString();
}

void PlayerPageViewModel::BindToData(const QVariant& parameter) {
    ClearCmsException();
    const auto model =
        qobject_pointer_cast<shell::PlayerPageModel>(shell::NavigationParameter::ToObject(parameter));
    if (!model || !model->Episode()) {
        GoBack();
        return;
    }
    analyticsMetadata = model->AnalyticsMetadata();
    _isGuidanceRequired = model->IsGuidanceRequired();
    SetEpisode(model->Episode());

    QString webSafeId = _episode->ProgrammeId();
    webSafeId.replace(u'/', u'-');
    if (RecommendationsService) {
        const quint64 session = _session;
        RecommendationsService->GetWatchNext(
            webSafeId, [self = QPointer<PlayerPageViewModel>(this), session](const auto& items) {
                if (self && self->_session == session) {
                    self->WatchNextCallback(items);
                }
            });
    }

    const bool isResume = model->IsResume();
    if (_signInService && _signInService->IsSignedIn()) {
        SetResumePosition(isResume
                              ? TimeSpan::FromSeconds(data::EpisodeExtenstions::ResumeInSeconds(_episode))
                              : TimeSpan::Zero());
        Play();
        return;
    }
    if (isResume) {
        RetrieveUserDataFromTitle();
        return;
    }
    SetResumePosition(TimeSpan::Zero());
    Play();
}

void PlayerPageViewModel::RebindFromCachedState(const QVariant& parameter, shell::NavigationMode) {
    TrackNavigationFromCache();
    ClearCachedState();
    BindToData(parameter);
}

void PlayerPageViewModel::ClearCachedState() {
    shell::CoreViewModel::ClearCachedState();
    ++_session;
    platform::mvvm::Messenger::Default()->Unregister(static_cast<QObject*>(this));
    SetEpisode(nullptr);
    _assetInformation.reset();
    _recommendedItems.reset();
    RaisePropertyChanged(u"RecommendedItems"_s);
    _source = QUrl();
    _adSource = QUrl();
    _hasPlaybackStarted = false;
    _isUserDataSaved = false;
    analyticsMetadata = QString();
    _isGuidanceRequired = false;
    _hasTrackedVideoAbandon = false;
    _hasTrackedVideoCompletion = false;
    _hasTrackedVideoMilestone25 = false;
    _hasTrackedVideoMilestone50 = false;
    _hasTrackedVideoMilestone75 = false;
    _hasTrackedPlayheadMoved = false;
    _hasTrackedVideoPlayOrResume = false;
}

void PlayerPageViewModel::OnLoaded() {
    isLoaded = true;
    if (showGuidanceDialogAction) {
        auto action = std::move(showGuidanceDialogAction);
        showGuidanceDialogAction = nullptr;
        action();
    }
}

void PlayerPageViewModel::ClearCmsException() {
    SetIsGeoBlockingError(false);
    shell::CoreViewModel::ClearCmsException();
}

void PlayerPageViewModel::RetrieveUserDataFromTitle() {
    if (!StorageDevice) {
        RetrieveUserDataFromTitleCallback(nullptr);
        return;
    }
    const quint64 session = _session;
    StorageDevice->RetrieveUserDataFromTitle(kUserKey, [self = QPointer<PlayerPageViewModel>(this),
                                                        session](std::shared_ptr<data::QzUserModel> user) {
        if (self && self->_session == session) {
            self->RetrieveUserDataFromTitleCallback(user);
        }
    });
}

void PlayerPageViewModel::RetrieveUserDataFromTitleCallback(
    const std::shared_ptr<data::QzUserModel>& userModel) {
    TimeSpan resume = TimeSpan::Zero();
    if (userModel) {
        _userModel = userModel;
        if (_episode && DateTimeService) {
            const data::DateTime now = DateTimeService->ServerNow();
            for (const auto& progress : userModel->ProgressList()) {
                if (progress && progress->MediaAssetId() == _episode->MediaAssetId() &&
                    (now - progress->LastUpdateDate()).Days() <= kLocalResumeDays) {
                    resume = progress->Position();
                    break;
                }
            }
        }
    }
    SetResumePosition(resume);
    Play();
}

void PlayerPageViewModel::Play() {
    if (!AssetDataProvider || !_episode) {
        return;
    }
    const quint64 session = _session;
    const QPointer<PlayerPageViewModel> self(this);
    AssetDataProvider->GetAssetInformation(
        _episode,
        [self, session](const std::shared_ptr<data::AssetInformation>& info) {
            if (self && self->_session == session) {
                self->OnAssetInfoCompleted(info);
            }
        },
        true,
        [self, session](const data::Error& error) {
            if (self && self->_session == session) {
                self->ErrorCallback(error);
            }
        });
}

void PlayerPageViewModel::OnAssetInfoCompleted(const std::shared_ptr<data::AssetInformation>& info) {
    if (!info) {
        return;
    }
    const quint64 session = _session;
    // Everything, the session's analytics messages included, happens on the UI thread.
    DispatcherHelper()->CheckBeginInvokeOnUI([self = QPointer<PlayerPageViewModel>(this), session, info] {
        if (!self || self->_session != session) {
            return;
        }
        self->Messenger()->Send(PlayerNewSessionMessage{});
        self->_assetInformation = info;
        if (self->_resumePosition == TimeSpan::Zero()) {
            PlayerAttemptPlayMessage message;
            message.SetAnalyticsMetadata(self->analyticsMetadata);
            self->TrackPlayer(message);
        } else if (const auto lastUpdated = self->GetLastUpdatedDate();
                   lastUpdated && self->DateTimeService &&
                   (self->DateTimeService->ServerNow() - *lastUpdated).TotalMinutes() > kResumeNewMinutes) {
            PlayerAttemptToResumeNewMessage message;
            message.SetAnalyticsMetadata(self->analyticsMetadata);
            self->TrackPlayer(message);
        }
        emit self->episodeChanged();

        const QString& status = info->Status();
        if (status == u"OK") {
            const QString deviceId =
                self->FreeWheelDeviceIdService ? self->FreeWheelDeviceIdService->DeviceId() : QString();
            self->_adSource =
                self->InStreamAdvertisingService
                    ? self->InStreamAdvertisingService->GetInStreamAdsUri(deviceId, info->Adverts())
                    : QUrl();
            self->_source =
                info->DecryptedTokenUri().isEmpty() ? info->StreamUri() : info->DecryptedTokenUri();
            self->_endCreditSqueezeIn = info->EndCreditSqueezeIn();
            qCInfo(platform::media::lcPlayer)
                << "asset information: stream" << platform::media::LoggableUrl(self->_source)
                << (self->_adSource.isEmpty() ? "without adverts" : "with adverts");
            if (self->EnsureAdsUpdated) {
                self->EnsureAdsUpdated(self->_adSource);
            }
            if (self->EnsureSourceUpdated) {
                self->EnsureSourceUpdated(self->_source);
            }
            self->CloseChildModalDialog();
            self->SetVisualStateName(u"PlayerVisible"_s);
            if (self->ShowPlayer) {
                self->ShowPlayer();
            }
            if (self->_resumePosition != TimeSpan::Zero() && self->ResumePlayback) {
                self->ResumePlayback(self->_resumePosition);
            }
        } else if (status == u"ERROR") {
            auto error = std::make_shared<data::ErrorData>();
            error->SetTitle(kNotAvailableTitle);
            const QString& description = info->ServiceReport().Description();
            error->SetMessage(description.isNull() ? kNotAvailableMessage : description);
            platform::mvvm::Messenger::Default()->Send(data::NavigateToErrorMessage(error));
            shell::AppOrientationStack::Pop();
            uikit::Fullscreen::Exit();
            self->CmsExceptionHandler(nullptr);
        } else {
            self->GoBack();
        }
    });
}

void PlayerPageViewModel::ErrorCallback(const data::Error& exception) {
    CloseChildModalDialog();
    const auto* web = data::ErrorAs<data::WebException>(exception);
    if (web && web->StatusCode() == 403) {
        const quint64 session = _session;
        DispatcherHelper()->CheckBeginInvokeOnUI([self = QPointer<PlayerPageViewModel>(this), session] {
            if (self && self->_session == session) {
                self->SetIsGeoBlockingError(true);
            }
        });
        return;
    }
    CmsExceptionHandler(exception);
}

void PlayerPageViewModel::WatchNextCallback(const QList<std::shared_ptr<data::RecommendationModel>>& items) {
    DispatcherHelper()->CheckBeginInvokeOnUI([self = QPointer<PlayerPageViewModel>(this), items] {
        if (!self) {
            return;
        }
        self->_recommendedItems = items;
        self->RaisePropertyChanged(u"RecommendedItems"_s);
    });
}

std::optional<data::DateTime> PlayerPageViewModel::GetLastUpdatedDate() const {
    if (_signInService && _signInService->IsSignedIn()) {
        if (_episode && _episode->Resume()) {
            return _episode->Resume()->LastModified();
        }
        return std::nullopt;
    }
    if (const auto record = GetCurrentPlaybackProgressRecord()) {
        return record->LastUpdateDate();
    }
    return std::nullopt;
}

std::shared_ptr<data::Progress> PlayerPageViewModel::GetCurrentPlaybackProgressRecord() const {
    if (!_userModel || !_episode) {
        return nullptr;
    }
    for (const auto& progress : _userModel->ProgressList()) {
        if (progress && progress->MediaAssetId() == _episode->MediaAssetId()) {
            return progress;
        }
    }
    return nullptr;
}

void PlayerPageViewModel::TrackVideoError(const QString& errorMessage, bool isFatal,
                                          TimeSpan recentTimeWatched) {
    if (!IsSessionKnown()) {
        return;
    }
    PlayerErrorMessage message;
    message.SetErrorMessage(errorMessage);
    message.SetIsFatal(isFatal);
    message.SetRecentTimeWatched(recentTimeWatched);
    TrackPlayer(message);
}

}  // namespace rewinda::playback
