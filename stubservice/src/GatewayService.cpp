/*
 * Answers the gateway's HTTP routes: token grants and revocation, the brand, home and watch-next
 * pages, and a viewer's personal lists. Install builds one shared Gateway and registers lambdas
 * that hold it. Page and list requests first pass Authorise or AuthoriseViewer, which send the
 * error reply themselves, so a handler just returns when they yield nothing; the two token routes
 * check the client's own header instead. Replies are then rendered through a GatewayJson made for
 * that request from the catalogue and the server's time. Viewer lists are reached through
 * viewers.With, and a state reset clears them together with the tokens.
 */
#include "GatewayJson.h"
#include "GatewayTokens.h"
#include "GatewayViewers.h"
#include "Responses.h"
#include "ServiceRegistry.h"

#include <QUrlQuery>

#include <memory>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// Lifetimes are in seconds, the unit OAuth uses for expires_in, so this one is an hour.
constexpr int DefaultTokenLifetime = 3600;
// A token that the client caches for one second only (its lifetime minus the client's 20-second margin).
constexpr int ShortTokenLifetime = 21;
// 7,776,000 seconds, well inside the range of a 32-bit int. It is told to the client in the grant
// reply; tokens.Issue is not given it.
constexpr int RefreshTokenLifetime = 90 * 24 * 3600;
// Compared with state.FixtureSet() on each grant, and declared to the state in Install under the
// same constant, so the two uses cannot drift apart.
const QString ShortTokensFixtureSet = u"short-tokens"_s;
// The most programmes a viewer's My List holds, as the real gateway allows; the fixture set
// "small-lists" lowers it so that a full list can be reached with the fixture catalogue.
constexpr int kFavouritesLimit = 50;
// With three favourites stored, a fourth new brand gets the 409 reply. Reminders have no limit,
// and this value does not give them one.
constexpr int kSmallListsFavouritesLimit = 3;
const QString SmallListsFixtureSet = u"small-lists"_s;

// The status goes out twice, as the HTTP status and as statusCode in the body, so both come from
// the one argument and agree.
void SendGatewayError(httplib::Response& response, int status, const QString& code, const QString& message) {
    SendJson(response,
             QJsonObject{{u"statusCode"_s, status}, {u"errorCode"_s, code}, {u"errorMessage"_s, message}},
             status);
}

// httplib gives an empty string for a header that was not sent, so a missing header and an empty
// one look the same to the callers.
QString Header(const httplib::Request& request, const char* name) {
    return FromStd(request.get_header_value(name));
}

// The gateway's per-run state: tokens and every viewer's lists.
struct Gateway {
    // Only baseUrl is held as an own member; the rest are references, so the state, deployment and
    // catalogue must outlive this object, which the route lambdas keep alive.
    Gateway(StubContext& context)
        : state(context.state),
          deployment(context.deployment),
          catalogue(context.catalogue),
          baseUrl(context.baseUrl) {}

    StubState& state;
    const Deployment& deployment;
    const Catalogue& catalogue;
    QString baseUrl;
    GatewayTokens tokens;
    // With hands its callback the viewer's ViewerLists by reference and returns the callback's
    // result. References and iterators into the lists should not be kept past that callback.
    GatewayViewers viewers;

    // Made anew for each request. The time is fixed here, so the episode windows and the
    // timestamps in one reply are all judged against the same instant.
    GatewayJson Json() const { return GatewayJson(catalogue, baseUrl, state.ServerNow()); }

    // The token's viewer, or the empty text for the application's token; absent (with the 401 sent)
    // when the request carries no live token.
    std::optional<QString> Authorise(const httplib::Request& request, httplib::Response& response) {
        QString username;
        // Validate reports the token's owner through the pointer. Expiry is judged by the state's
        // clock rather than the machine's, so it follows whatever time the state reports. The
        // Valid case returns at once; the other cases send their reply and fall out to the nullopt
        // below.
        switch (tokens.Validate(Header(request, "Authorization"), state.ServerNow(), &username)) {
            case GatewayTokens::Check::Valid:
                return username;
            case GatewayTokens::Check::Missing:
                SendGatewayError(response, 401, u"invalid_request"_s, u"A bearer token is required."_s);
                break;
            case GatewayTokens::Check::Unknown:
                // Unknown, expired and revoked tokens share the 401 status and the invalid_token
                // code, so a client can tell them apart by the message alone. A missing token has
                // its own code, invalid_request.
                SendGatewayError(response, 401, u"invalid_token"_s, u"The access token is not known."_s);
                break;
            case GatewayTokens::Check::Expired:
                SendGatewayError(response, 401, u"invalid_token"_s, u"The access token has expired."_s);
                break;
            case GatewayTokens::Check::Revoked:
                SendGatewayError(response, 401, u"invalid_token"_s, u"The access token has been revoked."_s);
                break;
        }
        return std::nullopt;
    }

