/*
 * Models the brand page's section menu as a small class hierarchy. The base holds the title, and
 * each derived item adds the content its section needs and overrides Kind, by which QML picks a
 * template. Content is fixed at construction, which is why those properties are CONSTANT; only the
 * My List flag changes later and has a signal.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "platform/mvvm/ObservableObject.h"
#include "shell/viewmodels/brand/SeriesModel.h"

namespace rewinda::shell {

// One entry of the brand page's section menu.
class BrandHubMenuItem : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString kind READ Kind CONSTANT)

public:
    explicit BrandHubMenuItem(QString title) : _title(std::move(title)) {}

    // There is no setter, as QML does not read a CONSTANT property again after a change.
    const QString& Title() const { return _title; }
    // What the menu's item templates choose by: "Watch", "Series", "MoreLikeThis", "Vaultia" or "Item".
    virtual QString Kind() const { return QStringLiteral("Item"); }

private:
    QString _title;
};

// The only episode of a brand that has one.
class WatchMenuItem : public BrandHubMenuItem {
    Q_OBJECT
    Q_PROPERTY(QObject* episode READ EpisodeObject CONSTANT)

public:
    WatchMenuItem(QString title, std::shared_ptr<data::EpisodeModel> episode)
        : BrandHubMenuItem(std::move(title)), _episode(std::move(episode)) {}

    const std::shared_ptr<data::EpisodeModel>& Episode() const { return _episode; }
    // The same episode as a plain pointer for QML, null if the item was built without one; the
    // item's shared pointer keeps it alive.
    QObject* EpisodeObject() const { return _episode.get(); }
    QString Kind() const override { return QStringLiteral("Watch"); }

private:
    std::shared_ptr<data::EpisodeModel> _episode;
};

// A series of the brand, titled by the series itself.
class SeriesMenuItem : public BrandHubMenuItem {
    Q_OBJECT
    Q_PROPERTY(QObject* series READ SeriesObject CONSTANT)

public:
    // The base is initialised before _series, so the title is read while the parameter still holds
    // the series; only then is it moved. A null series gives a null title.
    explicit SeriesMenuItem(std::shared_ptr<SeriesModel> series)
        : BrandHubMenuItem(series ? series->Title() : QString()), _series(std::move(series)) {}

    const std::shared_ptr<SeriesModel>& Series() const { return _series; }
    QObject* SeriesObject() const { return _series.get(); }
    QString Kind() const override { return QStringLiteral("Series"); }

private:
    std::shared_ptr<SeriesModel> _series;
};

// The section of related brands. Its Kind is "MoreLikeThis", which differs from the class name, so
// templates must match that string.
class PeopleAlsoWatchedMenuItem : public BrandHubMenuItem {
    Q_OBJECT

public:
    PeopleAlsoWatchedMenuItem(QString title, QList<std::shared_ptr<data::BrandModel>> peopleAlsoWatchedBrands)
        : BrandHubMenuItem(std::move(title)), _brands(std::move(peopleAlsoWatchedBrands)) {}

    // Has no QML property: the list is for C++ callers, for instance as the data
    // BrandHubPeopleAlsoWatchedViewModel binds to.
    const QList<std::shared_ptr<data::BrandModel>>& PeopleAlsoWatchedBrands() const { return _brands; }
    QString Kind() const override { return QStringLiteral("MoreLikeThis"); }

private:
    QList<std::shared_ptr<data::BrandModel>> _brands;
};

// "Add to My List" on the console: pressing it adds or removes the brand.
class VaultiaMenuItem : public BrandHubMenuItem {
    Q_OBJECT
    Q_PROPERTY(bool isInMyList READ IsInMyList WRITE SetIsInMyList NOTIFY isInMyListChanged)

public:
    using BrandHubMenuItem::BrandHubMenuItem;

    bool IsInMyList() const { return _isInMyList; }
    // Raises "IsInMyList" on every write.
    void SetIsInMyList(bool value) { Set(_isInMyList, value, u"IsInMyList"); }
    QString Kind() const override { return QStringLiteral("Vaultia"); }

signals:
    void isInMyListChanged();

private:
    // False until the first write, so an item starts out as not in the list.
    bool _isInMyList = false;
};

}  // namespace rewinda::shell
