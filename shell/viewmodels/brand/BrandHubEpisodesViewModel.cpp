/*
 * Shows one series' episodes together with the progress kept on the storage device. Binding
 * unpacks a SeriesModel into theme, episodes and latest programme id. Storing the episodes starts
 * a progress read, and so does the page's loading; the result arrives through a callback that
 * replaces the progress list.
 */
#include "shell/viewmodels/brand/BrandHubEpisodesViewModel.h"

#include <QPointer>

#include "data/foundation/Ensure.h"
#include "data/foundation/Exception.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/SeriesModel.h"
#include "shell/viewmodels/brand/StoredProgress.h"

namespace rewinda::shell {

BrandHubEpisodesViewModel::BrandHubEpisodesViewModel(std::shared_ptr<IDesignModeService> designModeService,
                                                     std::shared_ptr<data::ICmsStorageDevice> storageDevice)
    : _storageDevice(std::move(storageDevice)) {
    (void)designModeService;
    data::Ensure::NotNull(QStringLiteral("storageDevice"), _storageDevice);
}

void BrandHubEpisodesViewModel::BindToData(const QVariant& data) {
    const auto object = NavigationParameter::ToObject(data);
    if (!object) {
        throw data::ArgumentNullException(QStringLiteral("data"));
    }
    // Both checks come before the first setter, so rejected data leaves the bound series as it
    // was.
    const auto series = std::dynamic_pointer_cast<SeriesModel>(object);
    if (!series) {
        throw data::ArgumentException(QStringLiteral("Expected SeriesModel object."));
    }
    SetTheme(series->Theme());
    SetEpisodes(series->Episodes());
    SetLatestProgId(series->LatestProgId());
}

void BrandHubEpisodesViewModel::SetEpisodes(EpisodeList episodes) {
    ReadProgress();
    Set(_episodes, std::move(episodes), u"Episodes");
}

void BrandHubEpisodesViewModel::OnLoaded() {
    ReadProgress();
}

void BrandHubEpisodesViewModel::ReadProgress() {
    // The list found replaces the previous one whole; nothing is merged.
    StoredProgress::Read(*_storageDevice, GAMER_TAG.toString(), DispatcherHelper(), this,
                         [this](const ProgressList& list) { SetProgressList(list); });
}

void BrandHubEpisodesViewModel::SetProgressList(ProgressList list) {
    Set(_progressList, std::move(list), u"ProgressList");
    // QML binds to progressCount, which is computed from the list, so this signal is what makes it
    // read the count again. It is raised on every call, even for an equal list.
    Q_EMIT progressListChanged();
}

void BrandHubEpisodesViewModel::SetTheme(std::shared_ptr<const data::ThemeModel> theme) {
    Set(_theme, std::move(theme), u"Theme");
    // Likewise for themeCta, which is read out of the theme.
    Q_EMIT themeChanged();
}

void BrandHubEpisodesViewModel::SetLatestProgId(QString id) {
    Set(_latestProgId, std::move(id), u"LatestProgId");
}

QVariantList BrandHubEpisodesViewModel::EpisodeItems() const {
    QVariantList items;
    for (const auto& episode : _episodes) {
        // The cast matters: QML is given QObject pointers, not shared pointers to a record type.
        items.append(QVariant::fromValue(static_cast<QObject*>(episode.get())));
    }
    return items;
}

}  // namespace rewinda::shell
