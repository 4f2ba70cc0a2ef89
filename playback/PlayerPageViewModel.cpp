/*
 * Turns a navigation parameter into a playback session and reports that session to analytics.
 * BindToData settles the resume position, from the episode for signed-in viewers or from local
 * storage otherwise, then Play fetches the asset information, and OnAssetInfoCompleted passes
 * adverts, stream and position to the page through its callbacks. ClearCachedState advances a
 * session counter that asynchronous replies are compared with, so answers meant for an earlier
 * programme are dropped. The Track methods mostly use per-session flags to report an event once,
 * and SaveUserData writes the position back to the store it would be read from.
 */
#include "playback/PlayerPageViewModel.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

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
// Saving and retrieving must share this key, or a stored position would not be found again.
const QString kUserKey = u"0"_s;
// Applied both when looking up a position to resume and when pruning the list before saving, so
// the two agree on which records are too old.
constexpr int kLocalResumeDays = 30;
// A gap longer than this since the last update is reported as a new resume rather than the
// continuation of a previous one.
constexpr double kResumeNewMinutes = 30.0;

}  // namespace

PlayerPageViewModel::PlayerPageViewModel(std::shared_ptr<shell::IUserSignIn> signInService)
    : _signInService(std::move(signInService)) {}

PlayerPageViewModel::~PlayerPageViewModel() = default;

// Changing the position also re-arms SaveUserData. Setting an equal value leaves the saved mark
// alone, so the same position is not written twice.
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

// Guidance from the asset information wins when it has any text; until that information arrives,
// or if its text is empty, the episode's own is used.
QString PlayerPageViewModel::GuidanceText() const {
    if (_assetInformation && !_assetInformation->GuidanceText().isEmpty()) {
        return _assetInformation->GuidanceText();
    }
    return _episode ? _episode->Guidance() : QString();
}

// Starts a session from the navigation parameter. The resume position must be set before Play,
// because OnAssetInfoCompleted uses it both to pick the analytics message and to decide whether to
// seek.
void PlayerPageViewModel::BindToData(const QVariant& parameter) {
    ClearCmsException();
    const auto model =
        qobject_pointer_cast<shell::PlayerPageModel>(shell::NavigationParameter::ToObject(parameter));
    // A parameter of another type casts to null, so it is handled like a missing episode: the page
    // is left rather than shown empty.
    if (!model || !model->Episode()) {
        GoBack();
        return;
    }
    analyticsMetadata = model->AnalyticsMetadata();
    _isGuidanceRequired = model->IsGuidanceRequired();
    SetEpisode(model->Episode());

    QString webSafeId = _episode->ProgrammeId();
    // A slash would split the id into two path segments; 12345/001 becomes 12345-001. SaveUserData
    // makes the same replacement.
    webSafeId.replace(u'/', u'-');
    if (RecommendationsService) {
        // The counter's value is copied into the callback, so a reply that arrives after
        // ClearCachedState no longer matches and is ignored. The other requests here follow the
        // same pattern.
        const quint64 session = _session;
        RecommendationsService->GetWatchNext(
            webSafeId, [self = QPointer<PlayerPageViewModel>(this), session](const auto& items) {
                if (self && self->_session == session) {
                    self->WatchNextCallback(items);
                }
            });
    }

    const bool isResume = model->IsResume();
    // Signed-in viewers have their position in the episode's resume data, so no storage is read. A
    // start that is not a resume begins at zero even if a position is known.
    if (_signInService && _signInService->IsSignedIn()) {
        SetResumePosition(isResume
                              ? TimeSpan::FromSeconds(data::EpisodeExtenstions::ResumeInSeconds(_episode))
                              : TimeSpan::Zero());
        Play();
        return;
    }
    if (isResume) {
        RetrieveUserDataFromTitle();
        // Play is not called here, as the storage callback does so once the position is known.
        return;
    }
    SetResumePosition(TimeSpan::Zero());
    Play();
}

void PlayerPageViewModel::RebindFromCachedState(const QVariant& parameter, shell::NavigationMode) {
    TrackNavigationFromCache();
    // Clearing must come before binding: it advances the session and resets the flags that the new
    // programme starts from.
    ClearCachedState();
    BindToData(parameter);
}

