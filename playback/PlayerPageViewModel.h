#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "data/cms/AssetInformation.h"
#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecommendationModel.h"
#include "data/foundation/net/ErrorData.h"
#include "shell/messages/PlayerMessages.h"
#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::data {
class IAssetDataProvider;
class IQzInStreamAdvertisingService;
class IRecommendationsService;
class ICmsStorageDevice;
class IUserHistoryService;
class IDateTimeService;
class QzUserModel;
class Progress;
}  // namespace rewinda::data

namespace rewinda::shell {
class IUserSignIn;
class IFreeWheelDeviceIdService;
}  // namespace rewinda::shell

namespace rewinda::playback {

// The player page's view model: from the navigation parameter to the asset information, the resume
// position and the ad request, handed to the page through the six callbacks it installs. It never
// touches the media player; it owns the session's player messages.
class PlayerPageViewModel : public shell::CoreViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player page's view model comes from the container")
    Q_PROPERTY(bool isGeoBlockingError READ IsGeoBlockingError NOTIFY isGeoBlockingErrorChanged)
    Q_PROPERTY(QString episodeTitle READ EpisodeTitle NOTIFY episodeChanged)
    Q_PROPERTY(QString episodeSubtitle READ EpisodeSubtitle NOTIFY episodeChanged)
    Q_PROPERTY(QString guidanceText READ GuidanceText NOTIFY episodeChanged)

public:
    explicit PlayerPageViewModel(std::shared_ptr<shell::IUserSignIn> signInService);
    ~PlayerPageViewModel() override;

    // Services the container sets.
    std::shared_ptr<data::IAssetDataProvider> AssetDataProvider;
    std::shared_ptr<data::IQzInStreamAdvertisingService> InStreamAdvertisingService;
    std::shared_ptr<data::IRecommendationsService> RecommendationsService;
    std::shared_ptr<data::ICmsStorageDevice> StorageDevice;
    std::shared_ptr<data::IUserHistoryService> UserHistoryService;
    std::shared_ptr<data::IDateTimeService> DateTimeService;
    std::shared_ptr<shell::IFreeWheelDeviceIdService> FreeWheelDeviceIdService;

    // The page's callbacks, installed on arrival.
    std::function<void(std::optional<data::TimeSpan>)> ResumePlayback;
    std::function<void(const QUrl&)> EnsureAdsUpdated;
    std::function<void(const QUrl&)> EnsureSourceUpdated;
    std::function<void()> PausePlayback;
    std::function<void()> ShowPlayer;
    std::function<void()> HidePlayer;
    // Run once by OnLoaded; the page clears it when it leaves.
    std::function<void()> showGuidanceDialogAction;

    // Once-flags of the session's messages.
    bool HasTrackedVideoAbandon() const { return _hasTrackedVideoAbandon; }
    bool HasTrackedVideoCompletion() const { return _hasTrackedVideoCompletion; }
    bool HasTrackedVideoMilestone25() const { return _hasTrackedVideoMilestone25; }
    bool HasTrackedVideoMilestone50() const { return _hasTrackedVideoMilestone50; }
    bool HasTrackedVideoMilestone75() const { return _hasTrackedVideoMilestone75; }
    bool HasTrackedPlayheadMoved() const { return _hasTrackedPlayheadMoved; }
    bool HasTrackedVideoPlayOrResume() const { return _hasTrackedVideoPlayOrResume; }

    // MinValue until a resume position is established.
    data::TimeSpan ResumePosition() const { return _resumePosition; }
    void SetResumePosition(data::TimeSpan value);
    const std::shared_ptr<data::EpisodeModel>& Episode() const { return _episode; }
    void SetEpisode(std::shared_ptr<data::EpisodeModel> value);
    const std::shared_ptr<data::QzUserModel>& UserModel() const { return _userModel; }
    const std::shared_ptr<data::AssetInformation>& AssetInformation() const { return _assetInformation; }
    bool HasPlaybackStarted() const { return _hasPlaybackStarted; }
    void SetHasPlaybackStarted(bool value) { _hasPlaybackStarted = value; }
    const QUrl& Source() const { return _source; }
    const QUrl& AdSource() const { return _adSource; }
    const std::optional<data::TimeSpan>& EndCreditSqueezeIn() const { return _endCreditSqueezeIn; }
    const std::optional<QList<std::shared_ptr<data::RecommendationModel>>>& RecommendedItems() const {
        return _recommendedItems;
    }
    const std::shared_ptr<data::ErrorData>& ErrorData() const { return _errorData; }
    bool IsGeoBlockingError() const { return _isGeoBlockingError; }
    bool IsGuidanceRequired() const { return _isGuidanceRequired; }
    const QString& AnalyticsMetadata() const { return analyticsMetadata; }
    bool IsLoaded() const { return isLoaded; }
    bool IsUserDataSaved() const { return _isUserDataSaved; }

