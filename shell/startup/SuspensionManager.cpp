/*
 * Keeps the session state in one process-wide dictionary and moves it to and from a file.
 * Registering a frame stores its key as a property on the frame; the first access resolves that
 * key to a nested dictionary and attaches it as a second property, so later writes land straight
 * in the shared state. Saving collects the frames' navigation texts before it serializes the whole
 * tree. Restoring replaces the tree and detaches the frames, so that they look up their new
 * dictionaries.
 */
#include "shell/startup/SuspensionManager.h"

#include "shell/serialization/RecordSerializer.h"

namespace rewinda::shell {

namespace {

ObjectDictionaryPtr& State() {
    static ObjectDictionaryPtr state = NewObjectDictionary();
    return state;
}

std::shared_ptr<platform::storage::StorageFolder>& Folder() {
    static std::shared_ptr<platform::storage::StorageFolder> folder;
    return folder;
}

// The local folder is created on first use, so a folder given to SetFolder beforehand wins, and
// setting null brings the local one back at the next access.
platform::storage::StorageFolder& CurrentFolder() {
    auto& folder = Folder();
    if (!folder) {
        folder = std::make_shared<platform::storage::LocalFolder>();
    }
    return *folder;
}

void Finish(const SuspensionManager::Completion& completion, data::Error error) {
    if (completion) {
        completion(std::move(error));
    }
}

data::Error Wrap(const data::Error& inner) {
    return data::MakeError<SuspensionManagerException>(inner);
}

}  // namespace

const ObjectDictionaryPtr& SuspensionManager::SessionState() {
    return State();
}

QStringList SuspensionManager::KnownTypes() {
    return RecordTypeRegistry::Default().Names();
}

void SuspensionManager::SetFolder(std::shared_ptr<platform::storage::StorageFolder> folder) {
    Folder() = std::move(folder);
}

// Entries whose frame has been destroyed are dropped at each access, so callers can dereference
// the frames that are left. Since a call may erase elements, do not keep a reference to an element
// across another call.
std::vector<SuspensionManager::Registration>& SuspensionManager::RegisteredFrames() {
    static std::vector<Registration> frames;
    std::erase_if(frames, [](const Registration& r) { return r.frame.isNull(); });
    return frames;
}

void SuspensionManager::Reset() {
    RegisteredFrames().clear();
    State() = NewObjectDictionary();
}

void SuspensionManager::SaveAsync(Completion completion) {
    try {
        for (const auto& registration : RegisteredFrames()) {
            SaveFrameNavigationState(registration);
        }
        // Serialized in full before the file is touched: a failure leaves the old file whole.
        const QByteArray content = RecordSerializer().Serialize(QVariant::fromValue(State()));
        if (!CurrentFolder().WriteFile(sessionStateFilename.toString(), content)) {
            throw data::IOException(QStringLiteral("The session state file could not be written."));
        }
    } catch (const data::Exception& error) {
        Finish(completion, Wrap(error.Clone()));
        return;
    }
    Finish(completion, {});
}

void SuspensionManager::RestoreAsync(Completion completion) {
    // Starting empty means that a missing or unreadable file leaves no values of the earlier
    // session behind.
    State() = NewObjectDictionary();
    try {
        const auto content = CurrentFolder().ReadFile(sessionStateFilename.toString());
        if (!content) {
            throw data::IOException(QStringLiteral("There is no session state file."));
        }
        const QVariant read = RecordSerializer().Deserialize(*content);
        if (read.metaType() != QMetaType::fromType<ObjectDictionaryPtr>()) {
            throw data::FormatException(QStringLiteral("The session state file holds no dictionary."));
        }
        const auto dictionary = read.value<ObjectDictionaryPtr>();
        // SessionStateForFrame would get a null pointer from an entry of another type, so one
        // wrong entry rejects the whole file before the state is replaced.
        for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it) {
            if (it.value().metaType() != QMetaType::fromType<ObjectDictionaryPtr>()) {
                throw data::FormatException(QStringLiteral("A frame's session state is not a dictionary."));
            }
        }
        State() = dictionary;
        RestoreRegisteredFrames();
    } catch (const data::Exception& error) {
        // The frames' dictionaries belonged to the discarded state: left attached, whatever the pages
        // keep from now on would never reach the file.
        for (const auto& registration : RegisteredFrames()) {
            registration.frame->setProperty(FrameSessionStateProperty, QVariant());
        }
        Finish(completion, Wrap(error.Clone()));
        return;
    }
    Finish(completion, {});
}