// Resets what belongs to one programme. The resume position is left as it is, since each path
// through BindToData that goes on to play sets it again.
void PlayerPageViewModel::ClearCachedState() {
    shell::CoreViewModel::ClearCachedState();
    // Replies still in flight hold the old number and fail their comparison from here on.
    ++_session;
    platform::mvvm::Messenger::Default()->Unregister(static_cast<QObject*>(this));
    SetEpisode(nullptr);
    _assetInformation.reset();
    _recommendedItems.reset();
    RaisePropertyChanged(u"RecommendedItems"_s);
    _source = QUrl();
    _adSource = QUrl();
    _hasPlaybackStarted = false;
    // Reset explicitly because SetResumePosition returns early for an equal value: if two
    // programmes in a row both start at zero, the setter alone would leave the second one marked
    // as saved.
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
        // The action is taken out and the member emptied before the call, so it runs once even if
        // OnLoaded is called again, and an action that stores a new one does not have it wiped
        // out. A moved-from std::function is not guaranteed to be empty, hence the explicit null.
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
        // Without a storage device the callback still runs, with no user data, so playback starts
        // from zero instead of waiting for an answer.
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
        // Kept for the rest of the session: GetLastUpdatedDate reads it, and UpdateUserModel
        // changes it and passes it back to storage. A null answer leaves the model already held in
        // place.
        _userModel = userModel;
        if (_episode && DateTimeService) {
            const data::DateTime now = DateTimeService->ServerNow();
            for (const auto& progress : userModel->ProgressList()) {
                // The first record for this asset that is recent enough wins. One updated 30 days
                // ago still counts and one of 31 days does not, in which case playback starts from
                // zero.
                if (progress && progress->MediaAssetId() == _episode->MediaAssetId() &&
                    (now - progress->LastUpdateDate()).Days() <= kLocalResumeDays) {
                    resume = progress->Position();
                    break;
                }
            }
        }
    }
    // Reached with or without a match, so a failed lookup costs the viewer the position but not
    // the programme.
    SetResumePosition(resume);
    Play();
}

void PlayerPageViewModel::Play() {
    if (!AssetDataProvider || !_episode) {
        return;
    }
    const quint64 session = _session;
    // The view model may be destroyed while the request is running, so both callbacks check the
    // pointer before they touch the session number.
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
        // Checked a second time because the work may have been queued, and the viewer can move to
        // another programme before it runs.
        if (!self || self->_session != session) {
            return;
        }
        // Announced before the first tracking message, so that what follows belongs to the new
        // session.
        self->Messenger()->Send(shell::PlayerNewSessionMessage{});
        self->_assetInformation = info;
        // Chooses the attempt message. Position zero is a plain attempt to play. Otherwise, an
        // update 45 minutes ago sends the resume-new attempt, while one 10 minutes ago sends
        // nothing, as does a missing date or clock.
        if (self->_resumePosition == TimeSpan::Zero()) {
            shell::PlayerAttemptPlayMessage message;
            message.SetAnalyticsMetadata(self->analyticsMetadata);
            self->TrackPlayer(message);
        } else if (const auto lastUpdated = self->GetLastUpdatedDate();
                   lastUpdated && self->DateTimeService &&
                   (self->DateTimeService->ServerNow() - *lastUpdated).TotalMinutes() > kResumeNewMinutes) {
            shell::PlayerAttemptToResumeNewMessage message;
            message.SetAnalyticsMetadata(self->analyticsMetadata);
            self->TrackPlayer(message);
        }
        emit self->episodeChanged();

        const QString& status = info->Status();
        if (status == u"OK") {
            const QString deviceId =
                self->FreeWheelDeviceIdService ? self->FreeWheelDeviceIdService->DeviceId() : QString();
            // With no advertising service the address stays empty; the page is still told, so it
            // learns that there are no adverts to wait for.
            self->_adSource =
                self->InStreamAdvertisingService
                    ? self->InStreamAdvertisingService->GetInStreamAdsUri(deviceId, info->Adverts())
                    : QUrl();
            // The decrypted address is preferred, and the plain stream address serves when there
            // is none.
            self->_source =
                info->DecryptedTokenUri().isEmpty() ? info->StreamUri() : info->DecryptedTokenUri();
            self->_endCreditSqueezeIn = info->EndCreditSqueezeIn();
            qCInfo(platform::media::lcPlayer)
                << "asset information: stream" << platform::media::LoggableUrl(self->_source)
                << (self->_adSource.isEmpty() ? "without adverts" : "with adverts");
            // Adverts go before the source because the page holds the stream until the advert
            // schedule is known or its wait runs out.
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
            // Comes last, after the page has been given its source and shown its player. A zero
            // position needs no seek.
            if (self->_resumePosition != TimeSpan::Zero() && self->ResumePlayback) {
                self->ResumePlayback(self->_resumePosition);
            }
        } else if (status == u"ERROR") {
            auto error = std::make_shared<data::ErrorData>();
            error->SetTitle(kNotAvailableTitle);
            const QString& description = info->ServiceReport().Description();
            // Only a null description falls back to the standard text; one that is empty but not
            // null is shown as it came.
            error->SetMessage(description.isNull() ? kNotAvailableMessage : description);
            platform::mvvm::Messenger::Default()->Send(data::NavigateToErrorMessage(error));
            // The page's orientation and full screen are undone here because the error takes the
            // viewer away from the player.
            shell::AppOrientationStack::Pop();
            uikit::Fullscreen::Exit();
            self->CmsExceptionHandler(nullptr);
        } else {
            // Any status other than OK or ERROR leaves the page without a message.
            self->GoBack();
        }
    });
}

