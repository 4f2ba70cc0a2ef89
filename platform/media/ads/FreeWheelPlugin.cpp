/*
 * Fetches an ad schedule and hands its breaks to the ad handler as the player reports that media
 * opened, a marker was reached, a scrub completed or media ended. LoadAds sends the request and
 * Apply stores the parsed schedule and places the mid-roll markers. The player's signals then lead
 * to PlayDue, which picks the break and records its id as handled. A generation counter, raised by
 * each load and by Unload, keeps late replies from changing the current schedule.
 */
#include "platform/media/ads/FreeWheelPlugin.h"

#include <memory>

#include "platform/media/MediaLog.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/ads/AdHandlerPlugin.h"
#include "platform/media/ads/AdScheduleReader.h"
#include "platform/net/HttpTransport.h"

namespace rewinda::platform::media {

FreeWheelPlugin::FreeWheelPlugin(std::shared_ptr<net::HttpTransport> transport)
    : _transport(std::move(transport)) {}

FreeWheelPlugin::~FreeWheelPlugin() {
    Unload();
}

void FreeWheelPlugin::Unload() {
    for (const auto& connection : _connections) {
        disconnect(connection);
    }
    _connections.clear();
    // A reply that arrives after the player is gone finds a newer generation and is dropped.
    ++_generation;
}

// Drops the old connections first, so a signal never reaches a slot here twice. The generation is
// left alone, so a load under way still takes effect after a change of player.
void FreeWheelPlugin::OnMediaPlayerChanged(MediaPlayer*) {
    for (const auto& connection : _connections) {
        disconnect(connection);
    }
    _connections.clear();
    MediaPlayer* player = Player();
    if (!player) {
        return;
    }
    _connections.append(connect(player, &MediaPlayer::mediaOpened, this, &FreeWheelPlugin::OnMediaOpened));
    _connections.append(
        connect(player, &MediaPlayer::markerReached, this, &FreeWheelPlugin::OnMarkerReached));
    _connections.append(connect(player, &MediaPlayer::mediaEnded, this, &FreeWheelPlugin::OnMediaEnded));
    _connections.append(
        connect(player, &MediaPlayer::scrubbingCompleted, this, &FreeWheelPlugin::OnScrubbingCompleted));
}

// Empties the announced list only. The schedule and its markers stay, so the breaks can still
// play.
void FreeWheelPlugin::ClearAdvertisements() {
    if (_advertisements.isEmpty()) {
        return;
    }
    _advertisements.clear();
    emit advertisementsCleared();
}

void FreeWheelPlugin::LoadAds(const QUrl& adUri, LoadCompletion completion) {
    // Raised even when no request follows: if load 2 starts before load 1 has its reply, that
    // reply carries 1, finds 2 and completes as failed.
    const quint64 generation = ++_generation;
    RemoveMarkers();
    // Cleared before the early returns, so an empty or refused address also leaves no old breaks
    // behind. The handled ids are kept: a reloaded break with the same id does not play again
    // until ClearHandledAds.
    _schedule = {};
    _deferredBreak.reset();
    if (adUri.isEmpty()) {
        qCInfo(lcAds) << "no ad request: the programme has no breaks";
        // Here and in the refusal below, the completion runs before LoadAds returns.
        if (completion) {
            completion(true);
        }
        return;
    }
    if (!AdScheduleReader::IsWebUrl(adUri) || !_transport) {
        qCWarning(lcAds) << "the ad request is not an http(s) address; no breaks";
        if (completion) {
            completion(false);
        }
        return;
    }
    qCInfo(lcAds) << "loading the ad schedule from" << LoggableUrl(adUri);
    net::HttpRequest request;
    request.url = adUri;
    _transport->Send(std::move(request), [this, guard = QPointer<FreeWheelPlugin>(this), generation,
                                          completion](net::HttpResult result) {
        bool succeeded = false;
        // The guard must be tested first: if the plugin is gone, reading _generation would touch
        // freed memory. The completion below needs no plugin and is called in either case.
        if (guard && generation == _generation) {
            if (!result.Succeeded()) {
                qCWarning(lcAds) << "the ad server failed:" << int(result.failure->kind)
                                 << result.failure->status;
            } else {
                QString error;
                auto schedule = AdScheduleReader::ReadVmap(result.response.body, &error);
                if (!schedule) {
                    qCWarning(lcAds) << "unusable ad schedule:" << error;
                } else {
                    // Applied before the completion runs, so the caller finds the new breaks in
                    // place. A valid schedule without breaks is also a success.
                    Apply(std::move(*schedule));
                    succeeded = true;
                }
            }
        }
        if (completion) {
            completion(succeeded);
        }
    });
}

void FreeWheelPlugin::Apply(AdSchedule schedule) {
    _schedule = std::move(schedule);
    QList<Advertisement> added;
    for (const AdBreak& adBreak : _schedule.breaks) {
        added.append({adBreak.kind, adBreak.breakId, adBreak.time});
        // Pre-rolls and post-rolls need no marker, since the opening and ending of the media
        // trigger them. The marker carries the break id, by which OnMarkerReached finds the break
        // again.
        if (adBreak.kind == AdBreakKind::Midroll && Player()) {
            Player()->AddMarker({adBreak.time, kAdvertisementMarkerType.toString(), adBreak.breakId});
        }
    }
    qCInfo(lcAds) << "the schedule has" << added.size() << "breaks";
    _advertisements.append(added);
    if (!added.isEmpty()) {
        emit advertisementsAdded(added);
    }
}

void FreeWheelPlugin::RemoveMarkers() {
    if (MediaPlayer* player = Player()) {
        // Filtered by type, so timeline markers of other types stay.
        player->RemoveMarkers(
            [](const TimelineMarker& marker) { return marker.type == kAdvertisementMarkerType; });
        player->ClearVisualMarkers();
    }
}

// Plays at most one break per call: the first in schedule order that has this kind and is not
// handled yet. A null breakId matches any id.
void FreeWheelPlugin::PlayDue(AdBreakKind kind, const QString& breakId, bool resumeProgramme) {
    MediaPlayer* player = Player();
    if (!player) {
        return;
    }
    for (const AdBreak& adBreak : _schedule.breaks) {
        if (adBreak.kind != kind || (!breakId.isNull() && adBreak.breakId != breakId) ||
            _handledAds.contains(adBreak.breakId)) {
            continue;
        }
        auto handler = player->FindPlugin<AdHandlerPlugin>();
        if (!handler) {
            qCWarning(lcAds) << "no ad handler; break" << adBreak.breakId << "not played";
            // Left unhandled, so the break can still play if it comes due again when a handler
            // exists.
            return;
        }
        // Recorded before the call, so that if PlayBreak leads back here the same break is not
        // started twice.
        _handledAds.insert(adBreak.breakId);
        handler->PlayBreak(adBreak, resumeProgramme);
        return;
    }
}

void FreeWheelPlugin::OnMediaOpened() {
    PlayDue(AdBreakKind::Preroll, QString(), false);
}

void FreeWheelPlugin::OnMarkerReached(const TimelineMarker& marker) {
    if (marker.type != kAdvertisementMarkerType) {
        return;
    }
    MediaPlayer* player = Player();
    if (player && player->IsScrubbing() && !_interruptScrub) {
        // One id is held, so a later marker in the same scrub replaces an earlier one.
        _deferredBreak = marker.id;
        return;
    }
    PlayDue(AdBreakKind::Midroll, marker.id, true);
}

void FreeWheelPlugin::OnScrubbingCompleted() {
    if (_deferredBreak) {
        // Copied and reset before playing, so the deferred break is used once and the slot is free
        // for a new one.
        const QString id = *_deferredBreak;
        _deferredBreak.reset();
        PlayDue(AdBreakKind::Midroll, id, true);
    }
}

void FreeWheelPlugin::OnMediaEnded() {
    PlayDue(AdBreakKind::Postroll, QString(), false);
}

}  // namespace rewinda::platform::media
