#include "CatalogueAtom.h"
#include "Responses.h"
#include "ServiceRegistry.h"

#include <QUrl>

#include <memory>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageSize = 8;
const char* const kAtomType = "application/atom+xml; charset=utf-8";

// The environment whose catalogue key the request carries: missing answers 401, unknown 403.
std::optional<QString> CheckServiceKey(const StubContext& context, const httplib::Request& request,
                                       httplib::Response& response) {
    if (!request.has_header("X-Qz-API-Key")) {
        SendError(response, 401, u"missing X-Qz-API-Key"_s);
        return std::nullopt;
    }
    const QString key = FromStd(request.get_header_value("X-Qz-API-Key"));
    for (const QString& environment : {u"PROD"_s, u"STAGE"_s, u"TEST"_s, u"INT"_s}) {
        if (!key.isEmpty() && key == context.deployment.CatalogueServiceKey(environment)) {
            return environment;
        }
    }
    SendError(response, 403, u"unknown X-Qz-API-Key"_s);
    return std::nullopt;
}

int PageOf(const httplib::Request& request) {
    bool ok = false;
    const int page = FromStd(request.get_param_value("page")).toInt(&ok);
    return ok && page > 0 ? page : 1;
}

QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A page of programme entries with a rel="next" link while more follow.
void WritePagedBrands(QXmlStreamWriter& xml, const CatalogueAtom& atom,
                      const std::vector<const Brand*>& brands, int page, const QString& pageUrl) {
    if (std::size_t(page) * kPageSize < brands.size()) {
        CatalogueAtom::Link(xml, u"next"_s, pageUrl + u"?page="_s + QString::number(page + 1));
    }
    for (const Brand* brand : CatalogueAtom::Page(brands, page, kPageSize)) {
        atom.WriteBrandEntry(xml, *brand);
    }
}

using FeedHandler = std::function<void(const CatalogueAtom& atom, const httplib::Request& request,
                                       httplib::Response& response, const RouteMatch& match)>;

}  // namespace

