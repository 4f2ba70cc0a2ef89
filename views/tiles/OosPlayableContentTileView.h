#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "views/tiles/PlayableContentTileView.h"
#include "views/tiles/PlayableContentTileViewModel.h"

namespace rewinda::views {

// The simpler tile of the episode family: no expander, and a play text that its page sets. Unlike the
// expandable tile it initialises as soon as its styling arrives, not only on the next item.
class OosPlayableContentTileView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OosPlayableContentTileViewBase)
    Q_PROPERTY(int styling READ StylingValue WRITE SetStylingValue NOTIFY stylingChanged)
    Q_PROPERTY(QVariant dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    Q_PROPERTY(QObject* viewModel READ ViewModelObject NOTIFY viewModelChanged)
    Q_PROPERTY(QColor playBrush MEMBER _playBrush NOTIFY playBrushChanged)
    Q_PROPERTY(QColor playFill READ PlayFill NOTIFY playBrushChanged)
    Q_PROPERTY(QString playTextString READ PlayTextString WRITE SetPlayTextString NOTIFY playTextChanged)
    Q_PROPERTY(QString playText READ PlayText NOTIFY playTextChanged)
    Q_PROPERTY(bool isPlayTextVisible READ IsPlayTextVisible NOTIFY playTextChanged)
    Q_PROPERTY(bool isPlayTextContainerVisible READ IsPlayTextContainerVisible NOTIFY playTextChanged)

public:
    using StylingType = PlayableContentTileView::StylingType;

    explicit OosPlayableContentTileView(QQuickItem* parent = nullptr);

    StylingType Styling() const { return _stylingType.value_or(StylingType::BrandHub); }
    void SetStyling(StylingType value);
    int StylingValue() const { return int(Styling()); }
    void SetStylingValue(int value) { SetStyling(StylingType(value)); }

    QVariant DataContext() const { return _dataContext; }
    void SetDataContext(const QVariant& value);
    QVariant WrappedValue() const { return _dataContext; }

    PlayableContentTileViewModel* ViewModel() const { return _vm.get(); }
    QObject* ViewModelObject() const { return _vm.get(); }

    // The play mark's fill: the brush when one is set, else the design system's accent.
    QColor PlayFill() const;

    QString PlayTextString() const { return _playTextString; }
    // "Play" hides the text and its frame on a visible play text (the console keeps them); "Resume"
    // shows both again.
    void SetPlayTextString(const QString& value);
    QString PlayText() const { return _playText; }
    bool IsPlayTextVisible() const { return _playTextVisible; }
    bool IsPlayTextContainerVisible() const { return _playTextContainerVisible; }

signals:
    void stylingChanged();
    void dataContextChanged();
    void viewModelChanged();
    void playBrushChanged();
    void playTextChanged();

private:
    void Initialise();

    std::unique_ptr<PlayableContentTileViewModel> _vm;
    std::optional<StylingType> _stylingType;
    QVariant _dataContext;
    QColor _playBrush;
    QString _playTextString;
    QString _playText = QStringLiteral("");
    bool _playTextVisible = true;
    bool _playTextContainerVisible = true;
};

}  // namespace rewinda::views
