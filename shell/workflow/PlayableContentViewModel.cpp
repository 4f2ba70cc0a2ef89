/*
 * Packs an approved play request, its content, start choice, analytics text and guidance flag,
 * into one object; the moved-in content is checked through the member, since the parameter is
 * empty by then.
 */
#include "shell/workflow/PlayableContentViewModel.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

PlayableContentViewModel::PlayableContentViewModel(std::shared_ptr<QObject> content, bool playFromStart,
                                                   QString analyticsMetadata, bool isGuidanceRequired)
    : _content(std::move(content)),
      _playFromStart(playFromStart),
      _analyticsMetadata(std::move(analyticsMetadata)),
      _isGuidanceRequired(isGuidanceRequired) {
    data::Ensure::NotNull(QStringLiteral("content"), _content);
}

}  // namespace rewinda::shell
