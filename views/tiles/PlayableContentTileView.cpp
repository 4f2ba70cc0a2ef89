/*
 * Runs an expandable tile: a data-context change initialises it and closes its expander, and
 * CreateViewModel picks the view model for the styling. The view keeps its own copy of the
 * progress list and also passes it to the current view model, so the list arrives whichever of the
 * two comes first. The expander state changes only in SetExpanderChecked, which notifies bindings
 * and reports a close.
 */
#include "views/tiles/PlayableContentTileView.h"

#include "uikit/design/Theme.h"
#include "views/tiles/BrandPlayableContentTileViewModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"
#include "views/tiles/ContinueWatchingPlayableContentTileViewModel.h"
#include "views/tiles/HistoryPlayableContentTileViewModel.h"

namespace rewinda::views {

PlayableContentTileView::PlayableContentTileView(QQuickItem* parent) : PlayableContentTileHost(parent) {}

void PlayableContentTileView::OnDataContextChanged() {
    Initialise();
    // A recycled tile starts closed.
    if (_isExpanderShown) {
        // If the tile was left open, this also raises Expanded, although no viewer tapped it.
        SetExpanderChecked(false);
    }
}

std::unique_ptr<PlayableContentTileViewModel> PlayableContentTileView::CreateViewModel(
    StylingType styling) const {
    std::unique_ptr<PlayableContentTileViewModel> viewModel;
    switch (styling) {
        case StylingType::BrandHub:
            viewModel = std::make_unique<BrandPlayableContentTileViewModel>();
            break;
        case StylingType::ContinueWatching:
            viewModel = std::make_unique<ContinueWatchingPlayableContentTileViewModel>();
            break;
        case StylingType::History:
            viewModel = std::make_unique<HistoryPlayableContentTileViewModel>();
            break;
        default:
            viewModel = std::make_unique<CatchupPlayableContentTileViewModel>();
            break;
    }
    // The flag tells a list that was never set from one that was set to null; only the latter is
    // handed on.
    if (_hasProgressList) {
        viewModel->SetProgressList(_progressList);
    }
    return viewModel;
}

void PlayableContentTileView::SetProgressList(ProgressList value) {
    _progressList = std::move(value);
    _hasProgressList = true;
    if (ViewModel() != nullptr) {
        ViewModel()->SetProgressList(_progressList);
    }
}

QVariant PlayableContentTileView::ProgressListValue() const {
    return _hasProgressList ? QVariant::fromValue(_progressList) : QVariant();
}

void PlayableContentTileView::SetProgressListValue(const QVariant& value) {
    // A variant of another type yields a null list, which still counts as set.
    SetProgressList(value.value<ProgressList>());
    Q_EMIT progressListChanged();
}

void PlayableContentTileView::SetPlayIconBrush(const QColor& value) {
    _playIconBrush = value;
    Q_EMIT playBrushChanged();
}

QColor PlayableContentTileView::PlayIconForeground() const {
    return _playIconBrush.isValid() ? _playIconBrush : uikit::Theme::Instance().IconForeground();
}

void PlayableContentTileView::SetExpanderChecked(std::optional<bool> value) {
    // Worked out before the assignment because it needs the old state. Checked or undetermined to
    // unchecked is a close; unchecked to unchecked only emits expanderChanged.
    const bool closes = _expanderChecked != std::optional<bool>(false) && value == std::optional<bool>(false);
    _expanderChecked = value;
    Q_EMIT expanderChanged();
    if (closes) {
        Expanded.Raise(this);
        Q_EMIT expandedClosed();
    }
}

void PlayableContentTileView::tappedExpanderRegion() {
    SetExpanderChecked(!_expanderChecked.value_or(true));
}

}  // namespace rewinda::views
