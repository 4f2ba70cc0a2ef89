#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

#include "platform/media/IPlugin.h"
#include "platform/media/MediaTypes.h"
#include "platform/media/ads/AdSchedule.h"
#include "platform/system/Scheduler.h"

namespace rewinda::platform::net {
class HttpTransport;
}

namespace rewinda::platform::media {

class IMediaEngine;

// Plays the linear adverts of a break in an engine of their own while the programme waits, and tells the
// ad server's tracking addresses how each advert went. An advert that cannot be played (bad media, an
// engine error, no start within kStartTimeout) is reported to its error addresses and skipped; the break
// and the programme go on.
class AdHandlerPlugin final : public QObject, public PluginBase {
    Q_OBJECT
public:
    static constexpr Milliseconds kStartTimeout{10000};

    AdHandlerPlugin(std::shared_ptr<net::HttpTransport> transport,
                    std::shared_ptr<system::Scheduler> scheduler);
    ~AdHandlerPlugin() override;

    bool AutoLoadAdPlayerFactoryPlugin() const { return _autoLoadAdPlayerFactoryPlugin; }
    void SetAutoLoadAdPlayerFactoryPlugin(bool value) { _autoLoadAdPlayerFactoryPlugin = value; }
    // The layout style of companion adverts' host; companions are not shown here, so it is only kept.
    const QString& CompanionHostStyle() const { return _companionHostStyle; }
    void SetCompanionHostStyle(QString value) { _companionHostStyle = std::move(value); }

    media::AdvertisingState AdState() const { return _adState; }
    bool IsPlayingBreak() const { return _playing; }
    // Plays a break now. `resumeProgramme`: play the programme again afterwards (a mid-roll interrupts
    // playback; a pre-roll's start and a post-roll's end are the player's). A break asked for while one
    // plays waits for it.
    void PlayBreak(const AdBreak& adBreak, bool resumeProgramme);

    void Unload() override;

signals:
    void adStateChanged(rewinda::platform::media::AdvertisingState newState);
    // For tests and the log: a creative finished (played or skipped).
    void creativeFinished(const QString& adId, bool played);

private:
    struct PendingBreak {
        AdBreak adBreak;
        bool resumeProgramme = false;
    };
    void StartNextBreak();
    void StartNextCreative();
    void FinishCreative(bool played);
    void FinishBreak();
    void SetAdState(media::AdvertisingState state);
    void Track(const QList<QUrl>& urls, int errorCode = 0);
    void TrackEvent(const QString& event);
    void OnAdStatus(int status);
    void OnAdPosition(qint64 positionMs);
    void DropEngine();

    std::shared_ptr<net::HttpTransport> _transport;
    std::shared_ptr<system::Scheduler> _scheduler;
    bool _autoLoadAdPlayerFactoryPlugin = false;
    QString _companionHostStyle;
    media::AdvertisingState _adState = media::AdvertisingState::None;
    std::deque<PendingBreak> _pending;
    PendingBreak _current;
    std::size_t _creativeIndex = 0;
    bool _playing = false;
    bool _creativeStarted = false;
    int _quartilesTold = 0;
    std::unique_ptr<IMediaEngine> _engine;
    system::Scheduler::TimerId _watchdog = system::Scheduler::kNoTimer;
};

}  // namespace rewinda::platform::media
