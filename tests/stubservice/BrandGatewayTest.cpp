/*
 * Signs in at the stub's gateway with a password grant and uses the bearer token to check My List
 * and the brand pages. The list test selects its fixture set before it signs in, and its requests
 * build on each other, since each one depends on what the earlier ones left in the list. The brand
 * page test only reads, and follows the asset address of each episode it finds on one page.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "stubservice/StubFixture.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

// The gateway's brand pages and My List as the brand page uses them, for the viewer of the fixtures
// whose list holds three programmes.
class BrandGatewayTest : public StubFixture {
protected:
    // The client's authorisation header is read from the deployment file, so the tests follow that
    // file when it changes. The checks are EXPECT because GoogleTest's ASSERT can't be used in a
    // function that returns a value.
    static std::string AccessToken() {
        QFile file(QString::fromUtf8(REWINDA_SOURCE_DIR) + u"/deployment/stub.json"_s);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string auth = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(u"gateway"_s)
                                     .toObject()
                                     .value(u"tokenAuthHeader"_s)
                                     .toString()
                                     .toStdString();
        // The body is form-encoded by hand, which is why the at sign is written as %40.
        const auto result = Client().Post(
            "/gateway/oauth/token", {{"Authorization", auth}},
            "username=mira.kestrel%40example.com&password=Harbour-Lights-42&grant_type=password",
            "application/x-www-form-urlencoded");
        EXPECT_TRUE(result && result->status == 200) << (result ? result->body : std::string("no reply"));
        return JsonOf(result).value(u"access_token"_s).toString().toStdString();
    }
    static httplib::Headers Bearer(const std::string& token) {
        return {{"Authorization", "Bearer " + token}};
    }
};

TEST_F(BrandGatewayTest, MyListRefusesAProgrammeBeyondItsLimit) {
    // The test depends on this set having a limit that the viewer's three programmes already fill.
    ASSERT_TRUE(Stub().SelectFixtureSet(u"small-lists"_s));
    const std::string token = AccessToken();
    // Three programmes already: a fourth is refused, one already there is still accepted.
    auto full = Client().Post("/gateway/user/favourites/iron-valley", Bearer(token), "", "application/json");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->status, 409);
    EXPECT_EQ(JsonOf(full).value(u"errorCode"_s).toString(), u"limit_reached");
    auto again = Client().Post("/gateway/user/favourites/night-desk", Bearer(token), "", "application/json");
    ASSERT_TRUE(again);
    // Adding a programme that is already listed does not lengthen the list, so the limit does not
    // apply and the answer is 201 as for a new one.
    EXPECT_EQ(again->status, 201);
    // Room again after a removal.
    ASSERT_EQ(Client().Delete("/gateway/user/favourites/night-desk", Bearer(token))->status, 200);
    // The removal leaves two programmes, so the request that got 409 above now brings the list
    // back to three and succeeds.
    EXPECT_EQ(
        Client().Post("/gateway/user/favourites/iron-valley", Bearer(token), "", "application/json")->status,
        201);
}

TEST_F(BrandGatewayTest, BrandPagesCoverTheCasesTheBrandPageShows) {
    const std::string token = AccessToken();
    const auto page = [&](const char* brand) {
        return JsonOf(Client().Get(std::string("/gateway/brands/") + brand, Bearer(token)))
            .value(u"brand"_s)
            .toObject();
    };
    const auto harbour = page("harbour-lights");
    EXPECT_TRUE(harbour.value(u"favouriteSet"_s).toBool());
    // A set keeps each series number once, so its size is the number of different series among the
    // episodes, not the number of episodes.
    QSet<int> series;
    for (const auto& episode : harbour.value(u"episodes"_s).toArray()) {
        series.insert(episode.toObject().value(u"seriesNumber"_s).toInt());
    }
    EXPECT_EQ(series.size(), 2);
    // The player follows each episode's asset address as given: it must answer.
    for (const auto& episode : harbour.value(u"episodes"_s).toArray()) {
        const QUrl href(episode.toObject()
                            .value(u"assetInfo"_s)
                            .toObject()
                            .value(u"streaming"_s)
                            .toObject()
                            .value(u"href"_s)
                            .toString());
        // Only the path is taken from the address, and the request goes to the stub through
        // Client(). FullyEncoded keeps percent escapes, so a reserved character in an id is not
        // sent bare.
        const auto asset = Client().Get(href.path(QUrl::FullyEncoded).toStdString());
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->status, 200) << href.toString().toStdString();
    }
    EXPECT_EQ(page("the-ferryman-s-daughter").value(u"episodes"_s).toArray().size(), 1);
    EXPECT_TRUE(page("brass-and-bone").value(u"episodes"_s).toArray().isEmpty());
    // One episode of night-desk is rated 18 and needs a signed-in viewer.
    const auto asset = Client().Get("/ais/STUB/3-0301-002");
    ASSERT_TRUE(asset);
    // This searches the raw text, so it depends on the element being written without attributes or
    // inner spaces.
    EXPECT_NE(asset->body.find("<ia>true</ia>"), std::string::npos) << asset->body;
}

}  // namespace
}  // namespace rewinda::testing
