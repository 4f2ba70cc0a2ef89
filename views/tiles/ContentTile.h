#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

#include "platform/xaml/XamlTypes.h"

// One display property of a tile control: getter, setter that notifies on change, Qt property.
#define REWINDA_CONTENT_TILE_PROPERTY(Type, Name, name)                  \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
public:                                                                  \
    Type Name() const {                                                  \
        return _##name;                                                  \
    }                                                                    \
    void Set##Name(const Type& value) {                                  \
        if (!(_##name == value)) {                                       \
            _##name = value;                                             \
            Q_EMIT name##Changed();                                      \
        }                                                                \
    }                                                                    \
    Q_SIGNAL void name##Changed();                                       \
                                                                         \
private:

namespace rewinda::views {

// What a content tile shows: title, subtitle, summary, progress and marks. Its look is the layout's;
// its one rule is that a tile with a subtitle keeps its title to one line.
class ContentTile : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentTileBase)
    using Visibility = platform::xaml::Visibility;
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, GuidanceOverlayVisibility, guidanceOverlayVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(int, MaxTitleLines, maxTitleLines)
    REWINDA_CONTENT_TILE_PROPERTY(QString, Title, title)
    REWINDA_CONTENT_TILE_PROPERTY(QString, SummaryHeader, summaryHeader)
    REWINDA_CONTENT_TILE_PROPERTY(QString, Summary, summary)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, PlayVisibility, playVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, ProgressVisibility, progressVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(double, Progress, progress)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, NewSeriesVisibility, newSeriesVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, NewEpisodeVisibility, newEpisodeVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, NextEpisodeVisibility, nextEpisodeVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, AboutToExpireVisibility, aboutToExpireVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(Visibility, UnavailableVisibility, unavailableVisibility)
    REWINDA_CONTENT_TILE_PROPERTY(QString, TimeUntilExpiry, timeUntilExpiry)
    REWINDA_CONTENT_TILE_PROPERTY(bool, IsAutoplayCounterActive, isAutoplayCounterActive)
    REWINDA_CONTENT_TILE_PROPERTY(int, AutoplayMaxCount, autoplayMaxCount)
    Q_PROPERTY(QString subtitle READ Subtitle WRITE SetSubtitle NOTIFY subtitleChanged)

public:
    explicit ContentTile(QQuickItem* parent = nullptr);

    QString Subtitle() const { return _subtitle; }
    // Two title lines without a subtitle, one with it.
    void SetSubtitle(const QString& value);

signals:
    void subtitleChanged();

private:
    Visibility _guidanceOverlayVisibility = Visibility::Collapsed;
    int _maxTitleLines = 2;
    QString _title;
    QString _subtitle;
    QString _summaryHeader;
    QString _summary;
    Visibility _playVisibility = Visibility::Collapsed;
    Visibility _progressVisibility = Visibility::Collapsed;
    double _progress = 0.0;
    Visibility _newSeriesVisibility = Visibility::Collapsed;
    Visibility _newEpisodeVisibility = Visibility::Collapsed;
    Visibility _nextEpisodeVisibility = Visibility::Collapsed;
    Visibility _aboutToExpireVisibility = Visibility::Collapsed;
    Visibility _unavailableVisibility = Visibility::Collapsed;
    QString _timeUntilExpiry;
    bool _isAutoplayCounterActive = false;
    int _autoplayMaxCount = -1;
};

}  // namespace rewinda::views
