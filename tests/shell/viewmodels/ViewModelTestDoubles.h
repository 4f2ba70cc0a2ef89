/*
 * Provides service doubles that store their callbacks until a test answers them, and builders for
 * content lists. A view model makes its request, the test inspects what was asked, and Answer() or
 * Fail() then continues the flow inside that call. The home page double remembers its latest
 * request, while the search double keeps them all and addresses them by index.
 */
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "data/cms/providers/ISearchDataProvider.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/IHomePageService.h"
#include "support/ManualScheduler.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing {

class FakeDeviceFamily final : public data::IDeviceFamily {
public:
    explicit FakeDeviceFamily(bool xbox = false) : xbox(xbox) {}
    bool IsXbox() const override { return xbox; }
    bool xbox;
};

// Holds each request until the test answers it.
class FakeHomePageService final : public data::IHomePageService {
public:
    void GetHomePage(data::SlicesCallback callback, data::ErrorCallback onError) override {
        // A further request replaces the stored callbacks, so the earlier one can no longer be
        // answered; the counter still shows that it was made.
        ++requests;
        pendingResult = std::move(callback);
        pendingError = std::move(onError);
    }
    // The slot is emptied before the callback runs. If the callback asks for the page again, its
    // new callback is stored and not overwritten afterwards.
    void Answer(const std::optional<data::SliceList>& slices) { std::exchange(pendingResult, {})(slices); }
    void Fail() {
        // Empties the slot first for the same reason as Answer(), and reports the failure as a
        // WebException.
        std::exchange(pendingError, {})(std::make_shared<const data::WebException>(QStringLiteral("down")));
    }
    int requests = 0;
    data::SlicesCallback pendingResult;
    data::ErrorCallback pendingError;
};

// Records every search; each stays open until answered, so answers can arrive out of order.
class FakeSearchDataProvider final : public data::ISearchDataProvider {
public:
    struct Request {
        QString term;
        data::ContentCallback callback;
        data::ErrorCallback onError;
    };
    void GetSearchResults(const QString& term, data::ContentCallback callback,
                          data::ErrorCallback onError) override {
        // The position in this list is the index for Answer() and Fail(), starting at 0 for the
        // first search.
        requests.append({term, std::move(callback), std::move(onError)});
    }
    std::shared_ptr<data::IUriEncoder> UriEncoder() const override { return nullptr; }
    void SetUriEncoder(std::shared_ptr<data::IUriEncoder>) override {}

    QStringList Terms() const {
        QStringList terms;
        for (const auto& r : requests) {
            terms.append(r.term);
        }
        return terms;
    }
    // The request stays in the list, so indexes do not shift after an answer. The index must
    // belong to a search already made.
    void Answer(int index, const data::ContentList& results) { requests[index].callback(results); }
    void Fail(int index) {
        requests[index].onError(std::make_shared<const data::WebException>(QStringLiteral("down")));
    }
    QList<Request> requests;
};

// The same text serves as name and as web-safe title, so a test can recognise the brand by either.
inline std::shared_ptr<data::BrandModel> Brand(const QString& webSafeTitle) {
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetName(webSafeTitle);
    brand->SetBrandWebSafeTitle(webSafeTitle);
    return brand;
}

// Brands come first and episodes after them: Brands(2, 1) gives brand-0, brand-1 and one episode
// with no fields set. Negative counts add nothing.
inline data::ContentList Brands(int count, int episodes = 0) {
    data::ContentList list;
    for (int i = 0; i < count; ++i) {
        list.append(Brand(QStringLiteral("brand-%1").arg(i)));
    }
    for (int i = 0; i < episodes; ++i) {
        list.append(std::make_shared<data::EpisodeModel>());
    }
    return list;
}

}  // namespace rewinda::testing
