#include "playback/behaviours/QzFastForwardButtonBehaviour.h"

#include "playback/plugins/ForwardRewindPlugin.h"

namespace rewinda::playback {

void QzFastForwardButtonBehaviour::OnClick() {
    if (ForwardRewindPlugin* plugin = Plugin()) {
        plugin->ChangePlaybackRate(plugin->CurrentRateIndex() + 1);
    }
}

}  // namespace rewinda::playback
