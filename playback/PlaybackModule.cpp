/*
 * A volatile reference to the generated function keeps this module's registration linked, once the
 * UI kit's is ensured.
 */
#include "playback/PlaybackModule.h"

#include "uikit/UiKitModule.h"

void qml_register_types_Rewinda_Playback();

namespace rewinda::playback {

void PlaybackModule::EnsureRegistered() {
    uikit::UiKitModule::EnsureRegistered();
    static void (*volatile registration)() = &qml_register_types_Rewinda_Playback;
    (void)registration;
}

}  // namespace rewinda::playback
