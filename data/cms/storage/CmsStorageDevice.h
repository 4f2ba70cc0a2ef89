#pragma once

#include <QString>

#include <map>
#include <memory>

#include "data/cms/storage/ICmsStorageDevice.h"

namespace rewinda::platform::storage {
class StorageFolder;
}
namespace rewinda::platform::system {
class Dispatcher;
}

namespace rewinda::data {

// Keeps "ParentalControlData.xml", the user records and "TitleStateData.xml" in the roaming folder.
// Each user's record has a file of its own (UserDataFileNameFor), so saving one user never loses
// another's. "QzUserData.xml", where earlier versions kept the one record, stays readable: a user
// without a file of their own reads it when it is theirs (its gamer tag is theirs or empty). Writes
// replace a file only once the new content is complete. A stored file that cannot be read is
// set aside as "<name>.damaged" and logged; a damaged parental-control file reads as "not offered",
// so the viewer is asked to set parental control up again rather than losing it unnoticed.
class CmsStorageDevice final : public ICmsStorageDevice {
public:
    static constexpr QStringView ParentalControlFileName = u"ParentalControlData.xml";
    static constexpr QStringView UserDataFileName = u"QzUserData.xml";
    // "QzUserData-<gamer id, percent-encoded>.xml"; UserDataFileName for an empty id.
    static QString UserDataFileNameFor(const QString& gamerId);
    static constexpr QStringView TitleStateFileName = u"TitleStateData.xml";

    CmsStorageDevice(std::shared_ptr<platform::storage::StorageFolder> roamingFolder,
                     std::shared_ptr<platform::system::Dispatcher> dispatcher);

    void SavePINToTitle(bool parentalControlHasBeenOffered, QString parentalPIN, AgeBand ageBand,
                        SavedCallback callback) override;
    void ParentalPinExists(std::function<void(std::shared_ptr<ParentalControlSettings>)> callback) override;
    void SaveUserDataToTitle(QString gamerId, std::shared_ptr<QzUserModel> userModel,
                             SavedCallback callback) override;
    void RetrieveUserDataFromTitle(QString gamerId,
                                   std::function<void(std::shared_ptr<QzUserModel>)> callback) override;
    void SaveCookiePolicyOfferedToTitle(bool cookiePolicyHasBeenOffered, SavedCallback callback) override;
    void CookiePolicyExists(std::function<void(std::shared_ptr<TitleStateSettings>)> callback) override;
    void ClientPropertiesExists(std::function<void(const QDomDocument&)> callback) override;
    void SaveClientProperties(const QDomDocument& clientPropertiesDocument) override;

    // Removes the parental-control file; true when none is left.
    void DeleteParentalPin(SavedCallback callback);

    // Forgets the records kept from the last saves (the next retrieval reads the files), as a new process
    // would.
    static void ResetLatestUserModel();

private:
    std::shared_ptr<ParentalControlSettingsW8> TryLoadParentalControlSettings();
    std::shared_ptr<TitleStateSettings> TryLoadTitleStateSettings();
    std::shared_ptr<QzUserModel> RetrieveUserData(const QString& gamerId);
    // The record stored under `name`, null when there is none; an unreadable one is set aside.
    std::shared_ptr<QzUserModel> ReadUserFile(const QString& name);
    // Moves an unreadable stored file out of the way.
    void SetAside(const QString& name, const QByteArray& content, const char* consequence);
    template <typename T>
    void Deliver(std::function<void(T)> callback, T value);

    std::shared_ptr<platform::storage::StorageFolder> _roamingFolder;
    std::shared_ptr<platform::system::Dispatcher> _dispatcher;
    // Per gamer id, the record of the last successful save in this process.
    static std::map<QString, std::shared_ptr<QzUserModel>> _latestUserModels;
};

}  // namespace rewinda::data
