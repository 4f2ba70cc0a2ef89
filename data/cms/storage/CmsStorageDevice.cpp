/*
 * Keeps parental control settings, per-user viewing data and the title state as XML files in the
 * roaming folder. Files are read and written inside the call; the outcome then reaches the
 * caller's callback through the dispatcher. A missing file gives a default or null, and a file
 * that cannot be parsed is set aside and then treated as missing. Saved user data is also
 * remembered in a static map, which later retrievals consult before the disk.
 */
#include "data/cms/storage/CmsStorageDevice.h"

#include <QLoggingCategory>
#include <QUrl>

#include "data/cms/storage/PinVerifier.h"
#include "data/cms/storage/StorageXml.h"
#include "data/foundation/Exception.h"
#include "data/foundation/LogCategories.h"
#include "data/foundation/models/CmsTitleStateSettings.h"
#include "platform/storage/StorageFolder.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::data {

// Static, so every CmsStorageDevice sees the same latest records, and ResetLatestUserModel empties
// it for all of them.
std::map<QString, std::shared_ptr<QzUserModel>> CmsStorageDevice::_latestUserModels;

namespace {

std::shared_ptr<ParentalControlSettingsW8> DefaultParentalControlSettings() {
    auto settings = std::make_shared<ParentalControlSettingsW8>();
    settings->SetAgeBand(AgeBand::Over18);
    settings->SetParentalControlHasBeenOffered(false);
    return settings;
}

}  // namespace

CmsStorageDevice::CmsStorageDevice(std::shared_ptr<platform::storage::StorageFolder> roamingFolder,
                                   std::shared_ptr<platform::system::Dispatcher> dispatcher)
    : _roamingFolder(std::move(roamingFolder)), _dispatcher(std::move(dispatcher)) {}

template <typename T>
void CmsStorageDevice::Deliver(std::function<void(T)> callback, T value) {
    if (!callback) {
        return;
    }
    _dispatcher->Post([callback = std::move(callback), value = std::move(value)] { callback(value); });
}

void CmsStorageDevice::SetAside(const QString& name, const QByteArray& content, const char* consequence) {
    const QString asideName = name + QStringLiteral(".damaged");
    // The copy is written before the original is removed. With the original gone, the next load
    // finds no file and does not report the same damage again.
    const bool kept = _roamingFolder->WriteFile(asideName, content);
    _roamingFolder->DeleteFile(name);
    qCWarning(lcStorage).noquote() << "stored file" << name << "cannot be read;"
                                   << (kept ? QStringLiteral("set aside as ") + asideName
                                            : QStringLiteral("removed (it could not be set aside)"))
                                   << ";" << consequence;
}

void CmsStorageDevice::SavePINToTitle(bool parentalControlHasBeenOffered, QString parentalPIN,
                                      AgeBand ageBand, SavedCallback callback) {
    bool saved = false;
    // Through a cast an enum can hold a value outside its names, such as 2; then nothing is
    // written and the callback gets false.
    if (ageBand == AgeBand::Under18 || ageBand == AgeBand::Over18) {
        const QString stored = parentalPIN.isEmpty() ? parentalPIN : PinVerifier::Create(parentalPIN);
        saved = _roamingFolder->WriteFile(
            ParentalControlFileName.toString(),
            StorageXml::WriteParentalControlSettings(stored, ageBand, parentalControlHasBeenOffered));
    }
    Deliver(std::move(callback), saved);
}

std::shared_ptr<ParentalControlSettingsW8> CmsStorageDevice::TryLoadParentalControlSettings() {
    const QString name = ParentalControlFileName.toString();
    const std::optional<QByteArray> content = _roamingFolder->ReadFile(name);
    if (!content) {
        return DefaultParentalControlSettings();
    }
    if (auto settings = StorageXml::ReadParentalControlSettings(*content)) {
        return settings;
    }
    SetAside(name, *content, "parental control will be offered again");
    return DefaultParentalControlSettings();
}

void CmsStorageDevice::ParentalPinExists(
    std::function<void(std::shared_ptr<ParentalControlSettings>)> callback) {
    // T is named because the callback and the value use different pointer types, so deduction
    // would fail; the derived settings convert to the base pointer here.
    Deliver<std::shared_ptr<ParentalControlSettings>>(std::move(callback), TryLoadParentalControlSettings());
}