void PlayerPageViewModel::ErrorCallback(const data::Error& exception) {
    CloseChildModalDialog();
    const auto* web = data::ErrorAs<data::WebException>(exception);
    // A 403 is taken to mean that the programme is blocked in the viewer's region, which has its
    // own display, so it does not go to the general error handler. Any other failure, including
    // one that is not a web error, does.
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
    // Moves to the UI thread because the property change notification reaches bindings there.
    DispatcherHelper()->CheckBeginInvokeOnUI([self = QPointer<PlayerPageViewModel>(this), items] {
        if (!self) {
            return;
        }
        self->_recommendedItems = items;
        self->RaisePropertyChanged(u"RecommendedItems"_s);
    });
}

// Follows the same split as BindToData: the episode's resume data when signed in, the local record
// otherwise. No value means there is no earlier viewing to date, which TrackVideoPlayOrResume
// reports as a first play.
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

// Searches the model in memory, so it also finds a record that UpdateUserModel has added during
// this session.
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

// Has no once-only flag, so each error is reported as long as the session is known.
void PlayerPageViewModel::TrackVideoError(const QString& errorMessage, bool isFatal,
                                          TimeSpan recentTimeWatched) {
    if (!IsSessionKnown()) {
        return;
    }
    shell::PlayerErrorMessage message;
    message.SetErrorMessage(errorMessage);
    message.SetIsFatal(isFatal);
    message.SetRecentTimeWatched(recentTimeWatched);
    TrackPlayer(message);
}

// Measures from where the viewer started: resuming at 10 minutes and reaching 12 gives 2. MinValue
// stands for no starting point, and then the position itself is returned. The result is negative
// after a jump back past the start, which callers have to deal with.
data::TimeSpan PlayerPageViewModel::Watched(TimeSpan position) const {
    return _resumePosition == TimeSpan::MinValue() ? position : position - _resumePosition;
}

void PlayerPageViewModel::TrackVideoMilestone25(TimeSpan recentTimeViewed) {
    if (_hasTrackedVideoMilestone25) {
        return;
    }
    // Set before the session check, so the milestone is used up on the first call whether or not a
    // message goes out. Only ClearCachedState re-arms it; the 50 and 75 milestones work the same
    // way.
    _hasTrackedVideoMilestone25 = true;
    if (IsSessionKnown()) {
        shell::PlayerMilestone25Message message;
        message.SetRecentTimeWatched(recentTimeViewed);
        TrackPlayer(message);
    }
}

void PlayerPageViewModel::TrackVideoMilestone50(TimeSpan recentTimeViewed) {
    if (_hasTrackedVideoMilestone50) {
        return;
    }
    _hasTrackedVideoMilestone50 = true;
    if (IsSessionKnown()) {
        shell::PlayerMilestone50Message message;
        message.SetRecentTimeWatched(recentTimeViewed);
        TrackPlayer(message);
    }
}