REWINDA_STUB_SERVICE(CatalogueFeeds) {
    const auto ctx = std::make_shared<const StubContext>(context);
    // Every catalogue route checks the service key and renders against the server clock.
    const auto feed = [ctx](const std::string& pattern, FeedHandler handler) {
        ctx->router.Get(pattern, [ctx, handler = std::move(handler)](const httplib::Request& request,
                                                                     httplib::Response& response,
                                                                     const RouteMatch& match) {
            const std::optional<QString> environment = CheckServiceKey(*ctx, request, response);
            if (!environment) {
                return;
            }
            handler(CatalogueAtom(ctx->baseUrl, *environment, ctx->state.ServerNow()), request, response,
                    match);
        });
    };
    const Catalogue& catalogue = context.catalogue;
    const auto send = [](httplib::Response& response, const QByteArray& bytes) {
        SendBytes(response, bytes, kAtomType);
    };

    feed(R"(/pmlsd/atoz\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response, const auto&) {
             send(response, atom.Feed(u"A to Z"_s, atom.Root() + u"atoz.atom"_s, [&](QXmlStreamWriter& xml) {
                 for (const QString& letter : Catalogue::Letters()) {
                     const auto brands = catalogue.BrandsByLetter(letter);
                     if (brands.empty()) {
                         continue;
                     }
                     xml.writeStartElement(u"entry"_s);
                     xml.writeTextElement(u"title"_s, letter);
                     xml.writeTextElement(u"id"_s, u"tag:rewinda.stub,2016:atoz/"_s + letter.toLower());
                     xml.writeTextElement(u"summary"_s, QString::number(brands.size()));
                     CatalogueAtom::Link(xml, u"related"_s,
                                         atom.Root() + u"atoz/"_s + letter.toLower() + u"/rewinda.atom"_s,
                                         u"Rewinda"_s);
                     xml.writeEndElement();
                 }
             }));
         });

    feed(R"(/pmlsd/atoz/([^/]+)/rewinda\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto& request, auto& response,
                            const RouteMatch& match) {
             const QString letter = FromStd(match[1]);
             const QString url = atom.Root() + u"atoz/"_s + Encoded(letter) + u"/rewinda.atom"_s;
             send(response, atom.Feed(letter.toUpper(), url, [&](QXmlStreamWriter& xml) {
                 WritePagedBrands(xml, atom, catalogue.BrandsByLetter(letter), PageOf(request), url);
             }));
         });

    feed(R"(/pmlsd/rewinda/episode-list/date/(\d{4})/(\d{2})/(\d{2})\.atom)",
         [&catalogue, send, ctx](const CatalogueAtom& atom, const auto&, auto& response,
                                 const RouteMatch& match) {
             const QDate day(FromStd(match[1]).toInt(), FromStd(match[2]).toInt(), FromStd(match[3]).toInt());
             if (!day.isValid()) {
                 SendError(response, 404, u"no such day"_s);
                 return;
             }
             const QString url =
                 atom.Root() + u"rewinda/episode-list/date/"_s + day.toString(u"yyyy/MM/dd") + u".atom"_s;
             send(response, atom.Feed(day.toString(Qt::ISODate), url, [&](QXmlStreamWriter& xml) {
                 for (const Episode* episode : catalogue.EpisodesTransmittedOn(day, ctx->state.ServerNow())) {
                     atom.WriteEpisodeEntry(xml, *episode);
                 }
             }));
         });

    feed(R"(/pmlsd/search/Rewinda/(.*)\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response, const RouteMatch& match) {
             const QString term = FromStd(match[1]).trimmed();
             send(response,
                  atom.Feed(term, atom.Root() + u"search/Rewinda/"_s + Encoded(term) + u".atom"_s,
                            [&](QXmlStreamWriter& xml) {
                                for (const Brand& brand : catalogue.Brands()) {
                                    if (!term.isEmpty() && brand.title.contains(term, Qt::CaseInsensitive)) {
                                        atom.WriteBrandEntry(xml, brand);
                                    }
                                }
                            }));
         });

    feed(R"(/pmlsd/tags\.atom)", [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response,
                                                    const auto&) {
        send(response, atom.Feed(u"Categories"_s, atom.Root() + u"tags.atom"_s, [&](QXmlStreamWriter& xml) {
            for (const Genre& genre : catalogue.Genres()) {
                xml.writeStartElement(u"entry"_s);
                xml.writeTextElement(u"title"_s, genre.name);
                xml.writeTextElement(u"id"_s, atom.Root() + u"tags/"_s + genre.id);
                xml.writeTextElement(u"summary"_s, genre.summary);
                if (genre.order) {
                    CatalogueAtom::Relation(xml, u"CategoryOrder"_s, QString::number(*genre.order));
                }
                CatalogueAtom::Relation(xml, u"RewindaProgrammeCount"_s,
                                        QString::number(catalogue.BrandsInGenre(genre.id).size()));
                CatalogueAtom::Link(xml, u"related"_s,
                                    atom.Root() + u"tags/"_s + genre.id + u"/popular/rewinda.atom"_s,
                                    u"Rewinda Programmes by Popularity"_s);
                CatalogueAtom::Link(xml, u"related"_s,
                                    atom.Root() + u"tags/"_s + genre.id + u"/rewinda.atom"_s,
                                    u"Rewinda Programmes by TX Date"_s);
                xml.writeEndElement();
            }
        }));
    });

    feed(R"(/pmlsd/tags/([^/]+)(/popular)?/rewinda\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto& request, auto& response,
                            const RouteMatch& match) {
             const Genre* genre = catalogue.FindGenre(FromStd(match[1]));
             if (!genre) {
                 SendError(response, 404, u"no such category"_s);
                 return;
             }
             std::vector<const Brand*> brands = catalogue.BrandsInGenre(genre->id);
             if (!match[2].empty()) {
                 std::reverse(brands.begin(), brands.end());
             }
             const QString url =
                 atom.Root() + u"tags/"_s + genre->id + FromStd(match[2]) + u"/rewinda.atom"_s;
             send(response, atom.Feed(genre->name, url, [&](QXmlStreamWriter& xml) {
                 WritePagedBrands(xml, atom, brands, PageOf(request), url);
             }));
         });

    feed(R"(/pmlsd/collections/xbox-collections/rewinda\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response, const auto&) {
             const QString url = atom.Root() + u"collections/xbox-collections/rewinda.atom"_s;
             send(response, atom.Feed(u"Collections"_s, url, [&](QXmlStreamWriter& xml) {
                 for (const Collection& collection : catalogue.Collections()) {
                     xml.writeStartElement(u"entry"_s);
                     xml.writeTextElement(u"title"_s, collection.title);
                     xml.writeTextElement(u"id"_s, collection.id);
                     CatalogueAtom::Relation(xml, u"resourceType"_s, u"COLLECTION"_s);
                     CatalogueAtom::Relation(xml, u"Synopsis"_s, collection.summary);
                     CatalogueAtom::Relation(xml, u"RewindaProgrammeCount"_s,
                                             QString::number(collection.brands.size()));
                     xml.writeStartElement(u"http://search.yahoo.com/mrss/"_s, u"group"_s);
                     xml.writeEmptyElement(u"http://search.yahoo.com/mrss/"_s, u"thumbnail"_s);
                     xml.writeAttribute(u"url"_s, atom.ImageUrl(collection.image));
                     xml.writeEndElement();
                     CatalogueAtom::Link(
                         xml, u"related"_s,
                         atom.Root() + u"collections/"_s + collection.webSafeName + u"/rewinda.atom"_s);
                     xml.writeEndElement();
                 }
             }));
         });

    feed(R"(/pmlsd/collections/xbox-collections/flattened/rewinda\.atom)",
         [&catalogue, send, ctx](const CatalogueAtom& atom, const auto&, auto& response, const auto&) {
             const QDateTime now = ctx->state.ServerNow();
             const QString url = atom.Root() + u"collections/xbox-collections/flattened/rewinda.atom"_s;
             send(response, atom.Feed(u"Collections"_s, url, [&](QXmlStreamWriter& xml) {
                 for (const Collection& collection : catalogue.Collections()) {
                     for (const QString& name : collection.brands) {
                         const Brand* brand = catalogue.FindBrand(name);
                         const auto available =
                             brand ? brand->AvailableEpisodes(now) : std::vector<const Episode*>{};
                         if (available.empty()) {
                             continue;
                         }
                         const Episode& episode = *available.back();
                         xml.writeStartElement(u"entry"_s);
                         xml.writeTextElement(u"title"_s, episode.title);
                         xml.writeTextElement(u"id"_s, collection.id + u"/"_s + episode.WebSafeProgrammeId());
                         CatalogueAtom::Relation(xml, u"resourceType"_s, u"EPISODE"_s);
                         CatalogueAtom::Relation(xml, u"BrandTitle"_s, brand->title);
                         CatalogueAtom::Relation(xml, u"ParentCollectionId"_s, collection.id);
                         xml.writeEmptyElement(u"http://search.yahoo.com/mrss/"_s, u"thumbnail"_s);
                         xml.writeAttribute(u"url"_s, atom.ImageUrl(episode.image));
                         xml.writeEndElement();
                     }
                 }
             }));
         });

    // Collection content; the recommendations collection also states the platform client version.
    feed(R"(/pmlsd/collections/([^/]+)/rewinda\.atom)", [&catalogue, send, ctx](const CatalogueAtom& atom,
                                                                                const auto&, auto& response,
                                                                                const RouteMatch& match) {
        const Collection* collection = catalogue.FindCollection(FromStd(match[1]));
        if (!collection) {
            SendError(response, 404, u"no such collection"_s);
            return;
        }
        const QString url = atom.Root() + u"collections/"_s + collection->webSafeName + u"/rewinda.atom"_s;
        send(response, atom.Feed(collection->title, url, [&](QXmlStreamWriter& xml) {
            if (collection->webSafeName == u"rewinda-recommends") {
                CatalogueAtom::Relation(xml, u"platformClientVersion"_s, u"1.2"_s);
            }
            const Episode* featured = nullptr;
            for (const QString& name : collection->brands) {
                if (const Brand* brand = catalogue.FindBrand(name)) {
                    atom.WriteBrandEntry(xml, *brand, true);
                    const auto available = brand->AvailableEpisodes(ctx->state.ServerNow());
                    if (!featured && !available.empty()) {
                        featured = available.front();
                    }
                }
            }
            if (featured && collection->webSafeName != u"rewinda-recommends") {
                atom.WriteEpisodeEntry(xml, *featured, true);
            }
        }));
    });

    feed(R"(/pmlsd/([^/]+)/rewinda/recommendations\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response, const RouteMatch& match) {
             const Brand* brand = catalogue.FindBrand(FromStd(match[1]));
             if (!brand) {
                 SendError(response, 404, u"no such programme"_s);
                 return;
             }
             send(response,
                  atom.Feed(brand->title,
                            atom.Root() + Encoded(brand->webSafeTitle) + u"/rewinda/recommendations.atom"_s,
                            [&](QXmlStreamWriter& xml) {
                                for (const QString& name : brand->alsoWatched) {
                                    if (const Brand* other = catalogue.FindBrand(name)) {
                                        atom.WriteBrandEntry(xml, *other, true);
                                    }
                                }
                            }));
         });

    feed(R"(/pmlsd/([^/]+)/rewinda\.atom)", [&catalogue, send, ctx](const CatalogueAtom& atom, const auto&,
                                                                    auto& response, const RouteMatch& match) {
        const Brand* brand = catalogue.FindBrand(FromStd(match[1]));
        if (!brand) {
            SendError(response, 404, u"no such programme"_s);
            return;
        }
        send(response, atom.Feed(brand->title, atom.EpisodesFeedUrl(*brand), [&](QXmlStreamWriter& xml) {
            atom.WriteBrandHeader(xml, *brand, true);
            for (const Episode* episode : brand->AvailableEpisodes(ctx->state.ServerNow())) {
                atom.WriteEpisodeEntry(xml, *episode);
            }
        }));
    });

    feed(R"(/pmlsd/([^/]+)\.atom)",
         [&catalogue, send](const CatalogueAtom& atom, const auto&, auto& response, const RouteMatch& match) {
             const Brand* brand = catalogue.FindBrand(FromStd(match[1]));
             if (!brand) {
                 SendError(response, 404, u"no such programme"_s);
                 return;
             }
             send(response, atom.Feed(brand->title, atom.BrandFeedUrl(*brand), [&](QXmlStreamWriter& xml) {
                 atom.WriteBrandHeader(xml, *brand, false);
             }));
         });
}

}  // namespace rewinda::stub
