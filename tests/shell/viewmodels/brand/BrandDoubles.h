/*
 * Doubles for the services around the brand page, driven by hand from the tests. They record the
 * arguments they receive and keep callbacks, pending results and events in public members, which a
 * test then completes, raises or changes. The collection and advertising doubles answer within the
 * call instead. Operations with an empty body drop their callback, so code that waits for one of
 * them gets no answer.
 */
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "data/cms/providers/ICollectionDataProvider.h"
#include "data/cms/storage/ICmsStorageDevice.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/IBrandHubService.h"
#include "shell/services/IUserFavouritesRepository.h"
#include "shell/services/IUserNotification.h"
#include "shell/services/IUserSignIn.h"

// Services of the brand page that answer when the test says so.
namespace rewinda::testing::brand {

class FakeBrandHubService final : public data::IBrandHubService {
public:
    void GetBrandDetail(const QString& webSafeBrandName, data::BrandDetailCallback callback,
                        data::ErrorCallback onError) override {
        // The names of all requests are kept, but only the callbacks of the latest one, so an
        // earlier request cannot be answered unless the test saved its callback.
        requested.append(webSafeBrandName);
        lastCallback = std::move(callback);
        lastError = std::move(onError);
    }
    QStringList requested;
    data::BrandDetailCallback lastCallback;
    data::ErrorCallback lastError;
};

class FakeCollectionProvider final : public data::ICollectionDataProvider {
public:
    void GetAll(data::CollectionsCallback, data::ErrorCallback) override {}
    void GetAllFlattened(data::CollectionsFlattenedCallback) override {}
    void GetContent(const std::shared_ptr<data::CollectionModel>&, data::ContentCallback callback,
                    data::ErrorCallback) override {
        // Answers before the call returns, so content must be filled before the view model asks.
        // The requested collection is not looked at.
        callback(content);
    }
    data::ContentList content;
};

class FakeAdvertising final : public data::IQzOnPageAdvertisingService {
public:
    QUrl GetConsoleSponsorshipUri() override { return {}; }
    QUrl GetAppSponsorshipUri(int, int) override { return {}; }
    QUrl GetBrandSponsorshipUri(const std::shared_ptr<data::EpisodeModel>&) override { return {}; }
    QUrl GetBrandSponsorshipUri(const QString& brand, const QString& programmeId, int width,
                                int height) override {
        // The address carries all four arguments, so a test can check what was passed: programme
        // "1" at 100 by 50 ends in "?p=1&w=100&h=50".
        return QUrl(QStringLiteral("http://ads.test/%1?p=%2&w=%3&h=%4")
                        .arg(brand, programmeId)
                        .arg(width)
                        .arg(height));
    }
    QUrl GetCollectionSponsorshipUri(const std::shared_ptr<data::CollectionModel>&,
                                     data::SupportedCollectionSponsorImageDimensions) override {
        return {};
    }
};

class FakeSignIn final : public shell::IUserSignIn {
public:
    platform::Event<bool>& SignInChanged() override { return changed; }
    bool IsSignedIn() const override { return signedIn; }
    // The completion is not called; a test changes the sign-in state through Change().
    void SignIn(const QString&, const QString&, SignInCompletion) override {}
    void SignOut() override {}
    void Change(bool value) {
        // The flag is set before the event is raised, so a listener that asks IsSignedIn() sees
        // the new value. The event is raised even when the value is the same as before.
        signedIn = value;
        changed.Raise(value);
    }
    bool signedIn = true;
    platform::Event<bool> changed;
};

// Every operation stays pending until the test completes it.
class FakeFavourites final : public shell::IUserFavouritesRepository {
public:
    platform::Event<>& FavouritesChanged() override { return changed; }
    shell::PendingResult<shell::FavouritesList> GetFavourites() override {
        // The returned copy shares its state with the stored one. That is what lets a test
        // complete reads.back() and reach the code that made the call.
        reads.emplace_back();
        return reads.back();
    }
    shell::PendingResult<std::shared_ptr<data::FavouriteItemModel>> AddBrand(const QString& title) override {
        // Titles and pending results grow together, so added[i] belongs to adds[i]; the same holds
        // for removed and removes.
        added.append(title);
        adds.emplace_back();
        return adds.back();
    }
    shell::PendingAction RemoveBrand(const QString& title) override {
        removed.append(title);
        removes.emplace_back();
        return removes.back();
    }
    // Clearing is not recorded, and the returned action is not kept, so a test cannot complete it.
    shell::PendingAction Clear() override { return {}; }
    bool IsLimitReached() const override { return limitReached; }

