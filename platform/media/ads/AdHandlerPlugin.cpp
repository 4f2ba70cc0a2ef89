/*
 * Runs advert breaks one after another from a queue. PlayBreak queues a break, StartNextBreak
 * pauses the programme, and StartNextCreative and FinishCreative call each other until the
 * creatives run out and FinishBreak closes the break. Each creative gets its own engine, whose
 * status, position and error signals drive the tracking; a watchdog timer covers an engine that
 * does not start. _current and _creativeIndex name the advert in hand, so its tracking must be
 * sent before the index moves on.
 */
#include "platform/media/ads/AdHandlerPlugin.h"

#include "platform/media/IMediaEngine.h"
#include "platform/media/MediaLog.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/ads/AdScheduleReader.h"
#include "platform/net/HttpTransport.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

namespace {

// VAST error codes told to an advert's error addresses.
constexpr int kErrorNoSupportedMedia = 403;
constexpr int kErrorMediaTimeout = 402;
constexpr int kErrorCannotPlay = 405;

}  // namespace

AdHandlerPlugin::AdHandlerPlugin(std::shared_ptr<net::HttpTransport> transport,
                                 std::shared_ptr<system::Scheduler> scheduler)
    : _transport(std::move(transport)), _scheduler(std::move(scheduler)) {}

AdHandlerPlugin::~AdHandlerPlugin() {
    Unload();
}

void AdHandlerPlugin::Unload() {
    // The watchdog callback holds a bare `this`, so it must be cancelled before the plugin goes
    // away; the destructor relies on this. Waiting breaks are dropped unplayed.
    if (_watchdog != system::Scheduler::kNoTimer) {
        _scheduler->Cancel(_watchdog);
        _watchdog = system::Scheduler::kNoTimer;
    }
    DropEngine();
    _pending.clear();
    _playing = false;
    _adState = media::AdvertisingState::None;
}

void AdHandlerPlugin::PlayBreak(const AdBreak& adBreak, bool resumeProgramme) {
    if (!Player()) {
        return;
    }
    _pending.push_back({adBreak, resumeProgramme});
    if (!_playing) {
        StartNextBreak();
    }
}

void AdHandlerPlugin::StartNextBreak() {
    if (_pending.empty() || !Player()) {
        return;
    }
    _current = std::move(_pending.front());
    _pending.pop_front();
    _playing = true;
    _creativeIndex = 0;
    qCInfo(lcAds) << "break" << _current.adBreak.breakId << "starts with" << _current.adBreak.creatives.size()
                  << "adverts";
    SetAdState(media::AdvertisingState::Loading);
    Player()->Pause();
    // Told once per break, before any advert; a break with no creatives still sends these and then
    // ends at once.
    Track(_current.adBreak.rejectedErrors, kErrorNoSupportedMedia);
    StartNextCreative();
}

void AdHandlerPlugin::StartNextCreative() {
    MediaPlayer* player = Player();
    if (!player) {
        return;
    }
    if (_creativeIndex >= _current.adBreak.creatives.size()) {
        FinishBreak();
        return;
    }
    const LinearCreative& creative = _current.adBreak.creatives[_creativeIndex];
    _creativeStarted = false;
    _quartilesTold = 0;
    _engine = player->CreateAdEngine();
    if (!_engine) {
        qCWarning(lcAds) << "no engine for adverts; advert" << creative.adId << "skipped";
        Track(creative.errors, kErrorCannotPlay);
        FinishCreative(false);
        return;
    }
    connect(_engine.get(), &IMediaEngine::statusChanged, this,
            [this](IMediaEngine::Status status) { OnAdStatus(int(status)); });
    connect(_engine.get(), &IMediaEngine::positionChanged, this, &AdHandlerPlugin::OnAdPosition);
    connect(_engine.get(), &IMediaEngine::errorOccurred, this, [this](MediaEngineError error) {
        qCWarning(lcAds) << "advert failed:" << MediaErrorText(error);
        Track(_current.adBreak.creatives[_creativeIndex].errors, kErrorCannotPlay);
        FinishCreative(false);
    });
    // Signals and watchdog are in place before SetSource, so nothing the engine reports while
    // opening is missed.
    _watchdog = _scheduler->Schedule(kStartTimeout, [this] {
        _watchdog = system::Scheduler::kNoTimer;
        if (!_creativeStarted && _playing) {
            qCWarning(lcAds) << "advert did not start in time; skipped";
            Track(_current.adBreak.creatives[_creativeIndex].errors, kErrorMediaTimeout);
            FinishCreative(false);
        }
    });
    qCInfo(lcAds) << "advert" << creative.adId << "from" << LoggableUrl(creative.mediaFile);
    _engine->SetSource(creative.mediaFile);
    _engine->Play();
}

