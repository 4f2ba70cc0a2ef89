#include "views/tiles/PlayableContentTileView.h"

#include "shell/navigation/NavigationParameter.h"
#include "uikit/design/Theme.h"
#include "views/tiles/BrandPlayableContentTileViewModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"
#include "views/tiles/ContinueWatchingPlayableContentTileViewModel.h"
#include "views/tiles/HistoryPlayableContentTileViewModel.h"

namespace rewinda::views {

PlayableContentTileView::PlayableContentTileView(QQuickItem* parent) : QQuickItem(parent) {}

void PlayableContentTileView::SetStyling(StylingType value) {
    _stylingType = value;
    Q_EMIT stylingChanged();
}

void PlayableContentTileView::SetDataContext(const QVariant& value) {
    _dataContext = value;
    Q_EMIT dataContextChanged();
    TryInitialise(value);
    // A recycled tile starts closed.
    if (_isExpanderShown) {
        SetExpanderChecked(false);
    }
}

void PlayableContentTileView::TryInitialise(const QVariant& content) {
    const auto item = shell::NavigationParameter::ToObject(content);
    if (!item || !_stylingType) {
        return;
    }
    if (!_viewModel) {
        switch (*_stylingType) {
            case StylingType::BrandHub:
                _viewModel = std::make_unique<BrandPlayableContentTileViewModel>();
                break;
            case StylingType::ContinueWatching:
                _viewModel = std::make_unique<ContinueWatchingPlayableContentTileViewModel>();
                break;
            case StylingType::History:
                _viewModel = std::make_unique<HistoryPlayableContentTileViewModel>();
                break;
            default:
                _viewModel = std::make_unique<CatchupPlayableContentTileViewModel>();
                break;
        }
        if (_hasProgressList) {
            _viewModel->SetProgressList(_progressList);
        }
        Q_EMIT viewModelChanged();
    }
    _viewModel->SetContent(item);
}

void PlayableContentTileView::SetProgressList(ProgressList value) {
    _progressList = std::move(value);
    _hasProgressList = true;
    if (_viewModel) {
        _viewModel->SetProgressList(_progressList);
    }
}

QVariant PlayableContentTileView::ProgressListValue() const {
    return _hasProgressList ? QVariant::fromValue(_progressList) : QVariant();
}

void PlayableContentTileView::SetProgressListValue(const QVariant& value) {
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

QColor PlayableContentTileView::PlayFill() const {
    return _playBrush.isValid() ? _playBrush : uikit::Theme::Instance().Accent();
}

void PlayableContentTileView::SetExpanderChecked(std::optional<bool> value) {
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
