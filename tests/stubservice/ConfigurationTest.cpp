/*
 * Fetches the client's properties files from the stub and checks them after parsing, for each
 * environment and for several fixture sets. ConfigurationFile::Read turns the XML into ordered
 * entries and themes, while the service keys and the expected token header come from the
 * deployment file. A fixture set is either named in the query of a request or selected in the
 * stub, where it stays until a reset.
 */
#include "StubFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QXmlStreamReader>

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

// What the client takes from a configuration file: ClientProperties children in order and the themes.
struct ConfigurationFile {
    // Stays false until Read() has gone through the whole body without an XML error.
    bool wellFormed = false;
    // A list of pairs and not a map, because order and repeated names matter: one fixture set
    // gives the same key twice.
    QList<QPair<QString, QString>> entries;
    // Each theme has exactly four strings; a part the file leaves out is a null string in its
    // place.
    QList<QStringList> themes;  // Id, Background-1, Background-2, Cta
    // Kept apart from the list because a Themes element without themes also leaves the list empty.
    bool hasThemes = false;
    QString minClientVersion;

    // Returns the values in file order, so the size tells the cases apart: 0 for a missing key, 1
    // for a normal one, 2 for a duplicate.
    QStringList Values(const QString& key) const {
        QStringList values;
        for (const auto& [name, value] : entries) {
            if (name == key) {
                values.append(value);
            }
        }
        return values;
    }