void PlayerPageViewModel::TrackVideoMilestone75(TimeSpan recentTimeViewed) {
    if (_hasTrackedVideoMilestone75) {
        return;
    }
    _hasTrackedVideoMilestone75 = true;
    if (IsSessionKnown()) {
        shell::PlayerMilestone75Message message;
        message.SetRecentTimeWatched(recentTimeViewed);
        TrackPlayer(message);
    }
}

void PlayerPageViewModel::TrackVideoCompletion(TimeSpan position, TimeSpan timeViewed,
                                               TimeSpan recentTimeViewed, bool isNextEpisodeAvailable) {
    const TimeSpan watched = Watched(position);
    // A viewer who jumped back before where they started has not completed anything yet.
    if (watched < TimeSpan::Zero()) {
        return;
    }
    _hasTrackedVideoCompletion = true;
    if (!IsSessionKnown()) {
        return;
    }
    shell::PlayerCompletedMessage message;
    message.SetDurationContentWatched(watched);
    message.SetTotalContentWatched(timeViewed);
    message.SetRecentTimeWatched(recentTimeViewed);
    message.SetIsNextEpisodeAvailable(isNextEpisodeAvailable);
    // Reports whether the asset information gave a point for the credit squeeze, not whether the
    // squeeze was shown.
    message.SetIsCreditSqueezeAvailable(_endCreditSqueezeIn.has_value());
    TrackPlayer(message);
}

void PlayerPageViewModel::TrackVideoPlayOrResume() {
    if (_hasTrackedVideoPlayOrResume) {
        return;
    }
    _hasTrackedVideoPlayOrResume = true;
    // Recorded before the session check, so playback counts as started even when nothing can be
    // reported.
    _hasPlaybackStarted = true;
    if (!IsSessionKnown()) {
        return;
    }
    const auto last = GetLastUpdatedDate();
    // The message depends on the date of the last viewing, not on the position: no date sends a
    // play, a gap of more than 30 minutes a new resume, and anything shorter a resume of the
    // previous viewing.
    if (!last) {
        shell::PlayerPlayMessage message;
        message.SetIsGuidanceOverlayDisplayed(_isGuidanceRequired);
        TrackPlayer(message);
        return;
    }
    // Without a clock the gap cannot be measured, so the resume is counted as new.
    const bool isNew =
        !DateTimeService || (DateTimeService->ServerNow() - *last).TotalMinutes() > kResumeNewMinutes;
    if (isNew) {
        shell::PlayerResumeNewMessage message;
        message.SetVideoPosition(_resumePosition);
        message.SetIsGuidanceOverlayDisplayed(_isGuidanceRequired);
        TrackPlayer(message);
    } else {
        shell::PlayerResumePreviousMessage message;
        message.SetVideoPosition(_resumePosition);
        message.SetIsGuidanceOverlayDisplayed(_isGuidanceRequired);
        TrackPlayer(message);
    }
}

// Pauses and resumes can happen many times in a session, so neither this nor TrackVideoPause keeps
// a flag.
void PlayerPageViewModel::TrackResumeAfterPause() {
    if (IsSessionKnown()) {
        TrackPlayer(shell::PlayerResumedAfterPauseMessage{});
    }
}

void PlayerPageViewModel::TrackVideoPause(TimeSpan recentTimeViewed) {
    if (IsSessionKnown()) {
        shell::PlayerPauseMessage message;
        message.SetRecentTimeWatched(recentTimeViewed);
        TrackPlayer(message);
    }
}

void PlayerPageViewModel::TrackVideoPlayheadMoved(TimeSpan recentTimeViewed) {
    if (_hasTrackedPlayheadMoved) {
        return;
    }
    // Only the first move in a session is reported, however often the viewer scrubs.
    _hasTrackedPlayheadMoved = true;
    if (IsSessionKnown()) {
        shell::PlayerPlayheadMovedMessage message;
        message.SetRecentTimeWatched(recentTimeViewed);
        TrackPlayer(message);
    }
}

void PlayerPageViewModel::TrackVideoAbandon(TimeSpan position, TimeSpan timeViewed,
                                            TimeSpan recentTimeViewed) {
    if (_hasTrackedVideoAbandon) {
        return;
    }
    _hasTrackedVideoAbandon = true;
    if (!IsSessionKnown()) {
        return;
    }
    shell::PlayerAbandonMessage message;
    message.SetElapsedTime(position);
    // Clamped rather than skipped, unlike completion, because leaving must be reported wherever
    // the viewer stands. Having started at 20 minutes and left at 15 gives zero watched, while the
    // elapsed time still says 15.
    message.SetDurationContentWatched(std::max(Watched(position), TimeSpan::Zero()));
    message.SetTotalContentWatched(timeViewed);
    message.SetRecentTimeWatched(recentTimeViewed);
    TrackPlayer(message);
}

