/*
 * Stands in for the services around a player view model, with answers that a test controls through
 * public fields. FakeAssets and FakeRecommendations hold a callback until the test invokes it,
 * while the storage, history and clock fakes call back before the method returns. Methods with an
 * empty body drop their callbacks, so code that waits for one of those gets no answer.
 * RegisterViewModelBaseServices() puts the dispatcher, image and connection doubles into the
 * container and has to run before code that resolves them.
 */
#pragma once

#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include "data/cms/ads/IQzInStreamAdvertisingService.h"
#include "data/cms/assets/IAssetDataProvider.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/cms/storage/QzUserModel.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/gateway/IUserHistoryService.h"
#include "data/gateway/RecommendationsService.h"
#include "shell/services/BitmapImageWrapperFactory.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/IDispatcherHelperService.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/services/IUserSignIn.h"

namespace rewinda::testing {

// The services the player view model calls, each answering when the test says.
struct FakeAssets final : data::IAssetDataProvider {
    // Grows with each request, whereas done and failed belong to the latest one: a second request
    // overwrites the callbacks of the first.
    std::vector<std::shared_ptr<data::EpisodeModel>> requested;
    // Set by GetAssetInformation(). The test calls done or failed to finish the request, so
    // neither may be called before a request was made.
    data::AssetInformationCallback done;
    data::ErrorCallback failed;
    void GetAssetInformation(const std::shared_ptr<data::EpisodeModel>& episode,
                             data::AssetInformationCallback callback, bool,
                             data::ErrorCallback onError) override {
        requested.push_back(episode);
        done = std::move(callback);
        failed = std::move(onError);
    }
};

// The longer GetInStreamAdsUri() overloads forward to the two-argument one, so each of them
// records deviceId and returns answer, whatever the extra argument holds.
struct FakeAds final : data::IQzInStreamAdvertisingService {
    QUrl answer{QStringLiteral("http://ads.test/ad/g/1?nw=1&resp=xml")};
    QString deviceId;
    QUrl GetInStreamAdsUri(const QString& id, const std::shared_ptr<data::AssetAdvertInformation>&) override {
        deviceId = id;
        return answer;
    }
    QUrl GetInStreamAdsUri(const QString& id, const std::shared_ptr<data::AssetAdvertInformation>& info,
                           const QVariant&) override {
        return GetInStreamAdsUri(id, info);
    }
    QUrl GetInStreamAdsUri(const QString& id, const std::shared_ptr<data::AssetAdvertInformation>& info,
                           const QString&) override {
        return GetInStreamAdsUri(id, info);
    }
    // Gives an empty QUrl and leaves deviceId as it was.
    QUrl GetOnPauseAdUri(const std::shared_ptr<data::AssetAdvertInformation>&) override { return {}; }
};

// Nothing is answered until the test calls callback, which holds the latest request's function;
// asked keeps the ids of the earlier ones as well.
struct FakeRecommendations final : data::IRecommendationsService {
    QStringList asked;
    data::RecommendationsCallback callback;
    void GetWatchNext(const QString& programmeId, data::RecommendationsCallback done) override {
        asked.append(programmeId);
        callback = std::move(done);
    }
};

struct FakeStorage final : data::ICmsStorageDevice {
    // The single record, whatever name is passed in. It is null until a test sets it or a save
    // stores one, and a retrieval before that answers null.
    std::shared_ptr<data::QzUserModel> user;
    int retrievals = 0;
    void SavePINToTitle(bool, QString, data::AgeBand, SavedCallback) override {}
    void ParentalPinExists(std::function<void(std::shared_ptr<data::ParentalControlSettings>)>) override {}
    // Keeps what was saved as the record the next retrieval returns, and answers at once.
    int saves = 0;
    void SaveUserDataToTitle(QString, std::shared_ptr<data::QzUserModel> model, SavedCallback done) override {
        ++saves;
        // Keeps the caller's object, not a copy, so later changes to that model show up in the
        // next retrieval. The user is stored before done runs, so a callback that retrieves at
        // once gets the new record.
        user = std::move(model);
        if (done) {
            done(true);
        }
    }
    void RetrieveUserDataFromTitle(QString,
                                   std::function<void(std::shared_ptr<data::QzUserModel>)> done) override {
        // Counted before the callback, which therefore sees the new number. Unlike a save, a
        // retrieval needs a callable done.
        ++retrievals;
        done(user);
    }
    void SaveCookiePolicyOfferedToTitle(bool, SavedCallback) override {}
    void CookiePolicyExists(std::function<void(std::shared_ptr<data::TitleStateSettings>)>) override {}
    void ClientPropertiesExists(std::function<void(const QDomDocument&)>) override {}
    void SaveClientProperties(const QDomDocument&) override {}
};

// The viewing history: records each resume position put and answers at once, or fails when told to.
struct FakeHistory final : data::IUserHistoryService {
    // Holds an entry for each Put(), failing ones included: Put("p1", 90) appends {"p1", 90}.
    QList<std::pair<QString, qint32>> puts;
    bool fail = false;
    void Get(std::function<void(const QList<std::shared_ptr<data::EpisodeModel>>&)>,
             data::ErrorCallback) override {}
    void Post(const QString&, std::function<void(const std::shared_ptr<data::EpisodeModel>&)>,
              data::ErrorCallback) override {}
    void Put(const QString& programmeId, qint32 resumeSeconds, std::function<void()> done,
             data::ErrorCallback failed) override {
        puts.append({programmeId, resumeSeconds});
        // Exactly one of the two callbacks runs, before Put() returns. The failing one gets an
        // error made from nullptr, so a test cannot expect details in it.
        if (fail) {
            failed(nullptr);
        } else {
            done();
        }
    }
    void DeleteAll(std::function<void()>, data::ErrorCallback) override {}
    void DeleteItem(const QString&, std::function<void()>, data::ErrorCallback) override {}
};

// Setting signedIn does not raise changed; a test that wants listeners told has to raise the event
// as well. SignIn() and SignOut() leave both alone.
struct FakeSignIn final : shell::IUserSignIn {
    bool signedIn = false;
    platform::Event<bool> changed;
    platform::Event<bool>& SignInChanged() override { return changed; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const QString&, const QString&, SignInCompletion) override {}
    void SignOut() override {}
};

struct FakeServerClock final : data::IDateTimeService {
    // Stands still until the test assigns another value. The three getters return this same value,
    // so local, UTC and server time do not differ here.
    data::DateTime now = data::DateTime(2026, 6, 1, 12, 0, 0, 0, data::DateTimeKind::Utc);
    data::DateTime Now() const override { return now; }
    data::DateTime UtcNow() const override { return now; }
    data::DateTime ServerNow() const override { return now; }
    // Completes inside the call and leaves now unchanged.
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }
};

