#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/Event.h"
#include "views/tiles/PlayableContentTileHost.h"

namespace rewinda::views {

// The expandable episode tile of the brand, catch-up and personal-area lists: it makes the tile view
// model its styling asks for, hands it the list's item, and tells the page when its expander closes.
class PlayableContentTileView : public PlayableContentTileHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayableContentTileViewBase)
    Q_PROPERTY(bool isLatest MEMBER _isLatest NOTIFY isLatestChanged)
    Q_PROPERTY(bool isExpanded READ IsExpanded NOTIFY expanderChanged)
    Q_PROPERTY(bool isExpanderShown MEMBER _isExpanderShown NOTIFY expanderChanged)
    Q_PROPERTY(
        QVariant progressList READ ProgressListValue WRITE SetProgressListValue NOTIFY progressListChanged)
    Q_PROPERTY(QColor playIconBrush READ PlayIconBrush WRITE SetPlayIconBrush NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playIconForeground READ PlayIconForeground NOTIFY playBrushChanged)

public:
    // The tile's own name for the stylings (BrandHub, Catchup, ContinueWatching, History).
    using StylingType = PlayableContentTileHost::StylingType;

    explicit PlayableContentTileView(QQuickItem* parent = nullptr);

    const ProgressList& GetProgressList() const { return _progressList; }
    void SetProgressList(ProgressList value);
    // The layout hands the list over as a variant holding a ProgressList.
    QVariant ProgressListValue() const;
    void SetProgressListValue(const QVariant& value);

    QColor PlayIconBrush() const { return _playIconBrush; }
    void SetPlayIconBrush(const QColor& value);
    // The play icon's colour: the brush when one is set, else the design system's icon colour.
    QColor PlayIconForeground() const;

    // The expander: checked, unchecked or undetermined (none).
    std::optional<bool> ExpanderChecked() const { return _expanderChecked; }
    void SetExpanderChecked(std::optional<bool> value);
    bool IsExpanded() const { return _expanderChecked.value_or(false); }
    // A tap on the expander region toggles it; undetermined counts as checked.
    Q_INVOKABLE void tappedExpanderRegion();

    // Raised each time the expander becomes unchecked.
    platform::Event<PlayableContentTileView*> Expanded;

signals:
    void isLatestChanged();
    void expanderChanged();
    void expandedClosed();
    void progressListChanged();

protected:
    // The styling is only stored: the tile initialises on its next data-context change.
    void OnDataContextChanged() override;
    std::unique_ptr<PlayableContentTileViewModel> CreateViewModel(StylingType styling) const override;

private:
    ProgressList _progressList;
    bool _hasProgressList = false;
    bool _isLatest = false;
    QColor _playIconBrush;
    bool _isExpanderShown = true;
    std::optional<bool> _expanderChecked = false;
};

}  // namespace rewinda::views
