#pragma once

#include <QString>
#include <QUrl>
#include "data/foundation/XmlDocument.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "data/cms/feeds/IUriEncoder.h"
#include "data/foundation/Exception.h"
#include "data/foundation/UiThreadHandOver.h"
#include "data/foundation/net/IVelmoraNetworkRequestMaker.h"

namespace rewinda::data {

// Base of the catalogue providers: the request maker and encoder they share, and the one way they fetch
// a document, read it and hand the result on.
class CmsDataProvider {
public:
    CmsDataProvider(std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker,
                    std::shared_ptr<IUriEncoder> uriEncoder);
    virtual ~CmsDataProvider() = default;

    std::shared_ptr<IVelmoraNetworkRequestMaker> NetworkRequestMaker() const { return _networkRequestMaker; }
    void SetNetworkRequestMaker(std::shared_ptr<IVelmoraNetworkRequestMaker> value) {
        _networkRequestMaker = std::move(value);
    }
    std::shared_ptr<IUriEncoder> UriEncoder() const { return _uriEncoder; }
    void SetUriEncoder(std::shared_ptr<IUriEncoder> value) { _uriEncoder = std::move(value); }

protected:
    struct FetchOptions {
        // Announce a final failure as NavigateToErrorMessage.
        bool announce = true;
        // Send the catalogue service key in force.
        bool serviceKey = true;
        ErrorCallback onErrorContinueAt;
    };

    // Fetches `url`, runs `read` on the document off the UI thread and passes its result to `deliver` on
    // the UI thread, records handed over to it first. `read` must touch nothing the UI thread owns.
    // A failure of `read` is handled like any other failure of the request: announced as a server error
    // when asked, then given to the failure callback. `deliver` runs outside that guard, so a failing
    // caller's callback is the request maker's to log.
    template <typename Read, typename Deliver>
    void Fetch(const QUrl& url, FetchOptions options, Read read, Deliver deliver) const;

private:
    void FetchDocument(const QUrl& url, FetchOptions options, XmlReadFunction read,
                       XmlReadOutcome outcome) const;
    static void ReportReadFailure(const QUrl& url, const FetchOptions& options, const Error& error);

    std::shared_ptr<IVelmoraNetworkRequestMaker> _networkRequestMaker;
    std::shared_ptr<IUriEncoder> _uriEncoder;
};

template <typename Read, typename Deliver>
void CmsDataProvider::Fetch(const QUrl& url, FetchOptions options, Read read, Deliver deliver) const {
    using Records = std::decay_t<std::invoke_result_t<Read&, const XmlDocument&>>;
    FetchDocument(
        url, options,
        [read = std::move(read)](const XmlDocument& doc) -> std::any {
            Records records = read(doc);
            using ui_thread::HandOver;
            HandOver(records);
            return records;
        },
        [url, options, deliver = std::move(deliver)](std::any& records, const Error& readError) {
            if (readError) {
                ReportReadFailure(url, options, readError);
                return;
            }
            deliver(std::move(std::any_cast<Records&>(records)));
        });
}

}  // namespace rewinda::data