struct FakeAdDeviceId final : shell::IFreeWheelDeviceIdService {
    // The same id on each call, so a test can expect it word for word.
    QString DeviceId() override { return QStringLiteral("ad-device-1"); }
};

struct ImmediateDispatcherHelper final : shell::IDispatcherHelperService {
    // Runs the action inside the call on the caller's own thread, so its effects are in place when
    // this returns and no scheduler has to be pumped.
    void CheckBeginInvokeOnUI(std::function<void()> action) override { action(); }
};

struct FakeInternet final : shell::IInternetConnectionService {
    // Affects HasNoInternetConnection() alone: the connection type still reads Lan while this is
    // true.
    bool offline = false;
    bool HasNoInternetConnection() const override { return offline; }
    bool IsCurrentNetworkConnectionChargeable() const override { return false; }
    shell::ConnectionType GetConnectionType() const override { return shell::ConnectionType::Lan; }
};

// Both methods return null, so code given this factory has to accept a missing image.
struct NoImages final : shell::IBitmapImageWrapperFactory {
    std::shared_ptr<shell::IBitmapImageWrapper> CreateBitmapImageWrapper(const QUrl&) override {
        return nullptr;
    }
    std::shared_ptr<shell::IBitmapImageWrapper> CreateDefaultBitmapImageWrapper() override { return nullptr; }
};

// Registers what the view-model base takes from the container.
inline void RegisterViewModelBaseServices(std::shared_ptr<FakeInternet> internet) {
    // These two doubles hold no state to adjust, so the caller gets no handle to them.
    data::IoC::Register<shell::IDispatcherHelperService>(std::make_shared<ImmediateDispatcherHelper>());
    data::IoC::Register<shell::IBitmapImageWrapperFactory>(std::make_shared<NoImages>());
    // A test that wants to switch offline later keeps its own shared_ptr, since this one is moved
    // into the container.
    data::IoC::Register<shell::IInternetConnectionService>(std::move(internet));
}

}  // namespace rewinda::testing
