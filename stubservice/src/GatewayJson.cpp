#include "GatewayJson.h"

#include <QUrl>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

QString Iso(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

GatewayJson::GatewayJson(const Catalogue& catalogue, QString baseUrl, QDateTime now)
    : _catalogue(catalogue), _baseUrl(std::move(baseUrl)), _now(std::move(now)) {}

QString GatewayJson::AssetInfoPath(const stub::Episode& episode) {
    return u"/ais/PROD/"_s + QString::fromLatin1(QUrl::toPercentEncoding(episode.WebSafeProgrammeId()));
}

QJsonObject GatewayJson::Image(const QString& name, const QString& title) const {
    return {{u"href"_s, _baseUrl + u"/images/1920x1080/"_s + name},
            {u"title"_s, title},
            {u"templated"_s, false},
            {u"type"_s, u"image"_s}};
}

QString GatewayJson::Theme(const stub::Brand& brand) const {
    if (!brand.theme.isNull()) {
        return brand.theme;
    }
    for (const Channel& channel : _catalogue.Channels()) {
        if (channel.code == brand.channel) {
            return channel.name.toLower();
        }
    }
    return u"default"_s;
}

std::vector<const stub::Episode*> GatewayJson::OnDemand(const stub::Brand& brand) const {
    std::vector<const stub::Episode*> episodes;
    for (const stub::Episode* episode : brand.Episodes()) {
        if (!episode->expired && episode->AvailableFromAt(_now) <= _now &&
            _now < episode->AvailableUntilAt(_now)) {
            episodes.push_back(episode);
        }
    }
    return episodes;
}

QJsonObject GatewayJson::BrandReference(const stub::Brand& brand) const {
    return {{u"title"_s, brand.title},
            {u"websafeTitle"_s, brand.webSafeTitle},
            {u"programmeType"_s, brand.programmeType}};
}

QJsonObject GatewayJson::Brand(const stub::Brand& brand, bool favouriteSet) const {
    const auto onDemand = OnDemand(brand);
    QJsonArray categories;
    for (const QString& id : brand.genres) {
        const Genre* genre = _catalogue.FindGenre(id);
        categories.append(genre ? genre->name : id);
    }
    QJsonArray series;
    for (const Series& s : brand.series) {
        series.append(QJsonObject{{u"seriesNumber"_s, s.number}, {u"title"_s, s.title}});
    }
    int onDemandSeries = 0;
    for (const Series& s : brand.series) {
        const bool any = std::any_of(s.episodes.begin(), s.episodes.end(), [&](const stub::Episode& e) {
            return std::find(onDemand.begin(), onDemand.end(), &e) != onDemand.end();
        });
        onDemandSeries += any ? 1 : 0;
    }
    QJsonObject json = BrandReference(brand);
    json.insert(u"summary"_s, brand.summary);
    json.insert(u"shortSummary"_s, brand.shortSummary);
    json.insert(u"presentationBrand"_s, brand.channel);
    json.insert(u"ondemandSeriesCount"_s, onDemandSeries);
    json.insert(u"ondemandEpisodesCount"_s, int(onDemand.size()));
    json.insert(u"allEpisodesCount"_s, int(brand.Episodes().size()));
    json.insert(u"categories"_s, categories);
    json.insert(u"series"_s, series);
    json.insert(u"image"_s, Image(brand.image, brand.title));
    json.insert(u"favouriteSet"_s, favouriteSet);
    json.insert(u"updated"_s, Iso(_now));
    if (!onDemand.empty()) {
        json.insert(u"latestProgId"_s, onDemand.back()->programmeId);
        json.insert(u"selectedEpisode"_s, onDemand.front()->programmeId);
        json.insert(u"selectedEpisodes"_s, QJsonObject{{u"first"_s, onDemand.front()->programmeId},
                                                       {u"now"_s, onDemand.back()->programmeId}});
    }
    return json;
}

QJsonObject GatewayJson::Episode(const stub::Episode& episode, bool withBrand,
                                 const ViewerLists::Watched* watched) const {
    QJsonObject streaming{
        {u"startDate"_s, Iso(episode.AvailableFromAt(_now))},
        {u"endDate"_s, Iso(episode.AvailableUntilAt(_now))},
        {u"duration"_s, episode.durationSeconds},
        {u"durationLabel"_s, QString::number((episode.durationSeconds + 59) / 60) + u" min"_s},
        {u"ageRating"_s, episode.ageRating},
        {u"requestType"_s, episode.requestType}};
    if (!episode.guidance.isNull()) {
        streaming.insert(u"guidance"_s, episode.guidance);
    }
    if (episode.HasMediaLink()) {
        streaming.insert(u"href"_s, _baseUrl + AssetInfoPath(episode));
    }
    QJsonObject json{
        {u"programmeId"_s, episode.programmeId},
        {u"title"_s, episode.title},
        {u"summary"_s, episode.summary},
        {u"shortSummary"_s, episode.shortSummary},
        {u"seriesNumber"_s, episode.seriesNumber},
        {u"episodeNumber"_s, episode.episodeNumber},
        {u"firstTXChannel"_s, episode.channel},
        {u"firstTXDate"_s, Iso(episode.TransmittedAt(_now))},
        {u"image"_s, Image(episode.image, episode.title)},
        {u"assetInfo"_s, QJsonObject{{u"premiere"_s, episode.premiere}, {u"streaming"_s, streaming}}}};
    if (!episode.secondaryTitle.isNull()) {
        json.insert(u"secondaryTitle"_s, episode.secondaryTitle);
    }
    const qint64 untilExpiry = _now.secsTo(episode.AvailableUntilAt(_now));
    json.insert(u"aboutToExpire"_s, untilExpiry >= 0 && untilExpiry < 3 * 24 * 3600);
    json.insert(u"timeUntilExpiry"_s, QString::number(untilExpiry / (24 * 3600)) + u" days"_s);
    if (withBrand && episode.brand) {
        json.insert(u"brand"_s, BrandReference(*episode.brand));
    }
    if (watched) {
        json.insert(u"resume"_s, QJsonObject{{u"completed"_s, watched->completed},
                                             {u"createdDate"_s, double(watched->watchedMs)},
                                             {u"lastModified"_s, double(watched->watchedMs)},
                                             {u"lastPlatform"_s, u"uwp"_s},
                                             {u"seconds"_s, watched->resumeSeconds}});
    }
    return json;
}

QJsonObject GatewayJson::BrandPage(const stub::Brand& brand, bool favouriteSet) const {
    QJsonObject brandJson = Brand(brand, favouriteSet);
    QJsonArray episodes;
    for (const stub::Episode* episode : OnDemand(brand)) {
        episodes.append(Episode(*episode, false));
    }
    brandJson.insert(u"episodes"_s, episodes);
    QJsonArray alsoWatched;
    for (const QString& webSafeTitle : brand.alsoWatched) {
        if (const stub::Brand* other = _catalogue.FindBrand(webSafeTitle)) {
            alsoWatched.append(BrandTile(*other));
        }
    }
    const QJsonObject recommendations{{u"type"_s, u"RECOMMENDATIONS"_s},
                                      {u"title"_s, u"People also watched"_s},
                                      {u"sliceItems"_s, alsoWatched}};
    return {{u"viewData"_s, QJsonObject{{u"theme"_s, Theme(brand)}}},
            {u"brand"_s, brandJson},
            {u"sliceGroups"_s, QJsonArray{QJsonObject{{u"slices"_s, QJsonArray{recommendations}}}}}};
}

QJsonObject GatewayJson::BrandTile(const stub::Brand& brand) const {
    return {{u"type"_s, u"brand"_s},
            {u"title"_s, brand.title},
            {u"summary"_s, brand.shortSummary},
            {u"theme"_s, Theme(brand)},
            {u"image"_s, Image(brand.image, brand.title)},
            {u"brand"_s, Brand(brand)}};
}

QJsonObject GatewayJson::EpisodeTile(const stub::Episode& episode) const {
    QJsonObject tile{{u"type"_s, u"episode"_s},
                     {u"title"_s, episode.brand ? episode.brand->title : episode.title},
                     {u"secondaryTitle"_s, episode.title},
                     {u"summary"_s, episode.shortSummary},
                     {u"image"_s, Image(episode.image, episode.title)},
                     {u"episode"_s, Episode(episode, false)}};
    if (episode.brand) {
        tile.insert(u"brand"_s, Brand(*episode.brand));
        tile.insert(u"theme"_s, Theme(*episode.brand));
    }
    return tile;
}

}  // namespace rewinda::stub
