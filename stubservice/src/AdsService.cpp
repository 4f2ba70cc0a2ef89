/*
 * Plays the part of an ad server: one route returns either a video ad schedule or a redirect to a
 * sponsor image, the other accepts tracking calls. For a schedule, SlotsOf parses the requested
 * slots from the raw query and Schedule writes one break for each, with clip lengths taken from
 * the catalogue. The tracking addresses in that schedule lead back to the second route. For an
 * image, SponsorImage picks the file by site section, and an empty choice means there is no
 * sponsor.
 */
#include "Responses.h"
#include "ServiceRegistry.h"

#include <QStringList>
#include <QUrl>

#include <QXmlStreamWriter>
#include <memory>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// One requested ad break. The position is in seconds and matters only for kinds other than preroll
// and postroll.
struct Slot {
    QString id;
    QString kind;  // preroll, midroll, postroll
    int position = 0;
};

// The ad server's request syntax: "&"-separated pairs, then ";"-separated sections, of which those
// starting with "slid=" each describe one slot.
std::vector<Slot> SlotsOf(const QString& query) {
    std::vector<Slot> slots_;
    // For "nw=1&resp=xml;slid=a&tpcl=midroll&tpos=600" the first section is skipped and the second
    // gives slot a, a midroll at 600 seconds. Slots keep the order of the request.
    for (const QString& section : query.split(u';')) {
        if (!section.startsWith(u"slid=")) {
            continue;
        }
        Slot slot;
        for (const QString& pair : section.split(u'&')) {
            const QString name = pair.section(u'=', 0, 0);
            // Decoding comes after splitting, so an encoded "&" or ";" inside a value does not cut
            // it. Taking everything after the first "=" keeps later equals signs: "slid=a=b" gives
            // "a=b".
            const QString value = QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
            if (name == u"slid") {
                slot.id = value;
            } else if (name == u"tpcl") {
                slot.kind = value;
            } else if (name == u"tpos") {
                // Text that is not a number becomes 0.
                slot.position = value.toInt();
            }
        }
        slots_.push_back(slot);
    }
    return slots_;
}

