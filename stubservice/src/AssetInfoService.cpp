/*
 * Answers one GET route with an XML description of an episode. The handler finds the episode by
 * its web-safe id, reads the server clock once, and then writes either a short ERROR report or the
 * full OK document. In the OK case the media URL appears twice: in clear, and encrypted under the
 * key and IV of the environment named in the path. The XML is built in a local byte array and sent
 * only when complete, so an exception during encryption leaves no half-written reply.
 */
#include "Responses.h"
#include "ServiceRegistry.h"

#include <QJsonObject>
#include <QXmlStreamWriter>

#include <openssl/evp.h>

#include <memory>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// AES-CBC with PKCS#7 padding under the environment's stream-token key, as Base64: what the asset
// information service sends as uriData/token.
QByteArray EncipherToken(const QByteArray& key, const QByteArray& iv, const QByteArray& plainText) {
    // Owning the context here frees it on the throw below as well as on the normal return. A
    // failed allocation shows up as null and is tested before first use.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // The key length alone picks the variant: 32 bytes gives AES-256, 24 bytes AES-192, and
    // otherwise AES-128 is used, which takes a 16-byte key.
    const EVP_CIPHER* cipher = key.size() == 32   ? EVP_aes_256_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_128_cbc();
    // PKCS#7 adds between 1 and 16 bytes, so 16 spare bytes are enough. A 60-byte text grows to
    // 64, and a 64-byte text to 80 because a full block of padding is added.
    QByteArray out(plainText.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    // The order matters: || stops at the first failure, so no step runs on a context that was not
    // set up. The IV length is checked because CBC reads a whole 16-byte block from that pointer.
    // The final call writes the padded last block directly behind the bytes already produced,
    // hence the offset by written.
    if (!context || iv.size() != 16 ||
        EVP_EncryptInit_ex(context.get(), cipher, nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) != 1 ||
        EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(plainText.constData()),
                          int(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &tail) !=
            1) {
        throw std::runtime_error("stream token encryption failed");
    }
    // Cut the buffer to the real cipher length before encoding, or the unused zero bytes would
    // become part of the token. For 60 bytes of text, written is 48 and tail is 16, leaving 64 of
    // the 76 bytes allocated.
    out.resize(written + tail);
    return out.toBase64();
}

// Scans the episodes in catalogue order and returns the first exact match, or null. The vector
// being scanned is temporary, but its pointers refer to episodes the catalogue owns, so the result
// stays valid after the return.
const Episode* FindByWebSafeId(const Catalogue& catalogue, const QString& webSafeId) {
    for (const Episode* episode : catalogue.Episodes()) {
        if (episode->WebSafeProgrammeId() == webSafeId) {
            return episode;
        }
    }
    return nullptr;
}

}  // namespace