void CmsStorageDevice::DeleteParentalPin(SavedCallback callback) {
    // The age band and the offered flag share this file with the PIN, so once it is gone the next
    // load returns defaults for them too.
    Deliver(std::move(callback), _roamingFolder->DeleteFile(ParentalControlFileName.toString()));
}

QString CmsStorageDevice::UserDataFileNameFor(const QString& gamerId) {
    // An empty id maps to the shared file name, while the id a/b maps to QzUserData-a%2Fb.xml.
    if (gamerId.isEmpty()) {
        return UserDataFileName.toString();
    }
    // Percent-encoded, so no gamer id can name a path or another kind of file.
    return QStringLiteral("QzUserData-") + QString::fromLatin1(QUrl::toPercentEncoding(gamerId)) +
           QStringLiteral(".xml");
}

void CmsStorageDevice::SaveUserDataToTitle(QString gamerId, std::shared_ptr<QzUserModel> userModel,
                                           SavedCallback callback) {
    bool saved = false;
    // dynamic_cast yields null both for a null model and for one of another type, so either is
    // refused with false.
    if (dynamic_cast<const CmsQzUserModel*>(userModel.get())) {
        saved =
            _roamingFolder->WriteFile(UserDataFileNameFor(gamerId), StorageXml::WriteUserModel(*userModel));
    }
    // Only a record that reached the disk is the one later retrievals answer with.
    if (saved) {
        // The map holds the saved object itself, not a copy, so later changes to it show in
        // retrievals even before the next save.
        _latestUserModels[gamerId] = userModel;
    }
    Deliver(std::move(callback), saved);
}

std::shared_ptr<QzUserModel> CmsStorageDevice::ReadUserFile(const QString& name) {
    const std::optional<QByteArray> content = _roamingFolder->ReadFile(name);
    if (!content) {
        return nullptr;
    }
    if (auto model = StorageXml::ReadUserModel(*content)) {
        return model;
    }
    SetAside(name, *content, "viewing positions start empty");
    return nullptr;
}

// Looks in memory, then in the user's own file, then in the shared file, and ends with an empty
// model, so the result is never null. What is read from disk is not put in the map.
std::shared_ptr<QzUserModel> CmsStorageDevice::RetrieveUserData(const QString& gamerId) {
    if (const auto latest = _latestUserModels.find(gamerId); latest != _latestUserModels.end()) {
        return latest->second;
    }
    const QString own = UserDataFileNameFor(gamerId);
    if (auto model = ReadUserFile(own)) {
        return model;
    }
    // For an empty id the own file is the shared one, which has just been read.
    if (own != UserDataFileName) {
        auto shared = ReadUserFile(UserDataFileName.toString());
        // For the id ann, a shared file tagged bob is passed over, while one tagged ann or not
        // tagged is accepted.
        if (shared && (shared->GamerTag().isEmpty() || shared->GamerTag() == gamerId)) {
            return shared;
        }
    }
    return std::make_shared<CmsQzUserModel>();
}

void CmsStorageDevice::RetrieveUserDataFromTitle(QString gamerId,
                                                 std::function<void(std::shared_ptr<QzUserModel>)> callback) {
    Deliver(std::move(callback), RetrieveUserData(gamerId));
}

void CmsStorageDevice::SaveCookiePolicyOfferedToTitle(bool, SavedCallback) {
    throw NotImplementedException();
}

std::shared_ptr<TitleStateSettings> CmsStorageDevice::TryLoadTitleStateSettings() {
    const QString name = TitleStateFileName.toString();
    const std::optional<QByteArray> content = _roamingFolder->ReadFile(name);
    // Null stands for no usable record, whether the file is absent or damaged.
    if (!content) {
        return nullptr;
    }
    if (auto state = StorageXml::ReadTitleState(*content)) {
        return state;
    }
    SetAside(name, *content, "the cookie policy will be offered again");
    return nullptr;
}

void CmsStorageDevice::CookiePolicyExists(std::function<void(std::shared_ptr<TitleStateSettings>)> callback) {
    Deliver(std::move(callback), TryLoadTitleStateSettings());
}

void CmsStorageDevice::ClientPropertiesExists(std::function<void(const QDomDocument&)>) {
    throw NotImplementedException();
}

void CmsStorageDevice::SaveClientProperties(const QDomDocument&) {
    throw NotImplementedException();
}

void CmsStorageDevice::ResetLatestUserModel() {
    // Only memory is cleared; the files stay, and the next retrieval goes back to them.
    _latestUserModels.clear();
}

}  // namespace rewinda::data
