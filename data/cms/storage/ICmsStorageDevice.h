#pragma once

#include <QDomDocument>
#include <QString>

#include <functional>
#include <memory>

#include "data/cms/storage/ParentalControlSettings.h"
#include "data/cms/storage/QzUserModel.h"

namespace rewinda::data {

class TitleStateSettings;

// The three small records kept in the roaming folder. Every callback runs later, from the event loop;
// no storage problem raises an error (the three operations that are not implemented excepted).
class ICmsStorageDevice {
public:
    using SavedCallback = std::function<void(bool)>;

    virtual ~ICmsStorageDevice() = default;

    // Stores a verifier of `parentalPIN`, never the PIN. True when written; a failed write keeps the
    // previous record whole.
    virtual void SavePINToTitle(bool parentalControlHasBeenOffered, QString parentalPIN, AgeBand ageBand,
                                SavedCallback callback) = 0;
    // The stored settings, or the defaults (Over18, not offered, no PIN) when nothing is stored.
    virtual void ParentalPinExists(
        std::function<void(std::shared_ptr<ParentalControlSettings>)> callback) = 0;
    virtual void SaveUserDataToTitle(QString gamerId, std::shared_ptr<QzUserModel> userModel,
                                     SavedCallback callback) = 0;
    // `gamerId`'s record: the one last saved successfully in this process, else the stored one, else an
    // empty record. A failed save keeps the previous record, in memory as on disk.
    virtual void RetrieveUserDataFromTitle(QString gamerId,
                                           std::function<void(std::shared_ptr<QzUserModel>)> callback) = 0;
    // Throws NotImplementedException.
    virtual void SaveCookiePolicyOfferedToTitle(bool cookiePolicyHasBeenOffered, SavedCallback callback) = 0;
    // The stored title state, or null.
    virtual void CookiePolicyExists(std::function<void(std::shared_ptr<TitleStateSettings>)> callback) = 0;
    // Throws NotImplementedException.
    virtual void ClientPropertiesExists(std::function<void(const QDomDocument&)> callback) = 0;
    // Throws NotImplementedException.
    virtual void SaveClientProperties(const QDomDocument& clientPropertiesDocument) = 0;
};

}  // namespace rewinda::data