    // Builds favourites in the order of the titles. Only the web-safe title of each brand is set,
    // so code that reads other fields finds their defaults.
    static shell::FavouritesList ListOf(const QStringList& titles) {
        shell::FavouritesList list;
        for (const QString& title : titles) {
            auto brand = std::make_shared<data::BrandModel>();
            brand->SetBrandWebSafeTitle(title);
            auto item = std::make_shared<data::FavouriteItemModel>();
            item->SetBrand(brand);
            list.append(item);
        }
        return list;
    }

    platform::Event<> changed;
    std::vector<shell::PendingResult<shell::FavouritesList>> reads;
    std::vector<shell::PendingResult<std::shared_ptr<data::FavouriteItemModel>>> adds;
    std::vector<shell::PendingAction> removes;
    QStringList added;
    QStringList removed;
    // Tests set this to play a full list; adding brands here does not change it.
    bool limitReached = false;
};

class FakeNotification final : public shell::IUserNotification {
public:
    void Notify(shell::Notification notification) override { notices.push_back(std::move(notification)); }
    // The message texts, with the notice's class name in front ("SucessMessageModel: ...").
    QStringList Texts() const {
        QStringList texts;
        for (const auto& n : notices) {
            // The class name may carry its namespaces, and section() with index -1 keeps the part
            // after the last "::", so "a::b::C" becomes "C".
            const QString className =
                QString::fromLatin1(n->metaObject()->className()).section(QStringLiteral("::"), -1);
            // The text is read by property name, so notices of different classes are handled
            // alike. A notice without such a property gives an empty text.
            texts.append(className + QStringLiteral(": ") + n->property("message").toString());
        }
        return texts;
    }
    std::vector<shell::Notification> notices;
};

class FakeDevice final : public data::IDeviceFamily {
public:
    bool IsXbox() const override { return xbox; }
    bool xbox = false;
};

// The viewer's stored data, answered at once or held until the test releases it.
class FakeStorage final : public data::ICmsStorageDevice {
public:
    void SavePINToTitle(bool, QString, data::AgeBand, SavedCallback) override {}
    void ParentalPinExists(std::function<void(std::shared_ptr<data::ParentalControlSettings>)>) override {}
    void SaveUserDataToTitle(QString, std::shared_ptr<data::QzUserModel>, SavedCallback) override {}
    void RetrieveUserDataFromTitle(
        QString gamerId, std::function<void(std::shared_ptr<data::QzUserModel>)> callback) override {
        // The ids stay here after an answer, so a test can still see whose data was asked for.
        gamerIds.append(gamerId);
        pending.push_back(std::move(callback));
    }
    void SaveCookiePolicyOfferedToTitle(bool, SavedCallback) override {}
    void CookiePolicyExists(std::function<void(std::shared_ptr<data::TitleStateSettings>)>) override {}
    void ClientPropertiesExists(std::function<void(const QDomDocument&)>) override {}
    void SaveClientProperties(const QDomDocument&) override {}

    void Answer() {
        // The waiting callbacks are taken out before any of them runs. One that asks for the data
        // again is added to the now empty list and waits for the next Answer(), and the vector
        // being looped over does not change.
        auto waiting = std::exchange(pending, {});
        for (auto& callback : waiting) {
            // The user is read at the time of the answer, so a test may set it after the request.
            // Null stands for no stored data, and all waiting callbacks receive the same object.
            callback(user);
        }
    }

    std::shared_ptr<data::QzUserModel> user;
    QStringList gamerIds;
    std::vector<std::function<void(std::shared_ptr<data::QzUserModel>)>> pending;
};

}  // namespace rewinda::testing::brand
