#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/texts/IQzTextProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// Plain texts of the web site, passed on unchanged. Failures are neither announced nor reported.
class CmsQzTextProvider final : public CmsDataProvider, public IQzTextProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    void GetTandCText(StringResultCallback callback) override;
    // The deployment's contact-us page, as text.
    void GetPrivacyPolicyText(StringResultCallback callback) override;
    void GetFaqText(StringResultCallback callback) override;
    // The string table's "ParentalControlsHelpText", at once.
    void GetParentalControlsText(StringResultCallback callback) override;

private:
    void FetchText(const QUrl& url, StringResultCallback callback) const;
};

}  // namespace rewinda::data
