/*
 * Turns the bytes of an ad server's answer into a schedule of breaks, keeping no state between
 * calls. ReadVmap checks the document as a whole, then builds one break at a time and hands its
 * VAST element to ReadVast, which fills in the adverts. A document that fails the first checks
 * gives null and a reason; an unusable break or advert is skipped and reading goes on. The
 * finished breaks are sorted into playing order, because the plugin takes the first one that
 * matches.
 */
#include "platform/media/ads/AdScheduleReader.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <algorithm>

#include "platform/media/MediaLog.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

namespace {

// The root's namespace must equal one of these exactly; a VMAP root in another namespace is
// refused.
const QStringList kVmapNamespaces{u"http://www.iab.net/videosuite/vmap"_s, u"http://www.iab.net/vmap-1.0"_s};

// Media types an engine here can play.
bool IsPlayableType(const QString& type) {
    const QString lower = type.trimmed().toLower();
    // A media file that states no type is let through, so a missing attribute alone does not cost
    // the advert.
    return lower.isEmpty() || lower == u"video/mp4" || lower == u"video/webm" || lower == u"video/mp2t" ||
           lower == u"application/x-mpegurl" || lower == u"application/vnd.apple.mpegurl";
}

// Looks at direct children only, in document order. A null parent has no children and gives an
// empty list, so lookups can be chained through absent elements.
QList<QDomElement> Children(const QDomElement& parent, QStringView localName) {
    QList<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // localName() is empty for elements parsed without namespace processing; the tag name
        // stands in for it, which lets ReadVast work on such elements too.
        const QString name = child.localName().isEmpty() ? child.tagName() : child.localName();
        if (name == localName) {
            found.append(child);
        }
    }
    return found;
}

QDomElement Child(const QDomElement& parent, QStringView localName) {
    const QList<QDomElement> found = Children(parent, localName);
    return found.isEmpty() ? QDomElement() : found.first();
}

void AddUrl(QList<QUrl>& into, const QDomElement& element) {
    // The limit counts addresses kept, not elements seen: a rejected address uses up no place.
    if (into.size() >= AdScheduleReader::kMaxUrlsPerEvent) {
        return;
    }
    // Strict parsing makes a malformed address invalid instead of repairing it, so IsWebUrl then
    // turns it down.
    const QUrl url(element.text().trimmed(), QUrl::StrictMode);
    if (AdScheduleReader::IsWebUrl(url)) {
        into.append(url);
    }
}

// The first file in document order that passes the delivery, type and address tests wins; bitrate
// and size are not compared. An empty address means that none passed.
QUrl ChooseMediaFile(const QDomElement& mediaFiles) {
    for (const QDomElement& file : Children(mediaFiles, u"MediaFile")) {
        const QString delivery = file.attribute(u"delivery"_s).trimmed().toLower();
        if (!delivery.isEmpty() && delivery != u"progressive" && delivery != u"streaming") {
            continue;
        }
        if (!IsPlayableType(file.attribute(u"type"_s))) {
            continue;
        }
        const QUrl url(file.text().trimmed(), QUrl::StrictMode);
        if (AdScheduleReader::IsWebUrl(url)) {
            return url;
        }
    }
    return {};
}

struct Offset {
    AdBreakKind kind;
    Milliseconds time{0};
};

// Folds the ways of writing the start and the end into pre-roll and post-roll, so a mid-roll has a
// time above zero. "00:00:00" gives a pre-roll and "00:10:00" a mid-roll at 600000 ms. Percentages
// other than 0% and 100% do not match the clock pattern and give null.
std::optional<Offset> ParseOffset(const QString& text) {
    const QString value = text.trimmed().toLower();
    if (value == u"start") {
        return Offset{AdBreakKind::Preroll};
    }
    if (value == u"end") {
        return Offset{AdBreakKind::Postroll};
    }
    if (value == u"0%") {
        return Offset{AdBreakKind::Preroll};
    }
    if (value == u"100%") {
        return Offset{AdBreakKind::Postroll};
    }
    const auto time = AdScheduleReader::ParseClockTime(value, AdScheduleReader::kMaxOffset);
    if (!time) {
        return std::nullopt;
    }
    if (*time == Milliseconds{0}) {
        return Offset{AdBreakKind::Preroll};
    }
    return Offset{AdBreakKind::Midroll, *time};
}

}  // namespace

