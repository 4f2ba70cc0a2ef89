#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/Event.h"
#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

// The expandable episode tile of the brand, catch-up and personal-area lists: it makes the tile view
// model its styling asks for, hands it the list's item, and tells the page when its expander closes.
class PlayableContentTileView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayableContentTileViewBase)
    Q_PROPERTY(int styling READ StylingValue WRITE SetStylingValue NOTIFY stylingChanged)
    Q_PROPERTY(QVariant dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    Q_PROPERTY(QObject* viewModel READ ViewModelObject NOTIFY viewModelChanged)
    Q_PROPERTY(bool isLatest MEMBER _isLatest NOTIFY isLatestChanged)
    Q_PROPERTY(bool isExpanded READ IsExpanded NOTIFY expanderChanged)
    Q_PROPERTY(bool isExpanderShown MEMBER _isExpanderShown NOTIFY expanderChanged)
    Q_PROPERTY(
        QVariant progressList READ ProgressListValue WRITE SetProgressListValue NOTIFY progressListChanged)
    Q_PROPERTY(QColor playBrush MEMBER _playBrush NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playIconBrush READ PlayIconBrush WRITE SetPlayIconBrush NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playIconForeground READ PlayIconForeground NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playFill READ PlayFill NOTIFY playBrushChanged)

public:
    enum class StylingType { BrandHub = 0, Catchup = 1, ContinueWatching = 2, History = 3 };
    Q_ENUM(StylingType)

    explicit PlayableContentTileView(QQuickItem* parent = nullptr);

    StylingType Styling() const { return _stylingType.value_or(StylingType::BrandHub); }
    // Only stores: the tile initialises on its next data-context change.
    void SetStyling(StylingType value);
    int StylingValue() const { return int(Styling()); }
    void SetStylingValue(int value) { SetStyling(StylingType(value)); }

    QVariant DataContext() const { return _dataContext; }
    void SetDataContext(const QVariant& value);
    QVariant WrappedValue() const { return _dataContext; }

    PlayableContentTileViewModel* ViewModel() const { return _viewModel.get(); }
    QObject* ViewModelObject() const { return _viewModel.get(); }
    const ProgressList& GetProgressList() const { return _progressList; }
    void SetProgressList(ProgressList value);
    // The layout hands the list over as a variant holding a ProgressList.
    QVariant ProgressListValue() const;
    void SetProgressListValue(const QVariant& value);

    QColor PlayIconBrush() const { return _playIconBrush; }
    void SetPlayIconBrush(const QColor& value);
    // The play icon's colour: the brush when one is set, else the design system's icon colour.
    QColor PlayIconForeground() const;
    // The play mark's fill: the brush when one is set, else the design system's accent.
    QColor PlayFill() const;

    // The expander: checked, unchecked or undetermined (none).
    std::optional<bool> ExpanderChecked() const { return _expanderChecked; }
    void SetExpanderChecked(std::optional<bool> value);
    bool IsExpanded() const { return _expanderChecked.value_or(false); }
    // A tap on the expander region toggles it; undetermined counts as checked.
    Q_INVOKABLE void tappedExpanderRegion();

    // Raised each time the expander becomes unchecked.
    platform::Event<PlayableContentTileView*> Expanded;

signals:
    void stylingChanged();
    void dataContextChanged();
    void viewModelChanged();
    void isLatestChanged();
    void expanderChanged();
    void expandedClosed();
    void progressListChanged();
    void playBrushChanged();

private:
    void TryInitialise(const QVariant& content);

    std::unique_ptr<PlayableContentTileViewModel> _viewModel;
    std::optional<StylingType> _stylingType;
    QVariant _dataContext;
    ProgressList _progressList;
    bool _hasProgressList = false;
    bool _isLatest = false;
    QColor _playBrush;
    QColor _playIconBrush;
    bool _isExpanderShown = true;
    std::optional<bool> _expanderChecked = false;
};

}  // namespace rewinda::views
