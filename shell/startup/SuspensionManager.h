#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "data/foundation/Exception.h"
#include "platform/storage/StorageFolder.h"
#include "shell/serialization/ObjectDictionary.h"
#include "shell/startup/SuspensionManagerException.h"

namespace rewinda::shell {

// Session state across suspension and termination: one dictionary of named values; inside it one
// dictionary per registered frame holding the frame's navigation history ("Navigation") and the saved
// states of its pages. Saved to "_sessionState.xml" in the local folder, replaced atomically. UI thread
// only. The save and restore operations complete before they return; completions get the
// SuspensionManagerException of a failure, or null.
class SuspensionManager {
public:
    using Completion = std::function<void(data::Error)>;

    static constexpr QStringView sessionStateFilename = u"_sessionState.xml";
    static constexpr const char* FrameSessionStateKeyProperty = "_FrameSessionStateKey";
    static constexpr const char* FrameSessionStateProperty = "_FrameSessionState";
    static constexpr QStringView NavigationKey = u"Navigation";

    static const ObjectDictionaryPtr& SessionState();
    static QStringList KnownTypes();

    // The folder the file lives in; the local folder unless set.
    static void SetFolder(std::shared_ptr<platform::storage::StorageFolder> folder);

    static void SaveAsync(Completion completion = {});
    static void RestoreAsync(Completion completion = {});

    // Any frame type with GetNavigationState() -> QString and SetNavigationState(QString) -> bool.
    template <typename FrameT>
    static void RegisterFrame(FrameT* frame, const QString& sessionStateKey) {
        QPointer<FrameT> guarded(frame);
        Register(
            frame, sessionStateKey, [guarded] { return guarded ? guarded->GetNavigationState() : QString(); },
            [guarded](const QString& state) { return guarded && guarded->SetNavigationState(state); });
    }
    static void UnregisterFrame(QObject* frame);
    static ObjectDictionaryPtr SessionStateForFrame(QObject* frame);
    static void ResumeSession();

    // Forgets the session state and every registered frame.
    static void Reset();

private:
    struct Registration {
        QPointer<QObject> frame;
        std::function<QString()> getState;
        std::function<bool(const QString&)> setState;
    };
    static void Register(QObject* frame, const QString& sessionStateKey, std::function<QString()> getState,
                         std::function<bool(const QString&)> setState);
    static void SaveFrameNavigationState(const Registration& registration);
    static void RestoreFrameNavigationState(const Registration& registration);
    static void RestoreRegisteredFrames();
    static std::vector<Registration>& RegisteredFrames();
};

}  // namespace rewinda::shell
