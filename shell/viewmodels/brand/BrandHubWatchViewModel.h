#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/cms/storage/Progress.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/models/EpisodeModel.h"
#include "platform/di/Inject.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::shell {

// The "Watch" panel of a brand with a single episode: play it, or resume it when the viewer's stored
// progress is recent enough.
class BrandHubWatchViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QObject* episode READ EpisodeObject NOTIFY episodeChanged)
    Q_PROPERTY(bool isResumeable READ IsResumeable NOTIFY playTextStringChanged)
    Q_PROPERTY(QString playTextString READ PlayTextString NOTIFY playTextStringChanged)

public:
    using ProgressList = QList<std::shared_ptr<data::Progress>>;
    static constexpr QStringView GAMER_TAG = u"0";
    // Stored progress older than this many whole days no longer offers "Resume".
    static constexpr int ResumeWindowDays = 30;

    using Inject = platform::di::Deps<IDesignModeService, data::ICmsStorageDevice, data::IDateTimeService>;

    BrandHubWatchViewModel(std::shared_ptr<IDesignModeService> designModeService,
                           std::shared_ptr<data::ICmsStorageDevice> storageDevice,
                           std::shared_ptr<data::IDateTimeService> dateTimeService);

    using CoreViewModel::BindToData;
    // Fails with ArgumentNullException for no data and ArgumentException for anything but an episode.
    void BindToData(const QVariant& data) override;
    void OnLoaded() override;

    const std::shared_ptr<data::EpisodeModel>& Episode() const { return _episode; }
    void SetEpisode(std::shared_ptr<data::EpisodeModel> episode);
    bool IsResumeable() const;
    QString PlayTextString() const;
    QObject* EpisodeObject() const { return _episode.get(); }

    // Whether `progressList` holds an entry for the asset updated at most 30 whole days before `now`
    // (a later update time counts too).
    static bool HasRecentProgress(const ProgressList& progressList, const QString& mediaAssetId,
                                  const data::DateTime& now);

signals:
    void episodeChanged();
    void playTextStringChanged();

private:
    void ReadProgress();

    std::shared_ptr<data::ICmsStorageDevice> _storageDevice;
    std::shared_ptr<data::IDateTimeService> _dateTimeService;
    std::optional<ProgressList> _progressList;
    std::shared_ptr<data::EpisodeModel> _episode;
};

}  // namespace rewinda::shell