    // The signed-in viewer of the request; absent (with the error sent) otherwise.
    const Viewer* AuthoriseViewer(const httplib::Request& request, httplib::Response& response) {
        const std::optional<QString> username = Authorise(request, response);
        if (!username) {
            return nullptr;
        }
        // An empty name is the application's token, which is live but belongs to nobody, so it is
        // not looked up. That case and a name the catalogue does not hold both give 403, whereas a
        // bad token has already had its 401 from Authorise.
        const Viewer* viewer = username->isEmpty() ? nullptr : catalogue.FindViewer(*username);
        if (!viewer) {
            SendGatewayError(response, 403, u"user_required"_s, u"This resource needs a signed-in viewer."_s);
        }
        return viewer;
    }

    // Read at the time of each grant, so choosing another fixture set changes the lifetime of the
    // next grant without a restart.
    int TokenLifetime() const {
        return state.FixtureSet() == ShortTokensFixtureSet ? ShortTokenLifetime : DefaultTokenLifetime;
    }

    // A null viewer asks for an application token: it is issued for an empty username, which
    // Authorise later returns as the empty text. An empty refreshToken means the caller has none
    // to carry over; the refresh grant passes the one it was given.
    void SendGrant(httplib::Response& response, const Viewer* viewer, const QString& refreshToken) {
        // One reading of the clock serves both the issued token and the times in the reply, so the
        // two cannot disagree.
        const QDateTime now = state.ServerNow();
        const GatewayTokens::Grant grant =
            tokens.Issue(viewer ? viewer->username : QString(), refreshToken, TokenLifetime(), now);
        // Millisecond times are written as double because JSON numbers are doubles. Present-day
        // values are around 1.7e12, far below 2^53 (about 9e15), so no digit is lost.
        QJsonObject json{{u"access_token"_s, grant.accessToken},
                         {u"token_type"_s, u"BearerToken"_s},
                         {u"expires_in"_s, TokenLifetime()},
                         {u"issued_at"_s, double(now.toMSecsSinceEpoch())},
                         {u"scope"_s, viewer ? u"user"_s : u"application"_s},
                         {u"status"_s, u"approved"_s},
                         {u"refresh_count"_s, 0}};
        // The refresh and profile fields go to viewers alone; an application's reply ends at
        // refresh_count. The refresh token sent is the one Issue returned, not the argument, so
        // Issue decides which one the client goes on with.
        if (viewer) {
            json.insert(u"refresh_token"_s, grant.refreshToken);
            json.insert(u"refresh_token_expires_in"_s, RefreshTokenLifetime);
            json.insert(u"refresh_token_issued_at"_s, double(now.toMSecsSinceEpoch()));
            json.insert(u"refresh_token_status"_s, u"approved"_s);
            json.insert(u"display_name"_s, viewer->displayName);
            json.insert(u"user_uuid"_s, viewer->userUuid);
            json.insert(u"address_captured"_s, true);
        }
        SendJson(response, json);
    }

