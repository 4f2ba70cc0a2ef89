#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "platform/media/IPlugin.h"
#include "platform/media/MediaTypes.h"
#include "platform/media/ads/AdSchedule.h"

namespace rewinda::platform::net {
class HttpTransport;
}

namespace rewinda::platform::media {

// A scheduled break as the page sees it.
struct Advertisement {
    AdBreakKind kind = AdBreakKind::Midroll;
    QString breakId;
    Milliseconds time{0};

    bool operator==(const Advertisement&) const = default;
};

// The ad scheduler: loads the ad server's VMAP schedule, places one "Advertisement.Play" timeline marker
// per mid-roll, and hands each break to the player's AdHandlerPlugin when it is due: the pre-roll once
// the programme is open, a mid-roll when playback (not a seek) reaches it, the post-roll at the end.
class FreeWheelPlugin final : public QObject, public PluginBase {
    Q_OBJECT
public:
    using LoadCompletion = std::function<void(bool succeeded)>;

    explicit FreeWheelPlugin(std::shared_ptr<net::HttpTransport> transport);
    ~FreeWheelPlugin() override;

    // Whether a break may interrupt a scrub; when false, breaks wait until the scrub completes.
    bool InterruptScrub() const { return _interruptScrub; }
    void SetInterruptScrub(bool value) { _interruptScrub = value; }
    // Whether the player jumps to a break's position after a seek past it.
    bool SeekToAdPosition() const { return _seekToAdPosition; }
    void SetSeekToAdPosition(bool value) { _seekToAdPosition = value; }

    const QList<Advertisement>& Advertisements() const { return _advertisements; }
    void ClearAdvertisements();
    // The breaks already played (by id); a handled break never plays again.
    const QSet<QString>& HandledAds() const { return _handledAds; }
    void ClearHandledAds() { _handledAds.clear(); }

    // Loads the schedule from `adUri` and calls `completion` exactly once when loading has ended. An
    // empty address is a programme without adverts: an empty schedule, complete at once. A reload drops
    // the previous schedule and its markers; a reply to a superseded load completes it as failed.
    void LoadAds(const QUrl& adUri, LoadCompletion completion);

    void Unload() override;

signals:
    // Breaks added to Advertisements, in schedule order.
    void advertisementsAdded(const QList<rewinda::platform::media::Advertisement>& added);
    void advertisementsCleared();

protected:
    void OnMediaPlayerChanged(MediaPlayer* previous) override;

private:
    void Apply(AdSchedule schedule);
    void RemoveMarkers();
    void PlayDue(AdBreakKind kind, const QString& breakId, bool resumeProgramme);
    void OnMediaOpened();
    void OnMarkerReached(const TimelineMarker& marker);
    void OnMediaEnded();
    void OnScrubbingCompleted();

    std::shared_ptr<net::HttpTransport> _transport;
    bool _interruptScrub = true;
    bool _seekToAdPosition = true;
    QList<Advertisement> _advertisements;
    QSet<QString> _handledAds;
    AdSchedule _schedule;
    quint64 _generation = 0;
    std::optional<QString> _deferredBreak;
    QList<QMetaObject::Connection> _connections;
};

}  // namespace rewinda::platform::media

Q_DECLARE_METATYPE(rewinda::platform::media::Advertisement)
