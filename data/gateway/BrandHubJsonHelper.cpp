#include "data/gateway/BrandHubJsonHelper.h"

#include <QJsonArray>

#include <deque>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Exception.h"
#include "data/foundation/JsonPath.h"
#include "data/foundation/ThumbnailUri.h"
#include "data/gateway/GatewayContext.h"
#include "data/gateway/HelperTools.h"
#include "data/gateway/ImageJsonHelper.h"

namespace rewinda::data {

namespace {

using H = HelperTools;

const JsonPath& CompiledPath(QStringView expression) {
    // The paths are few and fixed; compiling each once keeps the per-episode cost down.
    static thread_local std::deque<std::pair<QString, JsonPath>> cache;
    for (const auto& [text, path] : cache) {
        if (text == expression) {
            return path;
        }
    }
    cache.emplace_back(expression.toString(), JsonPath(expression));
    return cache.back().second;
}

H::Token At(const QJsonValue& value, QStringView path) {
    return H::Path(value, CompiledPath(path));
}

QUrl ToUrl(const QString& text) {
    return text.isNull() ? QUrl() : QUrl(text);
}

void SetSizedBrandImages(BrandModel& brand, const QString& href) {
    brand.SetImageLink232x412(BrandHubJsonHelper::GetThumbUri(href, 232, 412));
    brand.SetImageLink279x496(BrandHubJsonHelper::GetThumbUri(href, 279, 496));
    brand.SetImageLink352x625(BrandHubJsonHelper::GetThumbUri(href, 352, 625));
}

void SetSizedThumbnails(EpisodeModel& episode, const QString& href) {
    episode.SetThumbnailImageUrl232x412(BrandHubJsonHelper::GetThumbUri(href, 232, 412));
    episode.SetThumbnailImageUrl279x496(BrandHubJsonHelper::GetThumbUri(href, 279, 496));
    episode.SetThumbnailImageUrl352x625(BrandHubJsonHelper::GetThumbUri(href, 352, 625));
}

RequestType ToRequestType(const H::Token& token) {
    if (!token || token->isNull()) {
        return RequestType::CATCHUP;
    }
    if (token->isString()) {
        const QString text = token->toString().trimmed();
        if (text.compare(u"CATCHUP", Qt::CaseInsensitive) == 0) {
            return RequestType::CATCHUP;
        }
        if (text.compare(u"ARCHIVE", Qt::CaseInsensitive) == 0) {
            return RequestType::ARCHIVE;
        }
    }
    const qint32 number = token->isString() ? -1 : H::ToInt32(token);
    if (number == 0 || number == 1) {
        return RequestType(number);
    }
    throw JsonException(QStringLiteral("Unknown request type."));
}

std::shared_ptr<SeriesModel> ExtractSeries(const QJsonValue& element) {
    const std::optional<QJsonObject> object = H::ToObject(element);
    if (!object) {
        return nullptr;
    }
    auto series = std::make_shared<SeriesModel>();
    series->SetSeriesNumber(H::ToInt32(H::KeyIgnoringCase(*object, u"SeriesNumber")));
    series->SetTitle(H::ToString(H::KeyIgnoringCase(*object, u"Title")));
    return series;
}

}  // namespace

ProgrammeTypeEnum BrandHubJsonHelper::ParseProgrammeType(const QString& text) {
    static const std::pair<QStringView, ProgrammeTypeEnum> table[] = {
        {u"SSU", ProgrammeTypeEnum::Ssu}, {u"SST", ProgrammeTypeEnum::Sst}, {u"MSU", ProgrammeTypeEnum::Msu},
        {u"MST", ProgrammeTypeEnum::Mst}, {u"LR", ProgrammeTypeEnum::Lr},   {u"OOS", ProgrammeTypeEnum::Oos},
        {u"FM", ProgrammeTypeEnum::Fm},   {u"FB", ProgrammeTypeEnum::Fb},   {u"AFP", ProgrammeTypeEnum::Afp},
    };
    for (const auto& [name, type] : table) {
        if (text == name) {
            return type;
        }
    }
    return ProgrammeTypeEnum::Undefined;
}

QUrl BrandHubJsonHelper::GetThumbUri(const QString& thumbUrl, int height, int width) {
    return ThumbnailUri(thumbUrl).Sized(height, width);
}

std::shared_ptr<BrandModel> BrandHubJsonHelper::ExtractBrandFromBrandJson(
    const std::optional<QJsonValue>& brandJson) {
    const std::optional<QJsonObject> object = H::ToObject(brandJson);
    if (!object) {
        return nullptr;
    }
    const QJsonValue json(*object);
    auto brand = std::make_shared<BrandModel>();
    const QString href = H::ToString(At(json, u"image.href"));
    if (!href.isNull()) {
        brand->SetImageLink(QUrl(href));
        SetSizedBrandImages(*brand, href);
    }
    brand->SetName(H::ToString(H::Key(*object, u"title")));
    brand->SetSummary(H::ToString(H::Key(*object, u"summary")));
    brand->SetBrandWebSafeTitle(H::ToString(H::Key(*object, u"websafeTitle")));
    brand->SetProgrammeType(ParseProgrammeType(H::ToString(H::Key(*object, u"programmeType"))));
    brand->SetPresentationBrand(H::ToString(H::Key(*object, u"presentationBrand")));
    brand->SetSeriesCount(H::ToInt32(H::Key(*object, u"ondemandSeriesCount")));
    brand->SetEpisodeCount(H::ToInt32(H::Key(*object, u"ondemandEpisodesCount")));
    brand->SetTitle(H::ToString(H::Key(*object, u"title")));
    brand->SetShortSummary(H::ToString(H::Key(*object, u"shortSummary")));
    brand->SetCategories(H::ToStringList(H::Key(*object, u"categories")));
    brand->SetAllEpisodesCount(H::ToInt32(H::Key(*object, u"allEpisodesCount")));
    brand->SetOnDemandEpisodesCount(H::ToInt32(H::Key(*object, u"ondemandEpisodesCount")));
    brand->SetLatestProgId(H::ToString(H::Key(*object, u"latestProgId")));
    brand->SetSelectedEpisode(H::ToString(H::Key(*object, u"selectedEpisode")));
    brand->SetUpdated(H::ConvertToDateTime(H::Key(*object, u"updated")));
    brand->SetImage(ImageJsonHelper::ExtractImage(H::Key(*object, u"image")));
    brand->SetFavouriteSet(H::ToBoolean(H::Key(*object, u"favouriteSet")));

    const H::Token seriesToken = H::Key(*object, u"series");
    if (seriesToken && !seriesToken->isNull()) {
        if (!seriesToken->isArray()) {
            throw JsonException(QStringLiteral("The brand's \"series\" is not an array."));
        }
        QList<std::shared_ptr<SeriesModel>> series;
        for (const QJsonValue& element : seriesToken->toArray()) {
            series << ExtractSeries(element);
        }
        brand->SetSeries(series);
    }

    if (const std::optional<QJsonObject> selected = H::ToObject(H::Key(*object, u"selectedEpisodes"))) {
        auto model = std::make_shared<SelectedEpisodesModel>();
        model->SetArchive(H::ToString(H::Key(*selected, u"archive")));
        model->SetCatchup(H::ToString(H::Key(*selected, u"catchup")));
        model->SetFirst(H::ToString(H::Key(*selected, u"first")));
        model->SetNext(H::ToString(H::Key(*selected, u"next")));
        model->SetNow(H::ToString(H::Key(*selected, u"now")));
        brand->SetSelectedEpisodes(model);
    }
    return brand;
}

std::shared_ptr<EpisodeModel> BrandHubJsonHelper::ExtractEpisode(
    const std::optional<QJsonValue>& episodeJson) {
    const std::optional<QJsonObject> object = H::ToObject(episodeJson);
    if (!object) {
        return nullptr;
    }
    const QJsonValue json(*object);
    auto episode = std::make_shared<EpisodeModel>();
    episode->SetAssetInfoServiceUrl(ToUrl(H::ToString(At(json, u"assetInfo.streaming.href"))));
    episode->SetAvailableEnd(H::ToDateTime(At(json, u"assetInfo.streaming.endDate")));
    episode->SetAvailableStart(H::ToDateTime(At(json, u"assetInfo.streaming.startDate")));
    if (episode->AvailableEnd() != DateTime() && episode->AvailableStart() != DateTime()) {
        episode->SetAvailableFor(episode->AvailableEnd() - GatewayContext::ServerNow());
    }
    episode->SetSeriesNumber(H::ToInt32(H::Key(*object, u"seriesNumber")));
    episode->SetEpisodeNumber(H::ToInt32(H::Key(*object, u"episodeNumber")));
    episode->SetTitleDetail(CompositeFormat::Format(GatewayContext::EpisodeAndSummaryFormat(),
                                                    {episode->SeriesNumber(), episode->EpisodeNumber()}));
    episode->SetGuidance(H::ToString(At(json, u"assetInfo.streaming.guidance")));
    episode->SetAgeRating(H::ToInt32(At(json, u"assetInfo.streaming.ageRating")));
    episode->SetDurationTimespan(
        TimeSpan::FromSeconds(double(H::ToInt64(At(json, u"assetInfo.streaming.duration")))));
    episode->SetEpisodeDuration(H::ToString(At(json, u"assetInfo.streaming.durationLabel")));
    episode->SetIdTag(H::ToString(H::Key(*object, u"programmeId")));
    episode->SetIsPremiere(H::ToBoolean(At(json, u"assetInfo.premiere")));
    episode->SetName(H::ToString(H::Key(*object, u"title")));
    episode->SetSecondaryTitle(H::ToString(H::Key(*object, u"secondaryTitle")));
    episode->SetProgrammeId(H::ToString(H::Key(*object, u"programmeId")));
    episode->SetRequestType(ToRequestType(At(json, u"assetInfo.streaming.requestType")));
    episode->SetSummary(H::ToString(H::Key(*object, u"summary")));
    episode->SetShortSummary(H::ToString(H::Key(*object, u"shortSummary")));
    episode->SetTransmissionChannelCode(H::ToString(H::Key(*object, u"firstTXChannel")));
    episode->SetTransmissionDate(H::ToDateTime(H::Key(*object, u"firstTXDate")));
    episode->SetAboutToExpire(H::ToBoolean(H::Key(*object, u"aboutToExpire")));
    episode->SetNewSeries(H::ToBoolean(H::Key(*object, u"newSeries")));
    episode->SetNewEpisode(H::ToBoolean(H::Key(*object, u"newEpisode")));
    episode->SetNextEpisode(H::ToBoolean(H::Key(*object, u"nextEpisode")));
    episode->SetTimeUntilExpiry(H::ToString(H::Key(*object, u"timeUntilExpiry")));
    episode->SetDateLabel(H::ToString(H::Key(*object, u"dateLabel")));
    const QString href = H::ToString(At(json, u"image.href"));
    if (!href.isNull()) {
        episode->SetThumbnailImageUrl(QUrl(href));
        SetSizedThumbnails(*episode, href);
    }
    if (const std::optional<QJsonObject> resumeJson = H::ToObject(H::Key(*object, u"resume"))) {
        auto resume = std::make_shared<ResumeModel>();
        resume->SetCompleted(H::ToBoolean(H::Key(*resumeJson, u"completed")));
        resume->SetCreatedDate(H::FromUnixTime(H::ToUInt64(H::Key(*resumeJson, u"createdDate"))));
        resume->SetLastModified(H::FromUnixTime(H::ToUInt64(H::Key(*resumeJson, u"lastModified"))));
        resume->SetLastPlaftorm(H::ToString(H::Key(*resumeJson, u"lastPlatform")));
        resume->SetSeconds(H::ToString(H::Key(*resumeJson, u"seconds")));
        episode->SetResume(resume);
    }
    return episode;
}

void BrandHubJsonHelper::CopyBrandDataToEpisode(const std::shared_ptr<EpisodeModel>& episode,
                                                const QString& brandTitle, const QString& webSafeBrandTitle,
                                                ProgrammeTypeEnum programmeType) {
    if (!episode) {
        return;
    }
    episode->SetBrandTitle(brandTitle);
    episode->SetBrandTitleDetail(episode->BrandTitle() + QStringLiteral(" - ") + episode->TitleDetail());
    episode->SetWebSafeBrandNameString(webSafeBrandTitle);
    episode->SetProgrammeType(programmeType);
    episode->SetMediaAssetId(CompositeFormat::Format(
        MediaAssetIdFormat,
        {episode->WebSafeBrandNameString(), episode->SeriesNumber(), episode->EpisodeNumber()}));
}

void BrandHubJsonHelper::CopyBrandDataFrom(const QJsonValue& owner,
                                           const std::shared_ptr<EpisodeModel>& episode) {
    CopyBrandDataToEpisode(episode, H::ToString(At(owner, u"brand.title")),
                           H::ToString(At(owner, u"brand.websafeTitle")),
                           ParseProgrammeType(H::ToString(At(owner, u"brand.programmeType"))));
}

std::shared_ptr<EpisodeModel> BrandHubJsonHelper::ExtractEpisodeWithOwnBrand(
    const std::optional<QJsonValue>& episodeJson, QStringView what) {
    const QJsonObject object = H::RequireObject(episodeJson, what);
    std::shared_ptr<EpisodeModel> episode = ExtractEpisode(QJsonValue(object));
    CopyBrandDataFrom(QJsonValue(object), episode);
    return episode;
}

QList<std::shared_ptr<EpisodeModel>> BrandHubJsonHelper::ExtractEpisodes(const QJsonObject& json) {
    const QJsonValue root(json);
    const QJsonArray elements = H::RequireArray(At(root, u"brand.episodes"), u"brand.episodes");
    const QString brandTitle = H::ToString(At(root, u"brand.title"));
    const QString webSafeTitle = H::ToString(At(root, u"brand.websafeTitle"));
    const ProgrammeTypeEnum programmeType = ParseProgrammeType(H::ToString(At(root, u"brand.programmeType")));
    QList<std::shared_ptr<EpisodeModel>> episodes;
    for (const QJsonValue& element : elements) {
        std::shared_ptr<EpisodeModel> episode = ExtractEpisode(element);
        CopyBrandDataToEpisode(episode, brandTitle, webSafeTitle, programmeType);
        if (episode && !episode->AssetInfoServiceUrl().isEmpty()) {
            episodes << episode;
        }
    }
    return episodes;
}

QList<std::shared_ptr<BrandModel>> BrandHubJsonHelper::ExtractRecommendedBrands(const QJsonObject& json) {
    QList<std::shared_ptr<BrandModel>> brands;
    const QList<QJsonValue> items =
        CompiledPath(u"$..slices[?(@.type == 'RECOMMENDATIONS')].sliceItems[?(@.type == 'brand')]")
            .Evaluate(QJsonValue(json));
    for (const QJsonValue& item : items) {
        if (std::shared_ptr<BrandModel> brand = ExtractBrandFromParentJson(item)) {
            brands << brand;
        }
    }
    return brands;
}

std::shared_ptr<BrandModel> BrandHubJsonHelper::ExtractBrandFromParentJson(
    const std::optional<QJsonValue>& parentJson) {
    const std::optional<QJsonObject> parent = H::ToObject(parentJson);
    if (!parent) {
        return nullptr;
    }
    return ExtractBrandFromBrandJson(H::Key(*parent, u"brand"));
}

QString BrandHubJsonHelper::ExtractThemeFromParentJson(const std::optional<QJsonValue>& parentJson) {
    if (!parentJson || parentJson->isNull()) {
        return {};
    }
    return H::ToString(At(*parentJson, u"viewData.theme"));
}

}  // namespace rewinda::data