void AdHandlerPlugin::OnAdStatus(int value) {
    const auto status = IMediaEngine::Status(value);
    if (status == IMediaEngine::Status::Paused && !_creativeStarted && _engine) {
        // Opened: some engines wait for a second play request once the media is open.
        _engine->Play();
        return;
    }
    // _creativeStarted lets only the first Playing count: coming back from Buffering must not tell
    // the impression a second time.
    if (status == IMediaEngine::Status::Playing && !_creativeStarted) {
        _creativeStarted = true;
        if (_watchdog != system::Scheduler::kNoTimer) {
            _scheduler->Cancel(_watchdog);
            _watchdog = system::Scheduler::kNoTimer;
        }
        // The state stays Linear through the gaps between adverts, so only the first start in a
        // break changes it.
        SetAdState(media::AdvertisingState::Linear);
        Track(_current.adBreak.creatives[_creativeIndex].impressions);
        TrackEvent(u"creativeView"_s);
        TrackEvent(u"start"_s);
        return;
    }
    if (status == IMediaEngine::Status::Ended) {
        // The last position report may fall short of the end, so quartiles not yet told go out
        // here, before complete.
        OnAdPosition(_engine ? _engine->Duration().count() : 0);
        TrackEvent(u"complete"_s);
        FinishCreative(true);
    }
}

void AdHandlerPlugin::OnAdPosition(qint64 positionMs) {
    if (!_creativeStarted || !_engine) {
        return;
    }
    const LinearCreative& creative = _current.adBreak.creatives[_creativeIndex];
    const qint64 duration =
        _engine->Duration().count() > 0 ? _engine->Duration().count() : creative.duration.count();
    if (duration <= 0) {
        return;
    }
    static const QString kQuartiles[] = {u"firstQuartile"_s, u"midpoint"_s, u"thirdQuartile"_s};
    // Tests position / duration >= n / 4 in whole numbers, in a loop because a jump may pass
    // several marks. With 30000 ms, a jump from 7000 to 16000 gives 64000, past 30000 and 60000
    // but not 90000, so two events go out.
    while (_quartilesTold < 3 && positionMs * 4 >= duration * (_quartilesTold + 1)) {
        TrackEvent(kQuartiles[_quartilesTold++]);
    }
}

void AdHandlerPlugin::FinishCreative(bool played) {
    if (_watchdog != system::Scheduler::kNoTimer) {
        _scheduler->Cancel(_watchdog);
        _watchdog = system::Scheduler::kNoTimer;
    }
    // The old engine must leave _engine before StartNextCreative assigns a new one: that
    // assignment would delete it at once, perhaps inside its own signal.
    DropEngine();
    emit creativeFinished(_current.adBreak.creatives[_creativeIndex].adId, played);
    ++_creativeIndex;
    StartNextCreative();
}

void AdHandlerPlugin::FinishBreak() {
    qCInfo(lcAds) << "break" << _current.adBreak.breakId << "ends";
    _playing = false;
    const bool resume = _current.resumeProgramme;
    SetAdState(media::AdvertisingState::None);
    if (resume && Player()) {
        Player()->PlayResume();
    }
    StartNextBreak();
}

void AdHandlerPlugin::SetAdState(media::AdvertisingState state) {
    if (state == _adState) {
        return;
    }
    _adState = state;
    // The player is told before the signal goes out, so listeners run after it has been informed.
    if (Player()) {
        Player()->SetAdvertisingState(state);
    }
    emit adStateChanged(state);
}

void AdHandlerPlugin::DropEngine() {
    if (!_engine) {
        return;
    }
    // The engine may be the one whose signal is being handled: silence it now, free it later.
    _engine->disconnect(this);
    // The empty source ends playback now, since the object itself lives on until the event loop
    // deletes it.
    _engine->SetSource(QUrl());
    _engine.release()->deleteLater();
}

void AdHandlerPlugin::TrackEvent(const QString& event) {
    const auto& tracking = _current.adBreak.creatives[_creativeIndex].tracking;
    const auto it = tracking.constFind(event);
    if (it != tracking.constEnd()) {
        Track(*it);
    }
}

void AdHandlerPlugin::Track(const QList<QUrl>& urls, int errorCode) {
    if (!_transport) {
        return;
    }
    for (const QUrl& url : urls) {
        QString text = url.toString(QUrl::FullyEncoded);
        const QString code = QString::number(errorCode);
        // The placeholder may come out of toString percent-encoded or plain, so both forms are
        // replaced: code=[ERRORCODE] becomes code=402 after a timeout.
        text.replace(u"%5BERRORCODE%5D"_s, code).replace(u"[ERRORCODE]"_s, code);
        const QUrl target(text, QUrl::StrictMode);
        if (!AdScheduleReader::IsWebUrl(target)) {
            continue;
        }
        net::HttpRequest request;
        request.url = target;
        // The callback captures just the address, not `this`, so a reply may arrive after the
        // plugin is gone. A failed request is logged and not repeated.
        _transport->Send(std::move(request), [target](net::HttpResult result) {
            if (!result.Succeeded()) {
                qCInfo(lcAds) << "tracking request failed:" << LoggableUrl(target);
            }
        });
    }
}

}  // namespace rewinda::platform::media