bool AdScheduleReader::IsWebUrl(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

std::optional<Milliseconds> AdScheduleReader::ParseClockTime(const QString& text, Milliseconds limit) {
    // Minutes and seconds stop at 59, while hours may have up to three digits; the limit below
    // bounds them.
    static const QRegularExpression pattern(uR"(^(\d{1,3}):([0-5]\d):([0-5]\d)(?:\.(\d{1,3}))?$)"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QString fraction = match.captured(4);
    // Padding on the right makes the digits milliseconds: ".5" becomes "500", ".05" becomes "050",
    // and no fraction becomes "000". Without it ".5" would count as 5 ms.
    while (fraction.size() < 3) {
        fraction.append(u'0');
    }
    // "01:02:03.5" gives ((1 * 60 + 2) * 60 + 3) * 1000 + 500 = 3723500.
    const qint64 ms = ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60 +
                       match.captured(3).toLongLong()) *
                          1000 +
                      fraction.toLongLong();
    // The limit itself is still accepted: "24:00:00" passes with kMaxOffset.
    if (Milliseconds{ms} > limit) {
        return std::nullopt;
    }
    return Milliseconds{ms};
}

void AdScheduleReader::ReadVast(const QDomElement& vast, AdBreak& into) {
    QList<QDomElement> ads = Children(vast, u"Ad");
    // Adverts of a pod play in their sequence order; those without one keep the document's order after.
    std::stable_sort(ads.begin(), ads.end(), [](const QDomElement& a, const QDomElement& b) {
        bool aHas = false;
        bool bHas = false;
        const int aSequence = a.attribute(u"sequence"_s).toInt(&aHas);
        const int bSequence = b.attribute(u"sequence"_s).toInt(&bHas);
        // A sequence that is not a number counts as none. Two adverts without one compare as
        // equal, which the stable sort needs to keep their order: sequences 2, none, 1 come out as
        // 1, 2, none.
        if (aHas != bHas) {
            return aHas;
        }
        return aHas && aSequence < bSequence;
    });
    // Counts the adverts kept, so skipped ones do not use up the break's limit.
    int taken = 0;
    for (const QDomElement& ad : ads) {
        if (taken >= kMaxAdsPerBreak) {
            qCWarning(lcAds) << "break" << into.breakId
                             << "has more adverts than are played; the rest are dropped";
            break;
        }
        const QDomElement inLine = Child(ad, u"InLine");
        if (inLine.isNull()) {
            // Wrappers would send the player on to another ad server's answer; they are not followed.
            qCInfo(lcAds) << "advert" << ad.attribute(u"id"_s) << "is not an inline advert; skipped";
            continue;
        }
        LinearCreative creative;
        creative.adId = ad.attribute(u"id"_s);
        for (const QDomElement& impression : Children(inLine, u"Impression")) {
            AddUrl(creative.impressions, impression);
        }
        // Read before the media is checked, because a rejected advert still passes these addresses
        // on to the break.
        for (const QDomElement& error : Children(inLine, u"Error")) {
            AddUrl(creative.errors, error);
        }
        QDomElement linear;
        // The first creative with a Linear element is used and later ones are ignored. If there is
        // none, the last lookup leaves the element null for the test below.
        for (const QDomElement& candidate : Children(Child(inLine, u"Creatives"), u"Creative")) {
            linear = Child(candidate, u"Linear");
            if (!linear.isNull()) {
                break;
            }
        }
        if (linear.isNull()) {
            qCInfo(lcAds) << "advert" << creative.adId << "has no linear creative; skipped";
            continue;
        }
        creative.mediaFile = ChooseMediaFile(Child(linear, u"MediaFiles"));
        // A missing Duration element has empty text, which does not parse, so the advert is
        // rejected just as for a malformed time.
        const auto duration = ParseClockTime(Child(linear, u"Duration").text(), kMaxCreativeDuration);
        if (creative.mediaFile.isEmpty() || !duration) {
            qCWarning(lcAds) << "advert" << creative.adId
                             << "has no playable http(s) media or a bad duration; skipped";
            into.rejectedErrors.append(creative.errors);
            continue;
        }
        creative.duration = *duration;
        for (const QDomElement& tracking : Children(Child(linear, u"TrackingEvents"), u"Tracking")) {
            const QString event = tracking.attribute(u"event"_s).trimmed();
            if (!event.isEmpty()) {
                // The address limit applies to each event name separately, and repeated elements
                // for one event add to the same list.
                AddUrl(creative.tracking[event], tracking);
            }
        }
        into.creatives.push_back(std::move(creative));
        ++taken;
    }
}

std::optional<AdSchedule> AdScheduleReader::ReadVmap(const QByteArray& document, QString* error) {
    // Stores the reason only if the caller asked for it, and returns the null result in the same
    // step.
    auto fail = [error](const QString& why) -> std::optional<AdSchedule> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    // Checked before parsing, so that an oversized answer never gets built into a tree.
    if (document.size() > kMaxDocumentBytes) {
        return fail(u"the ad schedule is too large"_s);
    }
    QDomDocument dom;
    QString parseError;
    // The second argument turns on namespace processing; without it the root's local name and
    // namespace would be empty and the next test would refuse each document.
    if (!dom.setContent(document, true, &parseError)) {
        return fail(u"the ad schedule is not well-formed XML: "_s + parseError);
    }
    const QDomElement root = dom.documentElement();
    if (root.localName() != u"VMAP" || !kVmapNamespaces.contains(root.namespaceURI())) {
        return fail(u"the ad schedule is not a VMAP document"_s);
    }
    AdSchedule schedule;
    for (const QDomElement& breakElement : Children(root, u"AdBreak")) {
        // Only breaks already kept count here; skipped ones leave room for later ones.
        if (int(schedule.breaks.size()) >= kMaxBreaks) {
            qCWarning(lcAds) << "the schedule has more breaks than are played; the rest are dropped";
            break;
        }
        const QString breakType = breakElement.attribute(u"breakType"_s).toLower();
        // The type is a comma-separated list whose entries are compared whole: "linear,nonlinear"
        // is taken, "nonlinear" alone is not.
        if (!breakType.split(u',').contains(u"linear"_s)) {
            continue;
        }
        const auto offset = ParseOffset(breakElement.attribute(u"timeOffset"_s));
        if (!offset) {
            qCWarning(lcAds) << "break" << breakElement.attribute(u"breakId"_s)
                             << "has an unusable time offset; skipped";
            continue;
        }
        AdBreak adBreak;
        adBreak.breakId = breakElement.attribute(u"breakId"_s);
        if (adBreak.breakId.isEmpty()) {
            // Markers and the record of played breaks refer to a break by its id, so one is made
            // up from the number of breaks kept so far: with two kept, "break-2".
            adBreak.breakId = u"break-"_s + QString::number(schedule.breaks.size());
        }
        adBreak.kind = offset->kind;
        adBreak.time = offset->time;
        const QDomElement vast = Child(Child(Child(breakElement, u"AdSource"), u"VASTAdData"), u"VAST");
        if (vast.isNull()) {
            qCInfo(lcAds) << "break" << adBreak.breakId << "carries no inline VAST; skipped";
            continue;
        }
        ReadVast(vast, adBreak);
        // A break whose adverts were all rejected is still kept if it has error addresses to tell;
        // one with neither is dropped.
        if (adBreak.creatives.empty() && adBreak.rejectedErrors.isEmpty()) {
            continue;
        }
        schedule.breaks.push_back(std::move(adBreak));
    }
    // Pre-rolls come first, then mid-rolls by time, then post-rolls. Breaks of equal rank and time
    // keep the document's order.
    std::stable_sort(schedule.breaks.begin(), schedule.breaks.end(), [](const AdBreak& a, const AdBreak& b) {
        auto rank = [](const AdBreak& x) {
            return x.kind == AdBreakKind::Preroll ? 0 : x.kind == AdBreakKind::Midroll ? 1 : 2;
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a.time < b.time;
    });
    return schedule;
}

}  // namespace rewinda::platform::media
