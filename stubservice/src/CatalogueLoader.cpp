#include "Catalogue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

struct LoadError : std::runtime_error {
    explicit LoadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Reads one fixture object, naming the object in every complaint.
class Fields {
public:
    Fields(QJsonObject object, QString where) : _object(std::move(object)), _where(std::move(where)) {}

    QString Required(const QString& key) const {
        const QString value = _object.value(key).toString();
        if (value.isEmpty()) {
            Fail(u"needs a text \""_s + key + u'"');
        }
        return value;
    }
    QString Optional(const QString& key) const {
        const QJsonValue value = _object.value(key);
        return value.isString() ? value.toString() : QString();
    }
    int Number(const QString& key, int fallback) const {
        const QJsonValue value = _object.value(key);
        if (value.isUndefined()) {
            return fallback;
        }
        if (!value.isDouble()) {
            Fail(u"has a \""_s + key + u"\" that is not a number"_s);
        }
        return value.toInt();
    }
    bool Flag(const QString& key) const { return _object.value(key).toBool(false); }
    QStringList Texts(const QString& key) const {
        QStringList result;
        for (const QJsonValue& value : _object.value(key).toArray()) {
            result.append(value.toString());
        }
        return result;
    }
    QJsonArray Array(const QString& key) const { return _object.value(key).toArray(); }
    FixtureTime Time(const QString& key, const QString& fallback = {}) const {
        QString text = Optional(key);
        if (text.isNull()) {
            text = fallback;
        }
        if (text.isNull()) {
            Fail(u"needs a time \""_s + key + u'"');
        }
        QString error;
        const std::optional<FixtureTime> time = FixtureTime::Parse(text, &error);
        if (!time) {
            Fail(error);
        }
        return *time;
    }
    [[noreturn]] void Fail(const QString& message) const { throw LoadError(_where + u' ' + message); }

private:
    QJsonObject _object;
    QString _where;
};

QJsonDocument ReadJson(const QDir& directory, const QString& name) {
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw LoadError(u"cannot read "_s + file.fileName());
    }
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw LoadError(name + u": "_s + error.errorString() + u" at offset "_s +
                        QString::number(error.offset));
    }
    return document;
}

template <typename Item, typename Read>
std::vector<Item> ReadList(const QJsonArray& array, const QString& what, Read read) {
    std::vector<Item> items;
    for (qsizetype i = 0; i < array.size(); ++i) {
        items.push_back(read(Fields(array.at(i).toObject(), what + u'[' + QString::number(i) + u']')));
    }
    return items;
}

QString SortLetterOf(const QString& title) {
    const QChar first = title.isEmpty() ? QChar() : title.at(0);
    return first.isDigit() ? u"0-9"_s : QString(first.toUpper());
}

}  // namespace

class CatalogueLoader {
public:
    explicit CatalogueLoader(const QString& directory) : _directory(directory) {}

    std::unique_ptr<Catalogue> Load() {
        std::unique_ptr<Catalogue> catalogue(new Catalogue());
        _catalogue = catalogue.get();
        LoadChannelsAndGenres();
        LoadMedia();
        LoadBrands();
        LoadCollections();
        LoadViewers();
        Link();
        return catalogue;
    }

private:
    void LoadChannelsAndGenres() {
        _catalogue->_channels = ReadList<Channel>(
            ReadJson(_directory, u"channels.json"_s).array(), u"channel"_s, [](const Fields& f) {
                return Channel{f.Required(u"code"_s), f.Required(u"name"_s)};
            });
        _catalogue->_genres = ReadList<
            Genre>(ReadJson(_directory, u"genres.json"_s).array(), u"genre"_s, [](const Fields& f) {
            Genre genre{f.Required(u"id"_s), f.Required(u"name"_s), f.Optional(u"summary"_s), std::nullopt};
            if (const int order = f.Number(u"order"_s, -1); order >= 0) {
                genre.order = order;
            }
            return genre;
        });
    }

    void LoadMedia() {
        const QJsonObject media = ReadJson(_directory, u"media.json"_s).object();
        auto item = [](const Fields& f) { return MediaItem{f.Required(u"id"_s), f.Number(u"seconds"_s, 0)}; };
        _catalogue->_programmes =
            ReadList<MediaItem>(media.value(u"programmes"_s).toArray(), u"programme"_s, item);
        _catalogue->_adClips = ReadList<MediaItem>(media.value(u"adClips"_s).toArray(), u"ad clip"_s, item);
        for (const QJsonValue& image : media.value(u"images"_s).toArray()) {
            _catalogue->_images.append(image.toString());
        }
    }

