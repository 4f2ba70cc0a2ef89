#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <memory>
#include <optional>

#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

// What the two episode tile views share: the styling that chooses their tile view model, the list item
// that arrives as their data context, the view model made for it, and the play mark's brush.
class PlayableContentTileHost : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int styling READ StylingValue WRITE SetStylingValue NOTIFY stylingChanged)
    Q_PROPERTY(QVariant dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    Q_PROPERTY(QObject* viewModel READ ViewModelObject NOTIFY viewModelChanged)
    Q_PROPERTY(QColor playBrush MEMBER _playBrush NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playFill READ PlayFill NOTIFY playBrushChanged)

public:
    enum class StylingType { BrandHub = 0, Catchup = 1, ContinueWatching = 2, History = 3 };
    Q_ENUM(StylingType)

    explicit PlayableContentTileHost(QQuickItem* parent = nullptr);
    ~PlayableContentTileHost() override;

    StylingType Styling() const { return _stylingType.value_or(StylingType::BrandHub); }
    void SetStyling(StylingType value);
    int StylingValue() const { return int(Styling()); }
    void SetStylingValue(int value) { SetStyling(StylingType(value)); }

    QVariant DataContext() const { return _dataContext; }
    void SetDataContext(const QVariant& value);
    QVariant WrappedValue() const { return _dataContext; }

    PlayableContentTileViewModel* ViewModel() const { return _viewModel.get(); }
    QObject* ViewModelObject() const { return _viewModel.get(); }

    // The play mark's fill: the brush when one is set, else the design system's accent.
    QColor PlayFill() const;

signals:
    void stylingChanged();
    void dataContextChanged();
    void viewModelChanged();
    void playBrushChanged();

protected:
    // Each tile decides when it initialises: after the styling was stored, after a new item arrived.
    virtual void OnStylingSet() {}
    virtual void OnDataContextChanged() {}
    // The view model for a styling; called once, on the first initialisation that has both.
    virtual std::unique_ptr<PlayableContentTileViewModel> CreateViewModel(StylingType styling) const = 0;
    // Hands the item to the view model, making it first; nothing while the item or the styling is missing.
    void Initialise();

private:
    std::unique_ptr<PlayableContentTileViewModel> _viewModel;
    std::optional<StylingType> _stylingType;
    QVariant _dataContext;
    QColor _playBrush;
};

}  // namespace rewinda::views
