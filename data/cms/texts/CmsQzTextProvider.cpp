#include "data/cms/texts/CmsQzTextProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/foundation/Localization.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

void CmsQzTextProvider::GetTandCText(StringResultCallback callback) {
    FetchText(VelmoraServiceUriHelper::QzTandCTextService(), std::move(callback));
}

void CmsQzTextProvider::GetPrivacyPolicyText(StringResultCallback callback) {
    FetchText(VelmoraServiceUriHelper::QzPrivacyPolicyTextService(), std::move(callback));
}

void CmsQzTextProvider::GetFaqText(StringResultCallback callback) {
    FetchText(VelmoraServiceUriHelper::QzFaqTextService(), std::move(callback));
}

void CmsQzTextProvider::GetParentalControlsText(StringResultCallback callback) {
    callback(Localization::GetByLocalizationKey(u"ParentalControlsHelpText"_s));
}

void CmsQzTextProvider::FetchText(const QUrl& url, StringResultCallback callback) const {
    NetworkRequestMaker()->FetchStringUrl(url, std::move(callback), false);
}

}  // namespace rewinda::data