// Gives the VMAP time offset of a break. Any kind other than preroll and postroll, even an unknown
// one, is placed by its position.
QString Offset(const Slot& slot) {
    if (slot.kind == u"preroll") {
        return u"start"_s;
    }
    if (slot.kind == u"postroll") {
        return u"end"_s;
    }
    // Negative positions are raised to 0. As an example, 3725 seconds gives 1 hour, 2 minutes and
    // 5 seconds, written 01:02:05.000.
    const int s = std::max(slot.position, 0);
    return QStringLiteral("%1:%2:%3.000")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Programmes shorter than this get one short clip per break, so that a whole session with breaks
// plays in moments.
constexpr int kShortProgrammeSeconds = 300;

// An IAB VMAP 1.0 schedule, one break per slot, each carrying VAST 3.0 linear creatives that point at
// the generated ad clips, with impression, progress and error addresses on /ad/l/1.
QByteArray Schedule(const std::vector<Slot>& slots_, const Catalogue& catalogue, const QString& baseUrl,
                    const QString& assetId, int videoSeconds) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    const QString vmap = u"http://www.iab.net/videosuite/vmap"_s;
    // Declared before the root is opened, so the declaration lands on the root element. Elements
    // written with this address get the vmap prefix, while the VAST elements inside stay without
    // one.
    xml.writeNamespace(vmap, u"vmap"_s);
    xml.writeStartElement(vmap, u"VMAP"_s);
    xml.writeAttribute(u"version"_s, u"1.0"_s);
    // With no slots the result is still a well-formed document, holding an empty VMAP element.
    for (const Slot& slot : slots_) {
        xml.writeStartElement(vmap, u"AdBreak"_s);
        xml.writeAttribute(u"timeOffset"_s, Offset(slot));
        xml.writeAttribute(u"breakType"_s, u"linear"_s);
        xml.writeAttribute(u"breakId"_s, slot.id);
        xml.writeStartElement(vmap, u"AdSource"_s);
        xml.writeAttribute(u"id"_s, slot.id);
        xml.writeAttribute(u"allowMultipleAds"_s, u"true"_s);
        xml.writeAttribute(u"followRedirects"_s, u"true"_s);
        xml.writeStartElement(vmap, u"VASTAdData"_s);
        xml.writeStartElement(u"VAST"_s);
        xml.writeAttribute(u"version"_s, u"3.0"_s);
        // Mid-rolls are pods of both clips; pre- and post-rolls one clip each.
        QStringList clips{slot.kind == u"postroll" ? u"ad-30s"_s : u"ad-15s"_s};
        if (slot.kind == u"midroll") {
            clips.append(u"ad-30s"_s);
        }
        // Replaces the list chosen above, the mid-roll pod included: 299 seconds gives one short
        // clip, 300 the usual ones. A length of 0, which is also what a missing or unreadable
        // value becomes, keeps the usual clips.
        if (videoSeconds > 0 && videoSeconds < kShortProgrammeSeconds) {
            clips = QStringList{u"ad-05s"_s};
        }
        // Starts again in each break, so in a mid-roll pod the 15-second clip is 1 and the
        // 30-second clip is 2.
        int sequence = 1;
        for (const QString& clipId : clips) {
            // Stays 0 when the catalogue does not list the clip, which gives a duration of
            // 00:00:00.
            int seconds = 0;
            for (const MediaItem& clip : catalogue.AdClips()) {
                if (clip.id == clipId) {
                    seconds = clip.seconds;
                }
            }
            xml.writeStartElement(u"Ad"_s);
            xml.writeAttribute(u"id"_s, slot.id + u"-"_s + clipId);
            xml.writeAttribute(u"sequence"_s, QString::number(sequence++));
            xml.writeStartElement(u"InLine"_s);
            xml.writeTextElement(u"AdSystem"_s, u"rewinda-stub"_s);
            xml.writeTextElement(u"AdTitle"_s, clipId);
            const QString adId = slot.id + u"-"_s + clipId;
            // The base of all reporting addresses for this ad: the impression uses it unchanged,
            // and errors and progress events append their own parameters. The asset id is encoded
            // so that its characters cannot break up the query.
            const QString logUrl = baseUrl + u"/ad/l/1?slid="_s + slot.id + u"&caid="_s +
                                   QString::fromLatin1(QUrl::toPercentEncoding(assetId)) + u"&ad="_s + adId;
            xml.writeStartElement(u"Impression"_s);
            // Written as CDATA so that the "&" separators need no escaping.
            xml.writeCDATA(logUrl);
            xml.writeEndElement();
            xml.writeStartElement(u"Error"_s);
            // [ERRORCODE] is a VAST macro, left literal here for the player to fill in.
            xml.writeCDATA(logUrl + u"&event=error&code=[ERRORCODE]"_s);
            xml.writeEndElement();
            xml.writeStartElement(u"Creatives"_s);
            xml.writeStartElement(u"Creative"_s);
            xml.writeAttribute(u"sequence"_s, u"1"_s);
            xml.writeStartElement(u"Linear"_s);
            xml.writeTextElement(u"Duration"_s,
                                 QStringLiteral("00:00:%1").arg(seconds, 2, 10, QLatin1Char('0')));
            xml.writeStartElement(u"TrackingEvents"_s);
            for (const QString& event :
                 {u"start"_s, u"firstQuartile"_s, u"midpoint"_s, u"thirdQuartile"_s, u"complete"_s}) {
                xml.writeStartElement(u"Tracking"_s);
                xml.writeAttribute(u"event"_s, event);
                xml.writeCDATA(logUrl + u"&event="_s + event);
                xml.writeEndElement();
            }
            xml.writeEndElement();
            xml.writeStartElement(u"MediaFiles"_s);
            xml.writeStartElement(u"MediaFile"_s);
            xml.writeAttribute(u"delivery"_s, u"progressive"_s);
            xml.writeAttribute(u"type"_s, u"video/mp4"_s);
            xml.writeAttribute(u"width"_s, u"640"_s);
            xml.writeAttribute(u"height"_s, u"360"_s);
            xml.writeCDATA(baseUrl + u"/media/ads/"_s + clipId + u".mp4"_s);
            // These seven calls close MediaFile, MediaFiles, Linear, Creative, Creatives, InLine
            // and Ad; an element added above needs its own closing call here.
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        // Closes VAST, VASTAdData, AdSource and AdBreak, once all clips of the break are written.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// The image a sponsorship request asks for, by site section: a programme's or a collection's sponsor
// (null when unsponsored), else the application's own sponsor (home, splash screen, pause image).
QString SponsorImage(const Catalogue& catalogue, const QString& siteSection) {
    // The 12 is the length of "/programmes/", so all that follows it is taken as the brand's id.
    // An unknown brand gives a null string, the same as an unsponsored one, and does not fall back
    // to the application's sponsor.
    if (const qsizetype at = siteSection.indexOf(u"/programmes/"); at >= 0) {
        const Brand* brand = catalogue.FindBrand(siteSection.mid(at + 12));
        return brand ? brand->sponsorImage : QString();
    }
    // Works the same way, with 19 as the length of the marker.
    if (const qsizetype at = siteSection.indexOf(u"/pmlsd/collections/"); at >= 0) {
        const Collection* collection = catalogue.FindCollection(siteSection.mid(at + 19));
        return collection ? collection->sponsorImage : QString();
    }
    return u"sponsor-01.png"_s;
}

}  // namespace

// GET /ad/g/1: "resp=xml" answers the in-stream schedule of the requested slots; "resp=ad" a sponsorship
// or pause image, as a redirect to the image (204 when nothing is sponsored). GET /ad/l/1: impressions.
REWINDA_STUB_SERVICE(Ads) {
    // The handler shares ownership of this copy, so it does not depend on the argument after
    // registration.
    const auto ctx = std::make_shared<const StubContext>(context);
    context.router.Get(R"(/ad/g/1)", [ctx](const httplib::Request& request, httplib::Response& response,
                                           const RouteMatch&) {
        // The raw target is used because the slot sections repeat the same names, which a lookup
        // by parameter name could not tell apart. Without a "?" the whole target is taken, as
        // indexOf gives -1 and the start becomes 0.
        const QString target = FromStd(request.target);
        const QString query = target.mid(target.indexOf(u'?') + 1);
        const QString nw = FromStd(request.get_param_value("nw"));
        if (nw.isEmpty()) {
            SendError(response, 400, u"missing nw"_s);
            return;
        }
        const QString resp = FromStd(request.get_param_value("resp"));
        // Only "xml" selects the schedule; any other value, or none, goes on to the image.
        if (resp == u"xml") {
            SendBytes(response,
                      Schedule(SlotsOf(query), ctx->catalogue, ctx->baseUrl,
                               FromStd(request.get_param_value("caid")),
                               FromStd(request.get_param_value("vdur")).toInt()),
                      "application/xml; charset=utf-8");
            return;
        }
        const QString image = SponsorImage(
            ctx->catalogue, QUrl::fromPercentEncoding(FromStd(request.get_param_value("csid")).toUtf8()));
        // True for a null as well as an empty name, so an unknown programme and an unsponsored one
        // get the same 204.
        if (image.isEmpty()) {
            response.status = 204;
            return;
        }
        const QString width = FromStd(request.get_param_value("w"));
        const QString height = FromStd(request.get_param_value("h"));
        // Both dimensions are needed: w=300 with h=250 gives 300x250, while w=300 alone falls back
        // to 400x144.
        const QString size = width.isEmpty() || height.isEmpty() ? u"400x144"_s : width + u"x"_s + height;
        response.status = 302;
        response.set_header("Location", (ctx->baseUrl + u"/images/"_s + size + u"/"_s + image).toStdString());
    });
    // Impressions, errors and progress events all get an empty success reply, whatever their
    // parameters.
    context.router.Get(R"(/ad/l/1)", [](const httplib::Request&, httplib::Response& response,
                                        const RouteMatch&) { response.status = 204; });
}

}  // namespace rewinda::stub
