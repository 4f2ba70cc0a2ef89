#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "views/tiles/PlayableContentTileHost.h"

namespace rewinda::views {

// The simpler tile of the episode family: no expander, and a play text that its page sets. Unlike the
// expandable tile it initialises as soon as its styling arrives, not only on the next item.
class OosPlayableContentTileView : public PlayableContentTileHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(OosPlayableContentTileViewBase)
    Q_PROPERTY(QString playTextString READ PlayTextString WRITE SetPlayTextString NOTIFY playTextChanged)
    Q_PROPERTY(QString playText READ PlayText NOTIFY playTextChanged)
    Q_PROPERTY(bool isPlayTextVisible READ IsPlayTextVisible NOTIFY playTextChanged)
    Q_PROPERTY(bool isPlayTextContainerVisible READ IsPlayTextContainerVisible NOTIFY playTextChanged)

public:
    explicit OosPlayableContentTileView(QQuickItem* parent = nullptr);

    QString PlayTextString() const { return _playTextString; }
    // "Play" hides the text and its frame on a visible play text (the console keeps them); "Resume"
    // shows both again.
    void SetPlayTextString(const QString& value);
    QString PlayText() const { return _playText; }
    bool IsPlayTextVisible() const { return _playTextVisible; }
    bool IsPlayTextContainerVisible() const { return _playTextContainerVisible; }

signals:
    void playTextChanged();

protected:
    void OnStylingSet() override { Initialise(); }
    void OnDataContextChanged() override { Initialise(); }
    std::unique_ptr<PlayableContentTileViewModel> CreateViewModel(StylingType styling) const override;

private:
    QString _playTextString;
    QString _playText = QStringLiteral("");
    bool _playTextVisible = true;
    bool _playTextContainerVisible = true;
};

}  // namespace rewinda::views