    void LoadBrands() {
        _catalogue->_brands = ReadList<Brand>(
            ReadJson(_directory, u"brands.json"_s).array(), u"brand"_s, [this](const Fields& f) {
                Brand brand;
                brand.webSafeTitle = f.Required(u"webSafeTitle"_s);
                brand.title = f.Required(u"title"_s);
                brand.summary = f.Required(u"summary"_s);
                brand.shortSummary = f.Optional(u"shortSummary"_s);
                brand.sortLetter = f.Optional(u"sortLetter"_s);
                if (brand.sortLetter.isNull()) {
                    brand.sortLetter = SortLetterOf(brand.title);
                }
                brand.channel = f.Required(u"channel"_s);
                brand.programmeType = f.Required(u"programmeType"_s);
                brand.entryType = f.Optional(u"entryType"_s);
                if (brand.entryType.isNull()) {
                    brand.entryType = u"Brand"_s;
                }
                brand.genres = f.Texts(u"genres"_s);
                brand.image = f.Required(u"image"_s);
                brand.sponsorImage = f.Optional(u"sponsorImage"_s);
                brand.theme = f.Optional(u"theme"_s);
                brand.alsoWatched = f.Texts(u"alsoWatched"_s);
                const QString where = u"brand "_s + brand.webSafeTitle;
                brand.series =
                    ReadList<Series>(f.Array(u"series"_s), where + u" series"_s, [&](const Fields& s) {
                        Series series{s.Number(u"number"_s, 0), s.Optional(u"title"_s), {}};
                        series.episodes =
                            ReadList<Episode>(s.Array(u"episodes"_s), where + u" episode"_s,
                                              [&](const Fields& e) { return ReadEpisode(e, series.number); });
                        return series;
                    });
                return brand;
            });
    }

    Episode ReadEpisode(const Fields& f, int seriesNumber) const {
        Episode episode;
        episode.programmeId = f.Required(u"programmeId"_s);
        episode.title = f.Required(u"title"_s);
        episode.secondaryTitle = f.Optional(u"secondaryTitle"_s);
        episode.summary = f.Required(u"summary"_s);
        episode.shortSummary = f.Optional(u"shortSummary"_s);
        episode.seriesNumber = seriesNumber;
        episode.episodeNumber = f.Number(u"episodeNumber"_s, 0);
        episode.channel = f.Required(u"channel"_s);
        episode.transmitted = f.Time(u"transmitted"_s);
        episode.availableFrom = f.Time(u"availableFrom"_s, episode.transmitted.Text());
        episode.availableUntil = f.Time(u"availableUntil"_s);
        episode.expired = f.Flag(u"expired"_s);
        episode.ageRating = f.Number(u"ageRating"_s, 0);
        episode.guidance = f.Optional(u"guidance"_s);
        episode.complianceText = f.Optional(u"complianceText"_s);
        episode.image = f.Required(u"image"_s);
        episode.media = f.Optional(u"media"_s);
        episode.requestType = f.Optional(u"requestType"_s);
        if (episode.requestType.isNull()) {
            episode.requestType = u"CATCHUP"_s;
        }
        episode.premiere = f.Flag(u"premiere"_s);
        episode.requiresSignIn = f.Flag(u"requiresSignIn"_s);
        for (const QJsonValue& value : f.Array(u"adBreaks"_s)) {
            const QJsonObject breakJson = value.toObject();
            episode.adBreaks.push_back(
                {breakJson.value(u"type"_s).toString(), breakJson.value(u"offsetSeconds"_s).toInt()});
        }
        if (const int credits = f.Number(u"endCreditsSeconds"_s, -1); credits >= 0) {
            episode.endCreditsSeconds = credits;
        }
        episode.contractId = f.Optional(u"contractId"_s);
        episode.assetId = f.Optional(u"assetId"_s);
        if (episode.assetId.isNull()) {
            episode.assetId = episode.WebSafeProgrammeId();
        }
        const MediaItem* media =
            episode.HasMediaLink() ? _catalogue->FindProgrammeMedia(episode.media) : nullptr;
        if (episode.HasMediaLink() && !media) {
            f.Fail(u"plays the unknown media \""_s + episode.media + u'"');
        }
        episode.durationSeconds = f.Number(u"durationSeconds"_s, media ? media->seconds : 0);
        if (episode.durationSeconds <= 0) {
            f.Fail(u"needs a \"durationSeconds\" (it has no media to take it from)"_s);
        }
        for (const AdBreak& adBreak : episode.adBreaks) {
            if (adBreak.offsetSeconds < 0 || adBreak.offsetSeconds > episode.durationSeconds) {
                f.Fail(u"has an ad break outside the programme"_s);
            }
        }
        return episode;
    }

