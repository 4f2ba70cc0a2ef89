/*
 * Turns an episode and the stored progress list into the label "Resume" or "Play". Binding an
 * episode and loading the view both start a storage read, whose callback keeps the list and
 * announces the label again. The label is computed from these two pieces of state whenever it is
 * read, and stays "Play" while either is absent.
 */
#include "shell/viewmodels/brand/BrandHubWatchViewModel.h"

#include <QPointer>

#include "data/foundation/Ensure.h"
#include "data/foundation/Exception.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/StoredProgress.h"

namespace rewinda::shell {

BrandHubWatchViewModel::BrandHubWatchViewModel(std::shared_ptr<IDesignModeService> designModeService,
                                               std::shared_ptr<data::ICmsStorageDevice> storageDevice,
                                               std::shared_ptr<data::IDateTimeService> dateTimeService)
    : _storageDevice(std::move(storageDevice)), _dateTimeService(std::move(dateTimeService)) {
    (void)designModeService;
    data::Ensure::NotNull(QStringLiteral("storageDevice"), _storageDevice);
    data::Ensure::NotNull(QStringLiteral("dateTimeService"), _dateTimeService);
}

void BrandHubWatchViewModel::BindToData(const QVariant& data) {
    const auto object = NavigationParameter::ToObject(data);
    if (!object) {
        throw data::ArgumentNullException(QStringLiteral("data"));
    }
    // The cast gives null for any other type. SetEpisode has then already replaced the previous
    // episode with null and raised its notifications before the exception below is thrown.
    SetEpisode(std::dynamic_pointer_cast<data::EpisodeModel>(object));
    if (!_episode) {
        throw data::ArgumentException(QStringLiteral("Expected EpisodeModel object."));
    }
}

void BrandHubWatchViewModel::SetEpisode(std::shared_ptr<data::EpisodeModel> episode) {
    // The read may start before the new episode is stored, because the list isn't filtered here:
    // IsResumeable picks out the episode's entry later. An answer that arrives early is covered by
    // the label notification below.
    ReadProgress();
    _episode = std::move(episode);
    RaisePropertyChanged(u"Episode");
    RaisePropertyChanged(u"PlayTextString");
}

void BrandHubWatchViewModel::OnLoaded() {
    ReadProgress();
}

void BrandHubWatchViewModel::ReadProgress() {
    // The play text follows the stored progress.
    StoredProgress::Read(*_storageDevice, GAMER_TAG.toString(), DispatcherHelper(), this,
                         [this](const ProgressList& list) {
                             _progressList = list;
                             RaisePropertyChanged(u"PlayTextString");
                         });
}

bool BrandHubWatchViewModel::HasRecentProgress(const ProgressList& progressList, const QString& mediaAssetId,
                                               const data::DateTime& now) {
    // Null entries are skipped, and one match is enough even if the asset appears several times.
    // An entry with a difference of 30 days still counts; one with 31 doesn't.
    for (const auto& progress : progressList) {
        if (progress && progress->MediaAssetId() == mediaAssetId &&
            (now - progress->LastUpdateDate()).Days() <= ResumeWindowDays) {
            return true;
        }
    }
    return false;
}

bool BrandHubWatchViewModel::IsResumeable() const {
    // No list means that no read has answered yet. An empty list passes this test but finds no
    // match, so both cases give false.
    if (!_progressList || !_episode) {
        return false;
    }
    return HasRecentProgress(*_progressList, _episode->MediaAssetId(), _dateTimeService->ServerNow());
}

QString BrandHubWatchViewModel::PlayTextString() const {
    return IsResumeable() ? QStringLiteral("Resume") : QStringLiteral("Play");
}

}  // namespace rewinda::shell
