#include "data/cms/providers/CmsDataProvider.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/IoC.h"
#include "data/foundation/LogCategories.h"
#include "data/foundation/net/RequestSupport.h"
#include "platform/mvvm/Messenger.h"

namespace rewinda::data {

CmsDataProvider::CmsDataProvider(std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker,
                                 std::shared_ptr<IUriEncoder> uriEncoder)
    : _networkRequestMaker(std::move(networkRequestMaker)), _uriEncoder(std::move(uriEncoder)) {}

void CmsDataProvider::FetchDocument(const QUrl& url, FetchOptions options, XmlReadFunction read,
                                    XmlReadOutcome outcome) const {
    if (!_networkRequestMaker) {
        throw InvalidOperationException(QStringLiteral("The provider has no network request maker."));
    }
    _networkRequestMaker->FetchAndReadXmlUrl(
        url, std::move(read), std::move(outcome), options.announce,
        options.serviceKey ? VelmoraCmsSettings::VelmoraServiceKey() : QString(), options.onErrorContinueAt);
}

void CmsDataProvider::ReportReadFailure(const QUrl& url, const FetchOptions& options, const Error& error) {
    qCWarning(lcNet).noquote() << "Catalogue reply from" << url.toString(QUrl::RemoveQuery)
                               << "could not be read:" << error->ToString();
    if (options.announce) {
        request_support::NavigateToServerError(*IoC::Get<platform::mvvm::Messenger>(), url, error);
    }
    if (options.onErrorContinueAt) {
        options.onErrorContinueAt(error);
    }
}

}  // namespace rewinda::data