    // The client is checked before the form is read, so a wrong client header gives invalid_client
    // whatever the body holds. The grant type then picks the branch, and each branch ends in one
    // reply.
    void Token(const httplib::Request& request, httplib::Response& response) {
        if (Header(request, "Authorization") != deployment.TokenAuthHeader()) {
            SendGatewayError(response, 401, u"invalid_client"_s, u"The client is not known."_s);
            return;
        }
        // The form body has the shape of a URL query, so QUrlQuery can split it. FullyDecoded
        // turns "a%40b" into "a@b", but a plus sign stays a plus and is not read as a space. A
        // field that is not in the body comes back empty.
        const QUrlQuery form(QString::fromUtf8(request.body.data(), qsizetype(request.body.size())));
        const auto field = [&](const QString& name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
        const QString grantType = field(u"grant_type"_s);
        if (grantType == u"password") {
            const Viewer* viewer = catalogue.FindViewer(field(u"username"_s));
            // An unknown name and a wrong password get the same reply, so the caller cannot learn
            // which of the two was at fault.
            if (!viewer || viewer->password != field(u"password"_s)) {
                SendGatewayError(response, 401, u"invalid_grant"_s,
                                 u"The e-mail address or password is wrong."_s);
                return;
            }
            SendGrant(response, viewer, {});
        } else if (grantType == u"refresh_token") {
            const QString refreshToken = field(u"refresh_token"_s);
            // The owner is found from the refresh token alone, since the client sends no username
            // here. No owner and an owner who is not in the catalogue both end as invalid_grant.
            const std::optional<QString> owner = tokens.RefreshOwner(refreshToken);
            const Viewer* viewer = owner ? catalogue.FindViewer(*owner) : nullptr;
            if (!viewer) {
                SendGatewayError(response, 401, u"invalid_grant"_s, u"The refresh token is not valid."_s);
                return;
            }
            SendGrant(response, viewer, refreshToken);
        } else if (grantType == u"client_credentials") {
            // The null viewer makes this an application token: it opens the brand, home and
            // watch-next pages, but the personal routes answer it with 403.
            SendGrant(response, nullptr, {});
        } else {
            SendGatewayError(response, 400, u"unsupported_grant_type"_s,
                             u"The grant type is not supported."_s);
        }
    }

    // Takes the same client header as Token. The reply does not depend on what became of the
    // token, so revoking an unknown one or the same one twice also reports success.
    void Revoke(const httplib::Request& request, httplib::Response& response) {
        if (Header(request, "Authorization") != deployment.TokenAuthHeader()) {
            SendGatewayError(response, 401, u"invalid_client"_s, u"The client is not known."_s);
            return;
        }
        const QUrlQuery form(QString::fromUtf8(request.body.data(), qsizetype(request.body.size())));
        tokens.Revoke(form.queryItemValue(u"token"_s, QUrl::FullyDecoded));
        SendJson(response, QJsonObject{{u"status"_s, u"revoked"_s}});
    }
};

// The common shape of a page row. Callers that need a summary or collectionProperties insert them
// into the returned object afterwards.
QJsonObject Slice(const QString& type, const QString& title, const QJsonArray& items) {
    return {{u"type"_s, type}, {u"title"_s, title}, {u"sliceItems"_s, items}};
}

void Install(StubContext& context) {
    // The route lambdas and the reset hook each copy this shared_ptr, so the Gateway stays alive
    // after Install returns and for as long as one of them exists.
    auto gateway = std::make_shared<Gateway>(context);
    context.state.DeclareFixtureSets({ShortTokensFixtureSet, SmallListsFixtureSet});
    context.state.OnReset([gateway] {
        gateway->tokens.Reset();
        gateway->viewers.Reset();
    });
    Router& router = context.router;
    using Request = httplib::Request;
    using Response = httplib::Response;

    router.Post(R"(/gateway/oauth/token)",
                [gateway](const Request& q, Response& r, const RouteMatch&) { gateway->Token(q, r); });
    router.Post(R"(/gateway/oauth/revoke)",
                [gateway](const Request& q, Response& r, const RouteMatch&) { gateway->Revoke(q, r); });

    // Open to both kinds of token. The title is the part of the path the pattern captured, and it
    // must match a brand in the catalogue.
    router.Get(R"(/gateway/brands/(.+))", [gateway](const Request& q, Response& r, const RouteMatch& m) {
        const std::optional<QString> username = gateway->Authorise(q, r);
        if (!username) {
            return;
        }
        const Brand* brand = gateway->catalogue.FindBrand(FromStd(m[1]));
        if (!brand) {
            SendGatewayError(r, 404, u"not_found"_s, u"No such brand."_s);
            return;
        }
        // Stays false for the application's token, which has no lists to look in.
        bool favourite = false;
        if (const Viewer* viewer = username->isEmpty() ? nullptr : gateway->catalogue.FindViewer(*username)) {
            // The comparison runs inside With and only its bool comes out, so the page itself is
            // rendered after the lists have been let go.
            favourite = gateway->viewers.With(*viewer, gateway->state.ServerNow(), [&](ViewerLists& lists) {
                return std::any_of(lists.favourites.begin(), lists.favourites.end(),
                                   [&](const auto& e) { return e.key == brand->webSafeTitle; });
            });
        }
        SendJson(r, gateway->Json().BrandPage(*brand, favourite));
    });

    router.Get(R"(/gateway/home)", [gateway](const Request& q, Response& r, const RouteMatch&) {
        const std::optional<QString> username = gateway->Authorise(q, r);
        if (!username) {
            return;
        }
        const GatewayJson json = gateway->Json();
        const Catalogue& catalogue = gateway->catalogue;
        QJsonArray slices;
        // Numbers the collection rows from 1 in catalogue order: two collections get segmentId 1
        // and 2. The hero row takes a fixed 100 instead of the next number.
        int segment = 1;
        for (const Collection& collection : catalogue.Collections()) {
            QJsonArray items;
            for (const QString& webSafeTitle : collection.brands) {
                // A title that names no brand in the catalogue is passed over, so a row can be
                // shorter than its collection, or empty, and is still sent.
                if (const Brand* brand = catalogue.FindBrand(webSafeTitle)) {
                    items.append(json.BrandTile(*brand));
                }
            }
            QJsonObject slice = Slice(u"COLLECTION"_s, collection.title, items);
            slice.insert(u"summary"_s, collection.summary);
            slice.insert(u"collectionProperties"_s,
                         QJsonObject{{u"template"_s, u"BOXSET"_s}, {u"segmentId"_s, segment++}});
            slices.append(slice);
        }
        // The hero row (shown on top wherever it stands) mixes the newest episode of each of the first brands
        // with the brands themselves.
        QJsonArray hero;
        // Each brand gives one tile, up to six. Places are counted from 0, and odd ones prefer an
        // episode: brands A, B, C, D give A's brand tile, B's newest episode, C's brand tile, D's
        // newest episode. If B has no playable newest episode, its brand tile takes place 1 and C
        // still lands on the even place 2.
        for (const Brand& brand : catalogue.Brands()) {
            if (hero.size() >= 6) {
                break;
            }
            const auto onDemand = json.OnDemand(brand);
            // OnDemand returns series order, so back() is the newest episode. The empty check must
            // come first, because back() on an empty vector is undefined. HasMediaLink is needed
            // as well, since OnDemand also lists episodes that cannot be played.
            if (hero.size() % 2 == 1 && !onDemand.empty() && onDemand.back()->HasMediaLink()) {
                hero.append(json.EpisodeTile(*onDemand.back()));
            } else {
                hero.append(json.BrandTile(brand));
            }
        }
        QJsonObject heroSlice = Slice(u"COLLECTION"_s, u"Featured"_s, hero);
        heroSlice.insert(u"collectionProperties"_s,
                         QJsonObject{{u"template"_s, u"HERO"_s}, {u"segmentId"_s, 100}});
        slices.append(heroSlice);
        QJsonArray latest;
        for (const Brand& brand : catalogue.Brands()) {
            const auto onDemand = json.OnDemand(brand);
            // Only the newest episode is considered: when it has no media link the brand is left
            // out, even if an older episode could be played. Unlike the hero row, this one has no
            // upper size.
            if (!onDemand.empty() && onDemand.back()->HasMediaLink()) {
                latest.append(json.EpisodeTile(*onDemand.back()));
            }
        }
        // A row type clients do not know, then the same tiles as a row they do.
        slices.append(Slice(u"EPISODE"_s, u"Latest episodes"_s, latest));
        QJsonObject mostPopular = Slice(u"MOST_POPULAR"_s, u"Most popular"_s, latest);
        mostPopular.insert(u"collectionProperties"_s, QJsonObject{{u"template"_s, u"LEVEL"_s}});
        slices.append(mostPopular);
        // Tiles of a kind clients cannot open: the row is dropped.
        QJsonArray collectionTiles;
        for (const Collection& collection : catalogue.Collections()) {
            collectionTiles.append(QJsonObject{{u"type"_s, u"collection"_s}, {u"title"_s, collection.title}});
        }
        slices.append(Slice(u"COLLECTION"_s, u"Collections"_s, collectionTiles));
        QJsonArray popular;
        for (const Brand& brand : catalogue.Brands()) {
            popular.append(json.BrandTile(brand));
        }
        slices.append(Slice(u"RECOMMENDATIONS"_s, u"Popular"_s, popular));
        // The two personal rows exist only for a signed-in viewer; with the application's token
        // the page ends at the Popular row.
        if (const Viewer* viewer = username->isEmpty() ? nullptr : catalogue.FindViewer(*username)) {
            // The ids are copied out of With, so the catalogue lookups and tile rendering below
            // run without holding the viewer's lists.
            const QStringList ids = gateway->viewers.With(
                *viewer, json.Now(), [](ViewerLists& lists) { return lists.continueWatching; });
            QJsonArray items;
            for (const QString& id : ids) {
                if (const Episode* episode = catalogue.FindEpisode(id)) {
                    items.append(json.EpisodeTile(*episode));
                }
            }
            slices.append(Slice(u"CONTINUE_WATCHING"_s, u"Continue watching"_s, items));
            // Only the keys are needed for the tiles, so they are copied out rather than the whole
            // entries. Their order is kept, which puts the latest addition first.
            const auto favourites = gateway->viewers.With(*viewer, json.Now(), [](ViewerLists& lists) {
                QStringList keys;
                for (const auto& entry : lists.favourites) {
                    keys.append(entry.key);
                }
                return keys;
            });
            QJsonArray myList;
            for (const QString& key : favourites) {
                if (const Brand* brand = catalogue.FindBrand(key)) {
                    myList.append(json.BrandTile(*brand));
                }
            }
            slices.append(Slice(u"MYLIST"_s, u"My List"_s, myList));
        }
        // A second group that clients ignore: only the first one is the page.
        const QJsonArray groups{
            QJsonObject{{u"slices"_s, slices}},
            QJsonObject{{u"slices"_s, QJsonArray{Slice(u"COLLECTION"_s, u"Unused"_s, {})}}}};
        // The groups sit under "page" here, whereas the personal area's reply has sliceGroups at
        // the top level.
        SendJson(r, QJsonObject{{u"page"_s, QJsonObject{{u"sliceGroups"_s, groups}}}});
    });

    router.Get(R"(/gateway/watch-next/(.+))", [gateway](const Request& q, Response& r, const RouteMatch& m) {
        // Either kind of token will do; whose it is does not affect the recommendations.
        if (!gateway->Authorise(q, r)) {
            return;
        }
        const Episode* episode = gateway->catalogue.FindEpisode(FromStd(m[1]));
        // An episode without a brand is treated as not found, because everything below is drawn
        // from its brand.
        if (!episode || !episode->brand) {
            SendGatewayError(r, 404, u"not_found"_s, u"No such programme."_s);
            return;
        }
        const GatewayJson json = gateway->Json();
        const Brand& source = *episode->brand;
        QJsonArray recommendations;
        const auto onDemand = json.OnDemand(source);
        // The search compares pointers, so it relies on FindEpisode and OnDemand handing out the
        // same object for a programme.
        const auto at = std::find(onDemand.begin(), onDemand.end(), episode);
        // With e1, e2, e3 on demand, asking for e2 recommends e3, while e3 has no successor and
        // adds nothing. An episode outside its window is not in the list at all, so find gives
        // end(); that must be tested first, since end() + 1 is not a valid iterator.
        if (at != onDemand.end() && at + 1 != onDemand.end()) {
            recommendations.append(
                QJsonObject{{u"type"_s, u"episode"_s},
                            {u"title"_s, (*(at + 1))->title},
                            {u"brand"_s, json.Brand(source)},
                            {u"episode"_s, json.Episode(**(at + 1), false)},
                            {u"image"_s, json.Image((*(at + 1))->image, (*(at + 1))->title)},
                            {u"sourceBrandTitle"_s, source.title},
                            {u"sourceBrandWebSafeTitle"_s, source.webSafeTitle}});
        }
        for (const QString& webSafeTitle : source.alsoWatched) {
            const Brand* other = gateway->catalogue.FindBrand(webSafeTitle);
            if (!other) {
                continue;
            }
            QJsonObject item{{u"type"_s, u"brand"_s},
                             {u"title"_s, other->title},
                             {u"brand"_s, json.Brand(*other)},
                             {u"image"_s, json.Image(other->image, other->title)},
                             {u"sourceBrandTitle"_s, source.title},
                             {u"sourceBrandWebSafeTitle"_s, source.webSafeTitle}};
            // Another brand is offered from its first available episode, front(), where the home
            // page shows the newest, back(). With nothing on demand the brand is still
            // recommended, but without an "episode" field.
            const auto episodes = json.OnDemand(*other);
            if (!episodes.empty()) {
                item.insert(u"episode"_s, json.Episode(*episodes.front(), false));
            }
            recommendations.append(item);
        }
        SendJson(r, QJsonObject{{u"recommendations"_s, recommendations}});
    });

    // Every personal resource: the signed-in viewer's lists under the lock.
    const auto personal = [gateway](auto handler) {
        // Wraps a handler so that it runs only for a known viewer, with that viewer's lists by
        // reference and a renderer whose time was taken before With was entered. Handlers send
        // their reply from inside the callback, so what they render matches the lists as they have
        // just left them.
        return [gateway, handler](const Request& q, Response& r, const RouteMatch& m) {
            const Viewer* viewer = gateway->AuthoriseViewer(q, r);
            if (!viewer) {
                return;
            }
            const GatewayJson json = gateway->Json();
            gateway->viewers.With(*viewer, json.Now(), [&](ViewerLists& lists) {
                handler(q, r, m, lists, json);
                // With hands back its callback's result, and the handlers have none, so 0 is
                // returned and dropped.
                return 0;
            });
        };
    };
    // Handlers that only need lookups copy this pointer instead of sharing the Gateway. The
    // catalogue must therefore outlive the routes.
    const Catalogue* catalogue = &context.catalogue;

    // Favourites and reminders: brands by web-safe title.
    struct BrandList {
        // The last part of the route. It points to a string literal, so copies of the struct in
        // the handlers stay valid.
        const char* path;
        const char* listName;
        // Selects the vector inside ViewerLists, so one set of handlers serves both lists:
        // lists.*list.entries is lists.favourites in one pass and lists.reminders in the other.
        std::vector<ViewerLists::Entry> ViewerLists::*entries;
        // Whether items carry the newSeries and newEpisodes fields.
        bool newEpisodes;
        int limit;  // entries a viewer may keep; 0 for no limit
    };
    // Each pass registers four routes: read all, add one, clear all and remove one. The handlers
    // capture list and item by copy, because both end with the pass while the routes live on.
    for (const BrandList list :
         {BrandList{"favourites", "FAVOURITES", &ViewerLists::favourites, true, kFavouritesLimit},
          BrandList{"reminders", "REMINDERS", &ViewerLists::reminders, false, 0}}) {
        // Renders one entry, for the list reply and for the reply to an addition alike. An entry
        // whose brand is not in the catalogue is still shown, with an empty brand object, so the
        // list keeps its length.
        const auto item = [catalogue, list](const ViewerLists::Entry& entry, const GatewayJson& json) {
            const Brand* brand = catalogue->FindBrand(entry.key);
            QJsonObject item{{u"listName"_s, QString::fromLatin1(list.listName)},
                             {u"createdDate"_s, double(entry.createdMs)},
                             {u"updatedDate"_s, double(entry.updatedMs)},
                             {u"brand"_s, brand ? json.Brand(*brand, true) : QJsonObject{}}};
            if (list.newEpisodes) {
                // Holds one episode at most, the newest on demand. With no brand or nothing on
                // demand the array is sent empty rather than left out.
                QJsonArray episodes;
                if (brand) {
                    const auto onDemand = json.OnDemand(*brand);
                    if (!onDemand.empty()) {
                        episodes.append(json.Episode(*onDemand.back(), false));
                    }
                }
                item.insert(u"newSeries"_s, false);
                item.insert(u"newEpisodes"_s, episodes);
            }
            return item;
        };
        const std::string base = std::string("/gateway/user/") + list.path;
        router.Get(base, personal([list, item](const Request&, Response& r, const RouteMatch&,
                                               ViewerLists& lists, const GatewayJson& json) {
                       QJsonArray items;
                       for (const auto& entry : lists.*list.entries) {
                           items.append(item(entry, json));
                       }
                       SendJson(r, QJsonObject{{u"listItems"_s, items}});
                   }));
        router.Post(
            base + "/(.+)",
            personal([gateway, catalogue, list, item](const Request&, Response& r, const RouteMatch& m,
                                                      ViewerLists& lists, const GatewayJson& json) {
                const QString key = FromStd(m[1]);
                // Checked before the list is touched, so an unknown title can neither be stored
                // nor be answered with "list is full".
                if (!catalogue->FindBrand(key)) {
                    SendGatewayError(r, 404, u"not_found"_s, u"No such brand."_s);
                    return;
                }
                auto& entries = lists.*list.entries;
                auto it =
                    std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
                // The lower limit replaces a limit that exists and does not create one: favourites
                // drop from 50 to 3 under the small-lists set, while reminders, with 0, stay
                // unlimited.
                const int limit = list.limit > 0 && gateway->state.FixtureSet() == SmallListsFixtureSet
                                      ? kSmallListsFavouritesLimit
                                      : list.limit;
                // Only a new key can be refused. Adding a brand that is already in a full list
                // passes this test and gets a normal reply.
                if (it == entries.end() && limit > 0 && entries.size() >= std::size_t(limit)) {
                    SendGatewayError(r, 409, u"limit_reached"_s, u"The list is full."_s);
                    return;
                }
                // New entries go to the front, so the list reads newest first. A brand already
                // there keeps its place and both its times, so repeating the request changes
                // nothing.
                if (it == entries.end()) {
                    entries.insert(entries.begin(), {key, json.NowMs(), json.NowMs()});
                    // The insert invalidates the old iterator, so it is set again before the entry
                    // is rendered below.
                    it = entries.begin();
                }
                SendJson(r, item(*it, json), 201);
            }));
        // Clearing an empty list also succeeds. The parentheses around lists.*list.entries are
        // required, because a plain dot binds more tightly than the member-pointer operator.
        router.Delete(base, personal([list](const Request&, Response& r, const RouteMatch&,
                                            ViewerLists& lists, const GatewayJson&) {
                          (lists.*list.entries).clear();
                          SendJson(r, QJsonObject{});
                      }));
        router.Delete(base + "/(.+)", personal([list](const Request&, Response& r, const RouteMatch& m,
                                                      ViewerLists& lists, const GatewayJson&) {
                          auto& entries = lists.*list.entries;
                          const QString key = FromStd(m[1]);
                          const auto it = std::find_if(entries.begin(), entries.end(),
                                                       [&](const auto& e) { return e.key == key; });
                          // Removing a single brand that is not there is an error, unlike clearing
                          // an empty list. The return also keeps end() away from erase, where it
                          // would be undefined.
                          if (it == entries.end()) {
                              SendGatewayError(r, 404, u"not_found"_s, u"Not in the list."_s);
                              return;
                          }
                          entries.erase(it);
                          SendJson(r, QJsonObject{});
                      }));
    }

    // Playlist: episodes by programme id.
    router.Get("/gateway/user/playlist", personal([catalogue](const Request&, Response& r, const RouteMatch&,
                                                              ViewerLists& lists, const GatewayJson& json) {
                   QJsonArray items;
                   for (const auto& entry : lists.playlist) {
                       // An entry whose episode is not in the catalogue is left out here, whereas
                       // favourites and reminders show such an entry with an empty brand.
                       if (const Episode* episode = catalogue->FindEpisode(entry.key)) {
                           items.append(QJsonObject{{u"createdDate"_s, double(entry.createdMs)},
                                                    {u"episode"_s, json.Episode(*episode, true)}});
                       }
                   }
                   SendJson(r, QJsonObject{{u"playlist"_s, items}});
               }));
    router.Post(
        "/gateway/user/playlist/(.+)", personal([catalogue](const Request&, Response& r, const RouteMatch& m,
                                                            ViewerLists& lists, const GatewayJson& json) {
            const Episode* episode = catalogue->FindEpisode(FromStd(m[1]));
            if (!episode) {
                SendGatewayError(r, 404, u"not_found"_s, u"No such programme."_s);
                return;
            }
            // Entries are keyed by the found episode's programmeId, not by the text of the path. A
            // second addition leaves the entry and its place alone but still answers 201 with the
            // episode.
            const bool present = std::any_of(lists.playlist.begin(), lists.playlist.end(),
                                             [&](const auto& e) { return e.key == episode->programmeId; });
            if (!present) {
                lists.playlist.insert(lists.playlist.begin(),
                                      {episode->programmeId, json.NowMs(), json.NowMs()});
            }
            SendJson(r, json.Episode(*episode, true), 201);
        }));
    router.Delete("/gateway/user/playlist", personal([](const Request&, Response& r, const RouteMatch&,
                                                        ViewerLists& lists, const GatewayJson&) {
                      lists.playlist.clear();
                      SendJson(r, QJsonObject{});
                  }));
    router.Delete("/gateway/user/playlist/(.+)", personal([](const Request&, Response& r, const RouteMatch& m,
                                                             ViewerLists& lists, const GatewayJson&) {
                      const QString id = FromStd(m[1]);
                      const auto it = std::find_if(lists.playlist.begin(), lists.playlist.end(),
                                                   [&](const auto& e) { return e.key == id; });
                      // As with the brand lists, one missing programme is a 404, while clearing
                      // the whole playlist always succeeds.
                      if (it == lists.playlist.end()) {
                          SendGatewayError(r, 404, u"not_found"_s, u"Not in the playlist."_s);
                          return;
                      }
                      lists.playlist.erase(it);
                      SendJson(r, QJsonObject{});
                  }));

    // History: episodes with resume positions, most recent first.
    router.Get("/gateway/user/history", personal([catalogue](const Request&, Response& r, const RouteMatch&,
                                                             ViewerLists& lists, const GatewayJson& json) {
                   QJsonArray items;
                   for (const auto& watched : lists.history) {
                       if (const Episode* episode = catalogue->FindEpisode(watched.programmeId)) {
                           items.append(QJsonObject{{u"episode"_s, json.Episode(*episode, true, &watched)}});
                       }
                   }
                   SendJson(r, QJsonObject{{u"history"_s, items}});
               }));
    // Moves a programme to the front of the history, adding it if needed. With A, B at 120 s and C
    // stored, recording B without seconds gives B at 120 s, A, C; recording it with 300 gives B at
    // 300 s, A, C. Returns null, with the lists untouched, for an id the catalogue does not hold.
    const auto record = [catalogue](const QString& id, std::optional<int> seconds, ViewerLists& lists,
                                    const GatewayJson& json) -> const ViewerLists::Watched* {
        if (!catalogue->FindEpisode(id)) {
            return nullptr;
        }
        auto it = std::find_if(lists.history.begin(), lists.history.end(),
                               [&](const auto& w) { return w.programmeId == id; });
        // A copy is taken because the erase below invalidates the iterator. It keeps the earlier
        // resume position; a first viewing starts from zeros.
        ViewerLists::Watched watched =
            it == lists.history.end() ? ViewerLists::Watched{id, 0, 0, false} : *it;
        if (it != lists.history.end()) {
            lists.history.erase(it);
        }
        // No value means "keep the position", while 0 is a real value that sends the viewer back
        // to the start.
        if (seconds) {
            watched.resumeSeconds = *seconds;
        }
        watched.watchedMs = json.NowMs();
        lists.history.insert(lists.history.begin(), watched);
        // An id is added at the front only when absent. One already there keeps its place, so this
        // order can differ from the history's: it follows first addition, not last viewing.
        if (!lists.continueWatching.contains(id)) {
            lists.continueWatching.prepend(id);
        }
        // Points into the vector, so it is good only until the history next changes. The caller
        // uses it at once, within the same With callback.
        return &lists.history.front();
    };
    router.Post(
        "/gateway/user/history/(.+)",
        personal([catalogue, record](const Request&, Response& r, const RouteMatch& m, ViewerLists& lists,
                                     const GatewayJson& json) {
            const QString id = FromStd(m[1]);
            const ViewerLists::Watched* watched = record(id, std::nullopt, lists, json);
            if (!watched) {
                SendGatewayError(r, 404, u"not_found"_s, u"No such programme."_s);
                return;
            }
            // The lookup can be dereferenced unchecked, because record has just returned non-null,
            // which it does only for an id the catalogue holds.
            SendJson(r, QJsonObject{{u"episode"_s, json.Episode(*catalogue->FindEpisode(id), true, watched)}},
                     201);
        }));
    router.Put("/gateway/user/history/(.+)",
               personal([record](const Request& q, Response& r, const RouteMatch& m, ViewerLists& lists,
                                 const GatewayJson& json) {
                   bool ok = false;
                   // A missing parameter comes back as empty text, which toInt rejects like "abc"
                   // or "1.5"; "-5" parses and is caught by the sign test. This runs before the
                   // programme is looked up, so a bad number for an unknown programme gives 400,
                   // not 404.
                   const int seconds = FromStd(q.get_param_value("resumeSeconds")).toInt(&ok);
                   if (!ok || seconds < 0) {
                       SendGatewayError(r, 400, u"invalid_request"_s,
                                        u"resumeSeconds must be a whole number of seconds."_s);
                       return;
                   }
                   // Also adds a programme that was not in the history yet, so a position can be
                   // stored without an earlier POST.
                   if (!record(FromStd(m[1]), seconds, lists, json)) {
                       SendGatewayError(r, 404, u"not_found"_s, u"No such programme."_s);
                       return;
                   }
                   SendJson(r, QJsonObject{});
               }));
    router.Delete("/gateway/user/history", personal([](const Request&, Response& r, const RouteMatch&,
                                                       ViewerLists& lists, const GatewayJson&) {
                      // The history and continue watching are emptied together, as record fills
                      // them together; otherwise the row would go on offering programmes the
                      // viewer has just cleared.
                      lists.history.clear();
                      lists.continueWatching.clear();
                      SendJson(r, QJsonObject{});
                  }));
    router.Delete("/gateway/user/history/(.+)", personal([](const Request&, Response& r, const RouteMatch& m,
                                                            ViewerLists& lists, const GatewayJson&) {
                      const QString id = FromStd(m[1]);
                      const auto it = std::find_if(lists.history.begin(), lists.history.end(),
                                                   [&](const auto& w) { return w.programmeId == id; });
                      if (it == lists.history.end()) {
                          SendGatewayError(r, 404, u"not_found"_s, u"Not in the history."_s);
                          return;
                      }
                      lists.history.erase(it);
                      // Removed from continue watching too, for the same reason as when all is
                      // cleared. The history decides whether the request succeeds: an id that is
                      // not in it gives 404 before this point.
                      lists.continueWatching.removeAll(id);
                      SendJson(r, QJsonObject{});
                  }));

    router.Get(
        "/gateway/user/continue-watching",
        personal([catalogue](const Request&, Response& r, const RouteMatch&, ViewerLists& lists,
                             const GatewayJson& json) {
            QJsonArray items;
            for (const QString& id : lists.continueWatching) {
                const Episode* episode = catalogue->FindEpisode(id);
                if (!episode) {
                    continue;
                }
                // Rendered first, because the item repeats two of its fields at its own level.
                // Should the episode lack one of them, value() gives Undefined, and QJsonObject
                // leaves out a key with that value.
                QJsonObject episodeJson = json.Episode(*episode, true);
                items.append(QJsonObject{{u"newEpisode"_s, false},
                                         {u"newSeries"_s, false},
                                         {u"nextEpisode"_s, false},
                                         {u"aboutToExpire"_s, episodeJson.value(u"aboutToExpire"_s)},
                                         {u"timeUntilExpiry"_s, episodeJson.value(u"timeUntilExpiry"_s)},
                                         {u"episode"_s, episodeJson}});
            }
            SendJson(r, QJsonObject{{u"continueWatching"_s, items}});
        }));

    // The personal area's page: My List and continue watching as rows.
    router.Get(
        "/gateway/user/vaultia", personal([catalogue](const Request&, Response& r, const RouteMatch&,
                                                      ViewerLists& lists, const GatewayJson& json) {
            // Built from the same tiles as the home page's personal rows, but inside With, since
            // the personal wrapper already holds the lists. Keys and ids that the catalogue does
            // not know are passed over.
            QJsonArray favourites;
            for (const auto& entry : lists.favourites) {
                if (const Brand* brand = catalogue->FindBrand(entry.key)) {
                    favourites.append(json.BrandTile(*brand));
                }
            }
            QJsonArray watching;
            for (const QString& id : lists.continueWatching) {
                if (const Episode* episode = catalogue->FindEpisode(id)) {
                    watching.append(json.EpisodeTile(*episode));
                }
            }
            // Both rows are always sent, with empty sliceItems when the viewer has nothing in
            // them.
            const QJsonArray slices{Slice(u"MYLIST"_s, u"My List"_s, favourites),
                                    Slice(u"CONTINUE_WATCHING"_s, u"Continue watching"_s, watching)};
            SendJson(r, QJsonObject{{u"sliceGroups"_s, QJsonArray{QJsonObject{{u"slices"_s, slices}}}}});
        }));
}

}  // namespace

REWINDA_STUB_SERVICE(Gateway) {
    Install(context);
}

}  // namespace rewinda::stub