    static ConfigurationFile Read(const std::string& body) {
        ConfigurationFile file;
        QXmlStreamReader xml(QByteArray::fromStdString(body));
        // Without this step the loop below would meet the root as its first element, find no match
        // and skip the whole document.
        xml.readNextStartElement();  // the root, whatever its name
        // Each branch must read its element to the end. readNextStartElement() returns false at
        // the end of the current element, so one left half read would end this loop too early.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"ClientProperties") {
                while (xml.readNextStartElement()) {
                    const QString name = xml.name().toString();
                    // IncludeChildElements takes in the text of nested markup; by default a child
                    // element inside the entry would be an error and end the parsing.
                    file.entries.append({name, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
                }
            } else if (xml.name() == u"VersionInformation") {
                while (xml.readNextStartElement()) {
                    // The name of the child is not checked, and if there are several the last one
                    // wins.
                    file.minClientVersion = xml.readElementText();
                }
            } else if (xml.name() == u"Themes") {
                file.hasThemes = true;
                while (xml.readNextStartElement()) {
                    // Starts as four null strings, so a theme with only Id and Cta fills places 0
                    // and 3 and leaves 1 and 2 null.
                    QStringList theme(4);
                    while (xml.readNextStartElement()) {
                        const qsizetype at =
                            QStringList{u"Id"_s, u"Background-1"_s, u"Background-2"_s, u"Cta"_s}.indexOf(
                                xml.name().toString());
                        // The text is read before the index is tested, so that a child with an
                        // unknown name, index -1, is consumed as well.
                        const QString text = xml.readElementText();
                        if (at >= 0) {
                            theme[at] = text;
                        }
                    }
                    file.themes.append(theme);
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        // One check at the end is enough: after an error readNextStartElement() returns false, so
        // the loops above simply run out.
        file.wellFormed = !xml.hasError();
        return file;
    }
};

// The file is read again on each call. If it can't be opened, the test is marked as failed and the
// result is an empty object.
QJsonObject Deployment() {
    QFile file(qEnvironmentVariable("REWINDA_SOURCE_DIR", QString::fromUtf8(REWINDA_SOURCE_DIR)) +
               u"/deployment/stub.json"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// An environment without a key gives an empty string, which the server answers with 401 as if no
// key had been sent.
std::string ServiceKey(const QString& environment) {
    return Deployment()
        .value(u"keys"_s)
        .toObject()
        .value(u"configuration"_s)
        .toObject()
        .value(environment)
        .toString()
        .toStdString();
}

// A name added here must appear exactly once in each environment's file, with a value under the
// stub's base address. The token header is the one entry exempt from the address check.
const QStringList kRequiredEntries{u"ApigeeTokenRequestUrl"_s,
                                   u"ApigeeTokenAuthHeader"_s,
                                   u"ApigeeRevokeTokenRequestUrl"_s,
                                   u"BrandHubUrl"_s,
                                   u"WatchNextUrl"_s,
                                   u"HomePageUrl"_s,
                                   u"HistoryGetUrl"_s,
                                   u"HistoryPostUrl"_s,
                                   u"HistoryPutUrl"_s,
                                   u"HistoryDeleteAllUrl"_s,
                                   u"HistoryDeleteItemUrl"_s,
                                   u"PlaylistGetUrl"_s,
                                   u"PlaylistPostUrl"_s,
                                   u"PlaylistDeleteAllUrl"_s,
                                   u"PlaylistDeleteItemUrl"_s,
                                   u"FavouritesGetUrl"_s,
                                   u"FavouritesPostUrl"_s,
                                   u"FavouritesDeleteAllUrl"_s,
                                   u"FavouritesDeleteItemUrl"_s,
                                   u"RemindersGetUrl"_s,
                                   u"RemindersPostUrl"_s,
                                   u"RemindersDeleteAllUrl"_s,
                                   u"RemindersDeleteItemUrl"_s,
                                   u"ContinueWatchingGetUrl"_s,
                                   u"VaultiaUrl"_s,
                                   u"HelpUrl"_s};

class ConfigurationTest : public StubFixture {
protected:
    // The query is appended as it stands, so it must bring its own question mark.
    static httplib::Result Fetch(const std::string& suffix, const std::string& key,
                                 const std::string& query = {}) {
        return Client().Get("/properties/1.2/rewinda-uwp-properties-" + suffix + ".xml" + query,
                            {{"X-Qz-API-Key", key}, {"User-Agent", "uwp"}});
    }
};

TEST_F(ConfigurationTest, EachEnvironmentFileGivesEveryEntryPointingAtTheStub) {
    const QString authHeader =
        Deployment().value(u"gateway"_s).toObject().value(u"tokenAuthHeader"_s).toString();
    // Pairs the lower-case suffix in the file name with the upper-case name under which the
    // deployment file keeps the key.
    for (const auto& [suffix, environment] : {std::pair{"prod", u"PROD"_s}, std::pair{"stage", u"STAGE"_s},
                                              std::pair{"test", u"TEST"_s}, std::pair{"int", u"INT"_s}}) {
        SCOPED_TRACE(suffix);
        const httplib::Result result = Fetch(suffix, ServiceKey(environment));
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
        const ConfigurationFile file = ConfigurationFile::Read(result->body);
        ASSERT_TRUE(file.wellFormed);
        for (const QString& entry : kRequiredEntries) {
            const QStringList values = file.Values(entry);
            // A size of exactly 1 rules out both a missing and a repeated entry, and makes the
            // index below valid.
            ASSERT_EQ(values.size(), 1) << entry.toStdString();
            if (entry != u"ApigeeTokenAuthHeader") {
                // The slash matters: without it, a base address ending in port 808 would also
                // accept an address on port 8080.
                EXPECT_TRUE(values[0].startsWith(Stub().BaseUrl() + u'/')) << values[0].toStdString();
            }
        }
        // value(0) gives an empty string when the entry is missing, where an index would be out of
        // range.
        EXPECT_EQ(file.Values(u"ApigeeTokenAuthHeader"_s).value(0), authHeader);
        EXPECT_TRUE(file.Values(u"BrandHubUrl"_s).value(0).endsWith(u"/{0}"_s));
        // The placeholders must arrive unfilled, since it is the client that puts its values in;
        // this address takes two.
        EXPECT_TRUE(file.Values(u"HistoryPutUrl"_s).value(0).contains(u"{0}"_s));
        EXPECT_TRUE(file.Values(u"HistoryPutUrl"_s).value(0).contains(u"{1}"_s));
        EXPECT_EQ(file.Values(u"WelcomeLaunchThreshold"_s).value(0).toInt(), 3);
        EXPECT_FALSE(file.Values(u"SubsequentWelcomeMessageLine4"_s).isEmpty());
        EXPECT_FALSE(file.minClientVersion.isEmpty());
        ASSERT_FALSE(file.themes.isEmpty());
        EXPECT_EQ(file.themes.at(0).at(0), u"default"_s);
        for (const QStringList& theme : file.themes) {
            // Qt treats a null and an empty string as equal, so this rejects a part that is
            // missing as well as one that is present but empty.
            EXPECT_FALSE(theme.contains(QString())) << theme.join(u',').toStdString();
        }
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/xml");
    }
}

TEST_F(ConfigurationTest, ChecksTheServiceKeyOfTheEnvironmentAsked) {
    struct Case {
        const char* name;
        // The optional separates a header that is not sent from one that is sent empty.
        std::optional<std::string> key;
        int status;
    };
    // A missing key gives 401 and a wrong one 403. The letter-case row works only while the PROD
    // key has at least one capital; otherwise its lower-case form would be the right key.
    const Case cases[] = {
        {"no key", std::nullopt, 401},
        {"empty key (the server cannot tell it from none)", "", 401},
        {"another environment's key", ServiceKey(u"STAGE"_s), 403},
        {"key in another letter case", QString::fromStdString(ServiceKey(u"PROD"_s)).toLower().toStdString(),
         403},
        {"the environment's key", ServiceKey(u"PROD"_s), 200},
    };
    for (const Case& one : cases) {
        httplib::Headers headers;
        if (one.key) {
            headers.emplace("X-Qz-API-Key", *one.key);
        }
        const httplib::Result result =
            Client().Get("/properties/1.2/rewinda-uwp-properties-prod.xml", headers);
        ASSERT_TRUE(result) << one.name;
        EXPECT_EQ(result->status, one.status) << one.name;
    }
    // The key is a valid one, so the 404 is due to the unknown file name alone.
    EXPECT_EQ(Fetch("live", ServiceKey(u"PROD"_s))->status, 404);
}

TEST_F(ConfigurationTest, FixtureSetsVaryTheFile) {
    const std::string key = ServiceKey(u"PROD"_s);
    // Names the set in the request itself, so the reads below need no reset between them.
    auto read = [&](const std::string& set) {
        const httplib::Result result = Fetch("prod", key, "?fixtureSet=" + set);
        EXPECT_TRUE(result && result->status == 200) << set;
        // A failed transfer is parsed as an empty body, which gives a file without entries, so the
        // missing result is never dereferenced.
        return ConfigurationFile::Read(result ? result->body : std::string());
    };
    const ConfigurationFile standard = read("default");

    const ConfigurationFile missing = read("missing-home-page");
    EXPECT_TRUE(missing.Values(u"HomePageUrl"_s).isEmpty());
    // Exactly one entry fewer than the default set: nothing else may go missing along with the
    // home page address.
    EXPECT_EQ(missing.entries.size(), standard.entries.size() - 1);
    EXPECT_EQ(missing.Values(u"WatchNextUrl"_s), standard.Values(u"WatchNextUrl"_s));

    EXPECT_EQ(read("duplicate-key").Values(u"BrandHubUrl"_s).size(), 2);

    const ConfigurationFile noThemes = read("no-themes");
    EXPECT_FALSE(noThemes.hasThemes);
    // Compares names, values and order, so this set may differ from the default in its themes but
    // not in its entries.
    EXPECT_EQ(noThemes.entries, standard.entries);

    const ConfigurationFile capital = read("capital-default-theme");
    QStringList ids;
    for (const QStringList& theme : capital.themes) {
        ids.append(theme.at(0));
    }
    EXPECT_TRUE(ids.contains(u"default"_s));
    // The search is case-sensitive. A missing "Default" gives -1, which also fails here, so one
    // comparison covers both its presence and its place.
    EXPECT_GT(ids.indexOf(u"Default"_s), ids.indexOf(u"default"_s)) << "the capitalised theme comes later";

    EXPECT_TRUE(read("no-welcome").Values(u"InitialWelcomeMessageLine1"_s).isEmpty());
    // The text must reach the client unchanged, since coping with a threshold that is not a number
    // is the client's part.
    EXPECT_EQ(read("unreadable-welcome-threshold").Values(u"WelcomeLaunchThreshold"_s),
              QStringList{u"abc"_s});

    EXPECT_EQ(Fetch("prod", key, "?fixtureSet=nonsense")->status, 404);
}

TEST_F(ConfigurationTest, SelectedFixtureSetLastsUntilReset) {
    const std::string key = ServiceKey(u"PROD"_s);
    // An unknown set is refused with 400 when it is selected, but with 404 when a request names it
    // in its query.
    EXPECT_EQ(Client().Post("/_stub/fixture-set", R"({"name": "nonsense"})", "application/json")->status,
              400);
    ASSERT_TRUE(Stub().SelectFixtureSet(u"no-themes"_s));
    EXPECT_FALSE(ConfigurationFile::Read(Fetch("prod", key)->body).hasThemes);
    // The selection applies to the stub as a whole, so another environment's file loses its themes
    // too.
    EXPECT_FALSE(ConfigurationFile::Read(Fetch("int", ServiceKey(u"INT"_s))->body).hasThemes);
    ASSERT_TRUE(Stub().Reset());
    EXPECT_TRUE(ConfigurationFile::Read(Fetch("prod", key)->body).hasThemes);
}

}  // namespace
}  // namespace rewinda::testing