void SuspensionManager::Register(QObject* frame, const QString& sessionStateKey,
                                 std::function<QString()> getState,
                                 std::function<bool(const QString&)> setState) {
    if (frame == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("frame"));
    }
    // A valid key property marks the frame as registered, so a second registration throws even
    // with the same key.
    if (frame->property(FrameSessionStateKeyProperty).isValid()) {
        throw data::InvalidOperationException(
            QStringLiteral("Frames can only be registered to one session state key"));
    }
    // State accessed before registration sits in a private dictionary outside the session state;
    // adding a key now would leave the frame attached to it and its values unsaved.
    if (frame->property(FrameSessionStateProperty).isValid()) {
        throw data::InvalidOperationException(
            QStringLiteral("Frames must be either be registered before accessing frame session state, or not "
                           "registered at all"));
    }
    frame->setProperty(FrameSessionStateKeyProperty, sessionStateKey);
    RegisteredFrames().push_back({frame, std::move(getState), std::move(setState)});
    // Runs last because the dictionary is found through the key just set. With the key "Main" it
    // uses or creates the state's "Main" entry, so a frame registered after a restore gets its
    // history back here.
    RestoreFrameNavigationState(RegisteredFrames().back());
}

void SuspensionManager::UnregisterFrame(QObject* frame) {
    if (frame == nullptr) {
        return;
    }
    State()->remove(frame->property(FrameSessionStateKeyProperty).toString());
    std::erase_if(RegisteredFrames(), [frame](const Registration& r) { return r.frame == frame; });
}

ObjectDictionaryPtr SuspensionManager::SessionStateForFrame(QObject* frame) {
    if (frame == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("frame"));
    }
    const QVariant attached = frame->property(FrameSessionStateProperty);
    if (attached.isValid()) {
        return attached.value<ObjectDictionaryPtr>();
    }
    ObjectDictionaryPtr dictionary;
    const QVariant key = frame->property(FrameSessionStateKeyProperty);
    if (key.isValid()) {
        const QString name = key.toString();
        if (!State()->contains(name)) {
            State()->insert(name, QVariant::fromValue(NewObjectDictionary()));
        }
        // The pointer is read back from the state, so the frame and the state share one
        // dictionary.
        dictionary = State()->value(name).value<ObjectDictionaryPtr>();
    } else {
        // Without a key the dictionary hangs on the frame alone and is not part of a save.
        dictionary = NewObjectDictionary();
    }
    frame->setProperty(FrameSessionStateProperty, QVariant::fromValue(dictionary));
    return dictionary;
}

void SuspensionManager::ResumeSession() {
    RestoreRegisteredFrames();
}

void SuspensionManager::RestoreRegisteredFrames() {
    for (const auto& registration : RegisteredFrames()) {
        // An invalid variant removes the property. Otherwise SessionStateForFrame would return the
        // previous state's dictionary instead of looking the key up again.
        registration.frame->setProperty(FrameSessionStateProperty, QVariant());
        RestoreFrameNavigationState(registration);
    }
}

void SuspensionManager::SaveFrameNavigationState(const Registration& registration) {
    const QString state = registration.getState();
    // Null and empty differ here: an empty text is stored as a history, a null one aborts the
    // whole save before the file is written.
    if (state.isNull()) {
        throw data::InvalidOperationException(
            QStringLiteral("The frame's history holds a parameter that is not text."));
    }
    SessionStateForFrame(registration.frame)->insert(NavigationKey.toString(), state);
}

void SuspensionManager::RestoreFrameNavigationState(const Registration& registration) {
    const auto dictionary = SessionStateForFrame(registration.frame);
    const auto it = dictionary->constFind(NavigationKey.toString());
    if (it != dictionary->cend() && it.value().metaType().id() == QMetaType::QString) {
        registration.setState(it.value().toString());
    }
}

}  // namespace rewinda::shell
