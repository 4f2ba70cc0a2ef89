#include "playback/behaviours/QzRewindButtonBehaviour.h"

#include "playback/plugins/ForwardRewindPlugin.h"

namespace rewinda::playback {

void QzRewindButtonBehaviour::OnClick() {
    if (ForwardRewindPlugin* plugin = Plugin()) {
        plugin->ChangePlaybackRate(plugin->CurrentRateIndex() - 1);
    }
}

}  // namespace rewinda::playback
