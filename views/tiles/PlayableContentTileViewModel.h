#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

#include "data/cms/storage/Progress.h"
#include "data/foundation/DateTime.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/xaml/XamlTypes.h"
#include "views/tiles/EpisodeAvailabilityConverter.h"

namespace rewinda::data {
class EpisodeModel;
}

// One displayed member of a tile: the getter, a setter that notifies on every write, and the Qt
// property bound by the layout.
#define REWINDA_TILE_PROPERTY(Type, Name, name)        \
    Q_PROPERTY(Type name READ Name NOTIFY tileChanged) \
public:                                                \
    Type Name() const {                                \
        return _##name;                                \
    }                                                  \
    void Set##Name(const Type& value) {                \
        Set(_##name, value, u## #Name);                \
    }                                                  \
                                                       \
protected:                                             \
    Type _##name {}

namespace rewinda::views {

using ProgressList = std::shared_ptr<const QList<std::shared_ptr<data::Progress>>>;
using Visibility = platform::xaml::Visibility;

// What one episode tile shows: title, subtitle, running time, time left, channel, guidance and
// progress marks, and whether its action reads as play or resume. The tile view hands it the item.
class PlayableContentTileViewModel : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QObject* content READ ContentObject NOTIFY contentChanged)
    Q_PROPERTY(bool isResumeable READ IsResumeable NOTIFY tileChanged)
    REWINDA_TILE_PROPERTY(QString, MediaAssetId, mediaAssetId);
    REWINDA_TILE_PROPERTY(QUrl, ThumbnailImageUrl, thumbnailImageUrl);
    REWINDA_TILE_PROPERTY(QString, BroadcastTime, broadcastTime);
    REWINDA_TILE_PROPERTY(Visibility, BroadcastTimeVisibility, broadcastTimeVisibility);
    REWINDA_TILE_PROPERTY(QString, Title, title);
    REWINDA_TILE_PROPERTY(QString, SubTitle, subTitle);
    REWINDA_TILE_PROPERTY(Visibility, SubTitleVisibility, subTitleVisibility);
    REWINDA_TILE_PROPERTY(QString, Summary, summary);
    REWINDA_TILE_PROPERTY(QString, Duration, duration);
    REWINDA_TILE_PROPERTY(QString, Availability, availability);
    REWINDA_TILE_PROPERTY(QString, AvailabilitySummary, availabilitySummary);
    REWINDA_TILE_PROPERTY(Visibility, GuidanceVisibility, guidanceVisibility);
    REWINDA_TILE_PROPERTY(QString, BroadcastChannel, broadcastChannel);
    REWINDA_TILE_PROPERTY(Visibility, BroadcastChannelVisibility, broadcastChannelVisibility);
    REWINDA_TILE_PROPERTY(QString, ChannelIcon, channelIcon);
    REWINDA_TILE_PROPERTY(QString, ChannelIconFocused, channelIconFocused);
    REWINDA_TILE_PROPERTY(double, Progress, progress);
    REWINDA_TILE_PROPERTY(Visibility, ProgressVisibility, progressVisibility);
    REWINDA_TILE_PROPERTY(Visibility, PlayTextVisibility, playTextVisibility);
    REWINDA_TILE_PROPERTY(Visibility, ResumeTextVisibility, resumeTextVisibility);

public:
    // An availability that ends on this date has no end.
    static const data::DateTime Year3000;
    static const EpisodeAvailabilityConverter AvailabilityConverter;

    explicit PlayableContentTileViewModel(QObject* parent = nullptr);

    const std::shared_ptr<QObject>& Content() const { return _content; }
    // Stores the item; a present item runs the content rules and then refreshes every binding.
    void SetContent(std::shared_ptr<QObject> value);
    QObject* ContentObject() const { return _content.get(); }

    const ProgressList& GetProgressList() const { return _progressList; }
    void SetProgressList(ProgressList value);
    // The viewer watched this programme within the last 30 whole days (server time).
    bool IsResumeable() const;

    // The subtitle a programme type shows, and whether it is shown at all.
    static QString SubtitleFor(const data::EpisodeModel& episode, bool& shown);
    // The resource key of a channel's logo, plain or in colour.
    static QString ChannelIconKey(const QString& channelCode, bool colour);

signals:
    void contentChanged();
    void tileChanged();

protected:
    virtual void OnContentChanged(const std::shared_ptr<QObject>& item);
    void UpdatePlayTextVisibility(const data::EpisodeModel* episode);
    // " | " before the duration when there is a subtitle, then " | " and the time left when under 30 days.
    QString AvailabilityLine(const data::EpisodeModel& episode, const QString& timeLeft) const;
    void SetChannelIcons(const QString& channelCode);
    // The subtitle by programme type, shown.
    void ApplySubtitle(const data::EpisodeModel& episode);
    static data::EpisodeModel* EpisodeOf(const std::shared_ptr<QObject>& item);

private:
    std::shared_ptr<QObject> _content;
    ProgressList _progressList;
};

}  // namespace rewinda::views
