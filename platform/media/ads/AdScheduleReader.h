#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QString>

#include <optional>

#include "platform/media/ads/AdSchedule.h"

namespace rewinda::platform::media {

// Reads an IAB VMAP 1.0 schedule whose breaks carry VAST 3 (or 2, 4) inline linear adverts. The ad
// server's answer is outside input: anything unusable is dropped rather than trusted, and the schedule is
// bounded (breaks, adverts, addresses, times), so a hostile or broken answer yields fewer adverts, never
// a stalled programme.
class AdScheduleReader {
public:
    static constexpr int kMaxBreaks = 64;
    static constexpr int kMaxAdsPerBreak = 16;
    static constexpr int kMaxUrlsPerEvent = 16;
    static constexpr qsizetype kMaxDocumentBytes = 2 * 1024 * 1024;
    // Longer times are not believed (a break a day into a programme, an advert of hours).
    static constexpr Milliseconds kMaxOffset{24LL * 3600 * 1000};
    static constexpr Milliseconds kMaxCreativeDuration{3600LL * 1000};

    // Null with `error` set when the document is not a VMAP schedule at all.
    static std::optional<AdSchedule> ReadVmap(const QByteArray& document, QString* error = nullptr);

    // The usable inline linear adverts of a VAST element, in sequence order.
    static void ReadVast(const QDomElement& vast, AdBreak& into);

    // "HH:MM:SS" or "HH:MM:SS.mmm"; null when malformed or beyond `limit`.
    static std::optional<Milliseconds> ParseClockTime(const QString& text, Milliseconds limit);

    // Only http and https addresses are ever requested or played.
    static bool IsWebUrl(const QUrl& url);
};

}  // namespace rewinda::platform::media