// Saves the resume position to the viewing history when signed in, or to local storage otherwise.
// The callback is run on every path, including failures and having nothing to save, because a
// caller may be waiting for it before it can finish.
void PlayerPageViewModel::SaveUserData(std::function<void()> callback) {
    if (!callback) {
        callback = [] {};
    }
    if (_isUserDataSaved || !_episode) {
        callback();
        return;
    }
    // Marked before the request is sent, so a second call while it is in flight does not write
    // again. A failure does not clear the mark; a different position set through SetResumePosition
    // does.
    _isUserDataSaved = true;
    if (_signInService && _signInService->IsSignedIn()) {
        if (!UserHistoryService) {
            callback();
            return;
        }
        QString programmeId = _episode->ProgrammeId();
        programmeId.replace(u'/', u'-');
        // Whole seconds, truncated toward zero.
        const auto seconds = qint32(qint64(_resumePosition.TotalSeconds()));
        // Both outcomes end in the callback, so a history service that refuses the position cannot
        // hold up the caller.
        UserHistoryService->Put(
            programmeId, seconds, [callback] { callback(); },
            [callback](const data::Error&) {
                // Not retried: the session goes on.
                qCWarning(platform::media::lcPlayer)
                    << "the viewing history did not take the resume position";
                callback();
            });
        return;
    }
    // Done before the storage check, so the model in memory is current even without a device. It
    // also creates the model if there is none, which means the save below never passes null.
    UpdateUserModel(_episode->MediaAssetId(), _resumePosition);
    if (!StorageDevice) {
        callback();
        return;
    }
    // The result is ignored: the callback signals that the attempt is over, not that it succeeded.
    StorageDevice->SaveUserDataToTitle(kUserKey, _userModel, [callback](bool) { callback(); });
}

// Writes the position into the model in memory, then rebuilds the list without stale entries.
// Nothing reaches storage until SaveUserData passes the model on.
void PlayerPageViewModel::UpdateUserModel(const QString& mediaAssetId, TimeSpan position) {
    if (!_userModel) {
        _userModel = std::make_shared<data::CmsQzUserModel>();
    }
    // The server's clock is preferred because record ages are measured against it; the device's
    // UTC time stands in when there is no service.
    const data::DateTime now = DateTimeService
                                   ? DateTimeService->ServerNow()
                                   : data::DateTime::FromQDateTime(QDateTime::currentDateTimeUtc());
    auto& list = _userModel->ProgressList();
    const auto existing = std::find_if(
        list.begin(), list.end(),
        [&](const std::shared_ptr<data::Progress>& p) { return p && p->MediaAssetId() == mediaAssetId; });
    if (existing != list.end()) {
        // A negative position, such as MinValue for no starting point, must not overwrite a real
        // one, so the existing record keeps both its position and its date.
        if (position >= TimeSpan::Zero()) {
            (*existing)->SetPosition(position);
            (*existing)->SetLastUpdateDate(now);
        }
    } else {
        auto record = std::make_shared<data::CmsProgress>();
        record->SetMediaAssetId(mediaAssetId);
        record->SetPosition(position);
        record->SetLastUpdateDate(now);
        list.append(record);
    }
    // Built as a separate list because the loop is still reading the model's own list through a
    // reference; it replaces that list only at the end.
    QList<std::shared_ptr<data::Progress>> kept;
    QSet<QString> seen;
    for (const auto& record : std::as_const(list)) {
        // Drops null entries, records older than 30 days, positions of zero and repeats of an
        // asset, of which the first survives. Saving zero therefore removes the programme's
        // record, and the next resume finds nothing and starts from the beginning.
        if (!record || (now - record->LastUpdateDate()).Days() > kLocalResumeDays ||
            record->Position() == TimeSpan::Zero() || seen.contains(record->MediaAssetId())) {
            continue;
        }
        seen.insert(record->MediaAssetId());
        kept.append(record);
    }
    _userModel->SetProgressList(std::move(kept));
}

}  // namespace rewinda::playback
