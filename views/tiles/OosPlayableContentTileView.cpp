/*
 * Picks the view model for the simpler episode tile and decides when its play text is visible. The
 * visibility carries over from one text to the next, so the result depends on the texts set
 * before.
 */
#include "views/tiles/OosPlayableContentTileView.h"

#include "data/foundation/DeviceFamily.h"
#include "data/foundation/Strings.h"
#include "views/tiles/BrandPlayableContentTileViewModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"

namespace rewinda::views {

OosPlayableContentTileView::OosPlayableContentTileView(QQuickItem* parent)
    : PlayableContentTileHost(parent) {}

std::unique_ptr<PlayableContentTileViewModel> OosPlayableContentTileView::CreateViewModel(
    StylingType styling) const {
    if (styling == StylingType::BrandHub) {
        return std::make_unique<BrandPlayableContentTileViewModel>();
    }
    // Every styling other than BrandHub lands here, including ContinueWatching and History.
    return std::make_unique<CatchupPlayableContentTileViewModel>();
}

void OosPlayableContentTileView::SetPlayTextString(const QString& value) {
    _playTextString = value;
    // The shown text is never null, while playTextString still returns the null it was given.
    _playText = value.isNull() ? QStringLiteral("") : value;
    if (_playText == data::Strings::PlayText() && _playTextVisible) {
        // Off the console the play icon alone says "Play".
        if (!data::DeviceFamily::Current()->IsXbox()) {
            _playTextVisible = false;
            _playTextContainerVisible = false;
        }
    } else if (_playText == data::Strings::ResumePlayText()) {
        _playTextVisible = true;
        _playTextContainerVisible = true;
    }
    Q_EMIT playTextChanged();
}

}  // namespace rewinda::views
