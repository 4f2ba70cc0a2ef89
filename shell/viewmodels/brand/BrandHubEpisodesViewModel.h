/*
 * Presents a series' episodes, theme and stored progress to QML. The C++ accessors work with
 * shared pointers and typed lists, while the QML properties read converted forms: a list of
 * objects, the theme's Cta text and a count. Episodes and progress are set separately, so a view
 * can see the episodes before their progress has arrived.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

#include "data/cms/config/ThemeModel.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/cms/storage/Progress.h"
#include "data/foundation/models/EpisodeModel.h"
#include "platform/di/Inject.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/CoreViewModel.h"

namespace rewinda::shell {

// One series' episodes on the brand page, with the viewer's locally stored progress for "Resume".
class BrandHubEpisodesViewModel : public CoreViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList episodes READ EpisodeItems NOTIFY episodesChanged)
    Q_PROPERTY(QString latestProgId READ LatestProgId NOTIFY latestProgIdChanged)
    Q_PROPERTY(QString themeCta READ ThemeCta NOTIFY themeChanged)
    Q_PROPERTY(int progressCount READ ProgressCount NOTIFY progressListChanged)

public:
    using EpisodeList = QList<std::shared_ptr<data::EpisodeModel>>;
    using ProgressList = QList<std::shared_ptr<data::Progress>>;
    // The tag sent with each progress read. It is a constant, so no sign-in state enters the
    // request.
    static constexpr QStringView GAMER_TAG = u"0";

    using Inject = platform::di::Deps<IDesignModeService, data::ICmsStorageDevice>;

    // The parameters follow the order in Inject. The design mode service is accepted but not kept;
    // a null storage device is refused.
    BrandHubEpisodesViewModel(std::shared_ptr<IDesignModeService> designModeService,
                              std::shared_ptr<data::ICmsStorageDevice> storageDevice);

    using CoreViewModel::BindToData;
    // Fails with ArgumentNullException for no data and ArgumentException for anything but a series.
    void BindToData(const QVariant& data) override;
    void OnLoaded() override;

    const EpisodeList& Episodes() const { return _episodes; }
    // Also asks the storage device for the viewer's progress.
    void SetEpisodes(EpisodeList episodes);
    // Has the Get prefix because ProgressList already names the list type in this class.
    const ProgressList& GetProgressList() const { return _progressList; }
    void SetProgressList(ProgressList list);
    const std::shared_ptr<const data::ThemeModel>& Theme() const { return _theme; }
    void SetTheme(std::shared_ptr<const data::ThemeModel> theme);
    const QString& LatestProgId() const { return _latestProgId; }
    void SetLatestProgId(QString id);

    // Built anew on each read. The entries are plain pointers, kept alive by _episodes and not by
    // the returned list.
    QVariantList EpisodeItems() const;
    // A null string while no theme is set.
    QString ThemeCta() const { return _theme ? _theme->Cta : QString(); }
    int ProgressCount() const { return int(_progressList.size()); }

signals:
    void episodesChanged();
    void latestProgIdChanged();
    void themeChanged();
    void progressListChanged();

private:
    void ReadProgress();

    // Checked in the constructor and not reassigned, so ReadProgress dereferences it without a
    // test.
    std::shared_ptr<data::ICmsStorageDevice> _storageDevice;
    EpisodeList _episodes;
    ProgressList _progressList;
    std::shared_ptr<const data::ThemeModel> _theme;
    QString _latestProgId;
};

}  // namespace rewinda::shell
