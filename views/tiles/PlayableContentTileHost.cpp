/*
 * Joins a styling and a list item, which may arrive in either order, into one tile view model. The
 * setters store, signal and then call a hook, through which a derived tile decides when to run
 * Initialise.
 */
#include "views/tiles/PlayableContentTileHost.h"

#include "shell/navigation/NavigationParameter.h"
#include "uikit/design/Theme.h"

namespace rewinda::views {

PlayableContentTileHost::PlayableContentTileHost(QQuickItem* parent) : QQuickItem(parent) {}

PlayableContentTileHost::~PlayableContentTileHost() = default;

// There is no check for an equal value, so setting the same styling again runs the hook again.
void PlayableContentTileHost::SetStyling(StylingType value) {
    _stylingType = value;
    Q_EMIT stylingChanged();
    OnStylingSet();
}

void PlayableContentTileHost::SetDataContext(const QVariant& value) {
    _dataContext = value;
    Q_EMIT dataContextChanged();
    OnDataContextChanged();
}

void PlayableContentTileHost::Initialise() {
    const auto item = shell::NavigationParameter::ToObject(_dataContext);
    // A missing item leaves the view model with its last content.
    if (!item || !_stylingType) {
        return;
    }
    // The first styling used decides the view model for good; later items reuse it.
    if (!_viewModel) {
        _viewModel = CreateViewModel(*_stylingType);
        Q_EMIT viewModelChanged();
    }
    _viewModel->SetContent(item);
}

QColor PlayableContentTileHost::PlayFill() const {
    // An invalid colour is what marks the brush as unset.
    return _playBrush.isValid() ? _playBrush : uikit::Theme::Instance().Accent();
}

}  // namespace rewinda::views
