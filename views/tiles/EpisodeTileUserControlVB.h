/*
 * Declares a QML tile base that holds a slice item and an episode without owning either. QML sees
 * both as plain QObject pointers; the object setters cast them and hand over to the typed setters,
 * which store and signal. A new slice item also passes its episode on, so both routes end in
 * SetEpisode.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::views {

// An episode as a content tile, fed the episode itself or a home row's item. On the home screen the
// row's own image replaces the episode's thumbnail.
class EpisodeTileUserControlVB : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(EpisodeTileUserControlVBBase)
    Q_PROPERTY(QObject* sliceItem READ SliceItemObject WRITE SetSliceItemObject NOTIFY sliceItemChanged)
    Q_PROPERTY(QObject* episode READ EpisodeObject WRITE SetEpisodeObject NOTIFY episodeChanged)
    Q_PROPERTY(rewinda::platform::xaml::Visibility playIconVisibility MEMBER _playIconVisibility NOTIFY
                   playIconVisibilityChanged)
    Q_PROPERTY(
        bool isAutoplayCounterActive MEMBER _isAutoplayCounterActive NOTIFY isAutoplayCounterActiveChanged)
    Q_PROPERTY(int autoplayMaxCount MEMBER _autoplayMaxCount NOTIFY autoplayMaxCountChanged)
    Q_PROPERTY(bool isHomeScreen READ IsHomeScreen WRITE SetIsHomeScreen NOTIFY isHomeScreenChanged)
    Q_PROPERTY(bool hasResume READ HasResume NOTIFY episodeChanged)

public:
    explicit EpisodeTileUserControlVB(QQuickItem* parent = nullptr);

    data::SliceItemModel* SliceItem() const { return _sliceItem; }
    void SetSliceItem(data::SliceItemModel* value);
    data::EpisodeModel* Episode() const { return _episode; }
    void SetEpisode(data::EpisodeModel* value);
    bool IsHomeScreen() const { return _isHomeScreen; }
    // Computed at each read but announced only by episodeChanged, so bindings refresh when the
    // episode is replaced.
    bool HasResume() const { return _episode && _episode->Resume(); }
    void SetIsHomeScreen(bool value);

    QObject* SliceItemObject() const { return _sliceItem; }
    // An object of another type casts to null and clears the slice item; the episode stays.
    void SetSliceItemObject(QObject* value) { SetSliceItem(qobject_cast<data::SliceItemModel*>(value)); }
    QObject* EpisodeObject() const { return _episode; }
    // Here a wrong type or null does clear the episode.
    void SetEpisodeObject(QObject* value) { SetEpisode(qobject_cast<data::EpisodeModel*>(value)); }

signals:
    void sliceItemChanged();
    void episodeChanged();
    void playIconVisibilityChanged();
    void isAutoplayCounterActiveChanged();
    void autoplayMaxCountChanged();
    void isHomeScreenChanged();

private:
    // Differs only in its first letter from the signal sliceItemChanged: this one does the work,
    // after the signal has gone out.
    void SliceItemChanged();

    // QPointer turns null when its object is destroyed, so the tile never keeps a dangling
    // pointer, but it does not keep the object alive either.
    QPointer<data::SliceItemModel> _sliceItem;
    QPointer<data::EpisodeModel> _episode;
    platform::xaml::Visibility _playIconVisibility = platform::xaml::Visibility::Collapsed;
    bool _isAutoplayCounterActive = false;
    // As in ContentTile, -1 means no autoplay count.
    int _autoplayMaxCount = -1;
    bool _isHomeScreen = false;
};

}  // namespace rewinda::views
