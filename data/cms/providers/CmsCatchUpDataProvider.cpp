#include "data/cms/providers/CmsCatchUpDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

CmsCatchUpDataProvider::CmsCatchUpDataProvider(
    std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker, std::shared_ptr<IUriEncoder> uriEncoder,
    std::shared_ptr<IDateTimeService> dateTimeService)
    : CmsDataProvider(std::move(networkRequestMaker), std::move(uriEncoder)),
      _dateTimeService(std::move(dateTimeService)) {}

void CmsCatchUpDataProvider::GetAllCatchUpDates(CatchUpDaysCallback callback) {
    DateTime day = _dateTimeService->ServerNow();
    const DateTime first = _dateTimeService->ServerNow().Date().AddDays(-29);
    CatchUpDayList days;
    while (day.Date() >= first) {
        auto model = std::make_shared<CatchUpDayModel>();
        model->SetCatchUpDate(day);
        days.append(std::move(model));
        day = day.AddDays(-1);
    }
    callback(days);
}

void CmsCatchUpDataProvider::GetAllEpisodes(const std::shared_ptr<CatchUpDayModel>& catchup,
                                            EpisodesCallback callback, ErrorCallback onErrorContinueAt) {
    if (!catchup) {
        throw ArgumentNullException(u"catchup"_s);
    }
    const QUrl url = VelmoraServiceUriHelper::GetCatchUpUri(catchup->CatchUpDate().ToString(u"yyyy/MM/dd"));
    Fetch(
        url, {true, true, std::move(onErrorContinueAt)},
        [encoder = UriEncoder()](const XmlDocument& doc) {
            return VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(feed_xml::RequireFeedRoot(doc),
                                                                      *encoder, false);
        },
        [callback = std::move(callback)](const EpisodeList& episodes) { callback(episodes); });
}

}  // namespace rewinda::data
