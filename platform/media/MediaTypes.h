#pragma once

#include <QMetaType>
#include <QString>

#include <chrono>

namespace rewinda::platform::media {

using Milliseconds = std::chrono::milliseconds;

// The media element states the player reports: one state derived from the engine and the player's own
// requests, every transition logged.
enum class MediaElementState { Closed, Opening, Buffering, Playing, Paused, Stopped };

// Whether an advert is being prepared or shown instead of the programme.
enum class AdvertisingState { None, Loading, Linear, NonLinear };

// What the player does when the programme reaches its end.
enum class MediaEndedBehavior { Manual, Reset, Stop };

// Which interactions bring up or hide the player's control panel; None leaves it to the page.
enum class InteractionType { None = 0, Tap = 1, Hover = 2, Key = 4, All = 7 };

// Engine failures as fixed kinds: the engine's own texts may carry the stream address, so they stay in
// the engine (masked in its log) and never travel further.
enum class MediaEngineError { None, SourceNotSupported, Network, Decode, AccessDenied, Resource };

// The fixed text reported for an engine error, in the platform's error-code style.
QString MediaErrorText(MediaEngineError error);

QString ToString(MediaElementState state);
QString ToString(AdvertisingState state);

// A point on the programme's timeline; the ad scheduler places "Advertisement.Play" markers at breaks.
struct TimelineMarker {
    Milliseconds time{0};
    QString type;
    QString id;

    bool operator==(const TimelineMarker&) const = default;
};

// A marker the control panel draws on its timeline.
struct VisualMarker {
    Milliseconds time{0};

    bool operator==(const VisualMarker&) const = default;
};

inline constexpr QStringView kAdvertisementMarkerType = u"Advertisement.Play";

}  // namespace rewinda::platform::media

Q_DECLARE_METATYPE(rewinda::platform::media::MediaElementState)
Q_DECLARE_METATYPE(rewinda::platform::media::AdvertisingState)
Q_DECLARE_METATYPE(rewinda::platform::media::TimelineMarker)