    QString EpisodeTitle() const;
    QString EpisodeSubtitle() const;
    QString GuidanceText() const;

    void BindToData(const QVariant& parameter) override;
    void RebindFromCachedState(const QVariant& parameter, shell::NavigationMode mode) override;
    void ClearCachedState() override;
    void OnLoaded() override;
    void ClearCmsException() override;

    void Play();
    void OnAssetInfoCompleted(const std::shared_ptr<data::AssetInformation>& info);
    void ErrorCallback(const data::Error& exception);
    void WatchNextCallback(const QList<std::shared_ptr<data::RecommendationModel>>& items);
    void RetrieveUserDataFromTitle();
    void RetrieveUserDataFromTitleCallback(const std::shared_ptr<data::QzUserModel>& userModel);
    std::optional<data::DateTime> GetLastUpdatedDate() const;
    std::shared_ptr<data::Progress> GetCurrentPlaybackProgressRecord() const;

    // Stamps a session message with the episode and asset information and sends it.
    template <typename T>
    void TrackPlayer(T message) {
        message.SetEpisode(_episode);
        message.SetAssetInformation(_assetInformation);
        Messenger()->Send<T>(message);
    }
    // The stream failed: reported when the session has its episode and asset information.
    void TrackVideoError(const QString& errorMessage, bool isFatal, data::TimeSpan recentTimeWatched);

    // The session's progress reports; the once-only ones set their flag. Each is sent only when the
    // session has its episode and asset information.
    void TrackVideoMilestone25(data::TimeSpan recentTimeViewed);
    void TrackVideoMilestone50(data::TimeSpan recentTimeViewed);
    void TrackVideoMilestone75(data::TimeSpan recentTimeViewed);
    void TrackVideoCompletion(data::TimeSpan position, data::TimeSpan timeViewed,
                              data::TimeSpan recentTimeViewed, bool isNextEpisodeAvailable);
    void TrackVideoPlayOrResume();
    void TrackResumeAfterPause();
    void TrackVideoPause(data::TimeSpan recentTimeViewed);
    void TrackVideoPlayheadMoved(data::TimeSpan recentTimeViewed);
    void TrackVideoAbandon(data::TimeSpan position, data::TimeSpan timeViewed,
                           data::TimeSpan recentTimeViewed);

    // Stores ResumePosition once per value: in the viewing history for a signed-in viewer, else in the
    // local user record. The callback, when given, runs when the store has answered (or at once when
    // there is nothing to store).
    void SaveUserData(std::function<void()> callback);
    // Puts `position` into the local record of `mediaAssetId` and drops records older than 30 days,
    // finished ones (position zero) and duplicates.
    void UpdateUserModel(const QString& mediaAssetId, data::TimeSpan position);

signals:
    void isGeoBlockingErrorChanged();
    void episodeChanged();

private:
    bool IsSessionKnown() const { return _episode && _assetInformation; }
    // The position less where this session started, zero when no start was established.
    data::TimeSpan Watched(data::TimeSpan position) const;
    void SetIsGeoBlockingError(bool value);

    bool _hasTrackedVideoAbandon = false;
    bool _hasTrackedVideoCompletion = false;
    bool _hasTrackedVideoMilestone25 = false;
    bool _hasTrackedVideoMilestone50 = false;
    bool _hasTrackedVideoMilestone75 = false;
    bool _hasTrackedPlayheadMoved = false;
    bool _hasTrackedVideoPlayOrResume = false;
    data::TimeSpan _resumePosition = data::TimeSpan::MinValue();
    std::shared_ptr<data::EpisodeModel> _episode;
    bool _isUserDataSaved = false;
    bool isLoaded = false;
    std::shared_ptr<shell::IUserSignIn> _signInService;
    QString analyticsMetadata;
    std::shared_ptr<data::QzUserModel> _userModel;
    std::shared_ptr<data::AssetInformation> _assetInformation;
    bool _hasPlaybackStarted = false;
    QUrl _source;
    QUrl _adSource;
    std::optional<data::TimeSpan> _endCreditSqueezeIn;
    std::optional<QList<std::shared_ptr<data::RecommendationModel>>> _recommendedItems;
    std::shared_ptr<data::ErrorData> _errorData;
    bool _isGeoBlockingError = false;
    bool _isGuidanceRequired = false;
    // Replies to a session that was cleared or replaced are dropped.
    quint64 _session = 0;
};

}  // namespace rewinda::playback