    void LoadCollections() {
        _catalogue->_collections = ReadList<Collection>(
            ReadJson(_directory, u"collections.json"_s).array(), u"collection"_s, [](const Fields& f) {
                return Collection{f.Required(u"id"_s),    f.Required(u"webSafeName"_s),
                                  f.Required(u"title"_s), f.Required(u"summary"_s),
                                  f.Required(u"image"_s), f.Optional(u"sponsorImage"_s),
                                  f.Texts(u"brands"_s)};
            });
    }

    void LoadViewers() {
        _catalogue->_viewers = ReadList<Viewer>(
            ReadJson(_directory, u"viewers.json"_s).array(), u"viewer"_s, [](const Fields& f) {
                Viewer viewer{f.Required(u"username"_s),     f.Required(u"password"_s),
                              f.Required(u"displayName"_s),  f.Required(u"userUuid"_s),
                              f.Texts(u"favourites"_s),      f.Texts(u"reminders"_s),
                              f.Texts(u"playlist"_s),        {},
                              f.Texts(u"continueWatching"_s)};
                viewer.history =
                    ReadList<HistoryItem>(f.Array(u"history"_s), u"history"_s, [](const Fields& h) {
                        return HistoryItem{h.Required(u"programmeId"_s), h.Number(u"resumeSeconds"_s, 0),
                                           h.Time(u"watched"_s), h.Flag(u"completed"_s)};
                    });
                return viewer;
            });
    }

    // Back-pointers and cross-references, checked once everything is in place.
    void Link() {
        QSet<QString> channels;
        for (const Channel& channel : _catalogue->_channels) {
            channels.insert(channel.code);
        }
        QSet<QString> brandNames;
        QSet<QString> programmeIds;
        for (Brand& brand : _catalogue->_brands) {
            Require(!brandNames.contains(brand.webSafeTitle),
                    u"two brands are called "_s + brand.webSafeTitle);
            brandNames.insert(brand.webSafeTitle);
            Require(channels.contains(brand.channel), brand.webSafeTitle + u" is on an unknown channel"_s);
            Require(_catalogue->_images.contains(brand.image),
                    brand.webSafeTitle + u" has an unknown image"_s);
            for (const QString& genre : brand.genres) {
                Require(_catalogue->FindGenre(genre),
                        brand.webSafeTitle + u" has the unknown genre "_s + genre);
            }
            for (Series& series : brand.series) {
                for (Episode& episode : series.episodes) {
                    episode.brand = &brand;
                    Require(!programmeIds.contains(episode.programmeId),
                            u"two episodes have the programme id "_s + episode.programmeId);
                    programmeIds.insert(episode.programmeId);
                    Require(channels.contains(episode.channel),
                            episode.programmeId + u" is on an unknown channel"_s);
                    Require(_catalogue->_images.contains(episode.image),
                            episode.programmeId + u" has an unknown image"_s);
                }
            }
        }
        for (const Brand& brand : _catalogue->_brands) {
            for (const QString& other : brand.alsoWatched) {
                Require(brandNames.contains(other),
                        brand.webSafeTitle + u" recommends the unknown "_s + other);
            }
        }
        for (const Collection& collection : _catalogue->_collections) {
            for (const QString& brand : collection.brands) {
                Require(brandNames.contains(brand), collection.id + u" holds the unknown brand "_s + brand);
            }
        }
        for (const Viewer& viewer : _catalogue->_viewers) {
            for (const QStringList* list : {&viewer.favourites, &viewer.reminders}) {
                for (const QString& brand : *list) {
                    Require(brandNames.contains(brand),
                            viewer.username + u" lists the unknown brand "_s + brand);
                }
            }
            QStringList episodes = viewer.playlist + viewer.continueWatching;
            for (const HistoryItem& item : viewer.history) {
                episodes.append(item.programmeId);
            }
            for (const QString& id : episodes) {
                Require(programmeIds.contains(id), viewer.username + u" lists the unknown episode "_s + id);
            }
        }
    }

    static void Require(bool condition, const QString& message) {
        if (!condition) {
            throw LoadError(message);
        }
    }

    QDir _directory;
    Catalogue* _catalogue = nullptr;
};

std::unique_ptr<Catalogue> Catalogue::Load(const QString& directory, QString* error) {
    try {
        return CatalogueLoader(directory).Load();
    } catch (const LoadError& failure) {
        *error = QString::fromStdString(failure.what());
        return nullptr;
    }
}

}  // namespace rewinda::stub