// GET /ais/{environment}/{web-safe programme id}: the asset information of an episode. An episode that
// is playable now answers "OK" with its stream token, breaks and end-credit timing; an expired one
// "ERROR" with a description, one not yet (or never) playable "ERROR" without one.
REWINDA_STUB_SERVICE(AssetInfo) {
    // Requests arrive after this registration has returned, so the handler shares ownership of its
    // own copy of the context instead of referring to the parameter.
    const auto ctx = std::make_shared<const StubContext>(context);
    // Only these five environment names match. The second group takes the whole rest of the path,
    // so an id containing a slash is still captured in one piece.
    context.router.Get(R"(/ais/(PROD|STAGE|TEST|INT|STUB)/(.+))", [ctx](const httplib::Request&,
                                                                        httplib::Response& response,
                                                                        const RouteMatch& match) {
        const QString environment = FromStd(match[1]);
        const Episode* episode = FindByWebSafeId(ctx->catalogue, FromStd(match[2]));
        // Only an id without an episode is a 404. A known episode that cannot be played gets an
        // XML report instead.
        if (!episode) {
            SendError(response, 404, u"no such asset"_s);
            return;
        }
        // One reading serves the whole reply, so the availability test and the time since
        // broadcast cannot disagree.
        const QDateTime now = ctx->state.ServerNow();
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(u"mediaAsset"_s);
        // The end of the window counts as expired, matching IsAvailableAt, which requires now to
        // be before it.
        const bool expired = episode->expired || episode->AvailableUntilAt(now) <= now;
        // Code 2 goes with the description and code 3 stands alone. An episode without a media
        // link gets 3 while its window is open or still to come, but 2 once the window has passed.
        if (!episode->IsAvailableAt(now)) {
            xml.writeAttribute(u"status"_s, u"ERROR"_s);
            xml.writeStartElement(u"serviceReport"_s);
            xml.writeAttribute(u"returnCode"_s, expired ? u"2"_s : u"3"_s);
            if (expired) {
                xml.writeTextElement(u"description"_s, u"The programme is no longer available."_s);
            }
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndDocument();
            SendBytes(response, bytes, "application/xml; charset=utf-8");
            return;
        }
        const QString stream = ctx->baseUrl + u"/media/programmes/"_s + episode->media + u"/master.m3u8"_s;
        xml.writeAttribute(u"status"_s, u"OK"_s);
        xml.writeStartElement(u"serviceReport"_s);
        xml.writeAttribute(u"returnCode"_s, u"0"_s);
        xml.writeTextElement(u"description"_s, u"OK"_s);
        xml.writeEndElement();
        xml.writeStartElement(u"assetInfo"_s);
        xml.writeTextElement(u"contractId"_s, episode->contractId);
        xml.writeTextElement(u"programmeNumber"_s, episode->programmeId);
        xml.writeTextElement(u"assetId"_s, episode->assetId);
        xml.writeTextElement(u"duration"_s, QString::number(episode->durationSeconds));
        xml.writeStartElement(u"uriData"_s);
        xml.writeTextElement(u"streamUri"_s, stream);
        // The plain text is exactly the streamUri written above, so the two must keep using the
        // same string.
        xml.writeTextElement(u"token"_s, QString::fromLatin1(EncipherToken(
                                             ctx->deployment.StreamTokenKey(environment),
                                             ctx->deployment.StreamTokenIV(environment), stream.toUtf8())));
        xml.writeTextElement(u"cdn"_s, u"stub"_s);
        xml.writeEndElement();
        // The test is for null, not empty: guidance that is set but empty still produces an empty
        // element.
        if (!episode->guidance.isNull()) {
            xml.writeTextElement(u"guidanceText"_s, episode->guidance);
        }
        // Whole seconds from transmission to now, so a programme shown two hours ago gives 7200.
        xml.writeTextElement(u"sinceBroadcast"_s, QString::number(episode->TransmittedAt(now).secsTo(now)));
        xml.writeTextElement(u"ia"_s, episode->requiresSignIn ? u"true"_s : u"false"_s);
        xml.writeTextElement(u"programmeId"_s, episode->programmeId);
        xml.writeTextElement(u"requestType"_s, episode->requestType);
        if (!episode->adBreaks.empty()) {
            xml.writeStartElement(u"adverts"_s);
            xml.writeTextElement(u"fwServer"_s, ctx->baseUrl + u"/ad/g/1"_s);
            const QJsonObject adServer = ctx->deployment.Json().value(u"adServer"_s).toObject();
            // PROD has its own network id and the other four environments share one. A missing
            // entry yields 0, because absent JSON values convert to empty objects and then to
            // zero.
            const int networkId =
                adServer.value(environment == u"PROD" ? u"production"_s : u"nonProduction"_s)
                    .toObject()
                    .value(u"networkId"_s)
                    .toInt();
            xml.writeTextElement(u"fwNetworkId"_s, QString::number(networkId));
            xml.writeTextElement(u"fwProfile"_s, ctx->deployment.Text(u"adServer.playerProfile"));
            xml.writeTextElement(u"fwLogLevel"_s, u"QUIET"_s);
            xml.writeTextElement(u"fwCacheBuster"_s, u"0"_s);
            xml.writeTextElement(u"siteSectionId"_s, ctx->deployment.Text(u"adServer.siteSection"));
            xml.writeTextElement(u"fwAssetId"_s, episode->assetId);
            xml.writeStartElement(u"breaks"_s);
            for (const AdBreak& adBreak : episode->adBreaks) {
                xml.writeStartElement(u"break"_s);
                // Offsets are stored in seconds and sent in milliseconds: 600 becomes 600000.
                // Widening to 64 bits before multiplying avoids int overflow. Resuming at the same
                // offset means no content is skipped.
                xml.writeTextElement(u"breakOffset"_s, QString::number(qint64(adBreak.offsetSeconds) * 1000));
                xml.writeTextElement(u"resumeOffset"_s,
                                     QString::number(qint64(adBreak.offsetSeconds) * 1000));
                xml.writeTextElement(u"data"_s, adBreak.type + u":ad-15s,ad-30s"_s);
                xml.writeEndElement();
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeTextElement(u"ptc"_s, u"false"_s);
        // The element is left out when no time is set; a time of 0 still counts as set.
        if (episode->endCreditsSeconds) {
            xml.writeStartElement(u"endCredits"_s);
            xml.writeTextElement(u"squeeze"_s, u"true"_s);
            xml.writeTextElement(u"squeezeIn"_s, QString::number(qint64(*episode->endCreditsSeconds) * 1000));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        SendBytes(response, bytes, "application/xml; charset=utf-8");
    });
}

}  // namespace rewinda::stub
