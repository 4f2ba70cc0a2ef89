#pragma once

#include "Catalogue.h"
#include "GatewayViewers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace rewinda::stub {

// Renders catalogue brands and episodes the way the gateway replies carry them.
class GatewayJson {
public:
    GatewayJson(const Catalogue& catalogue, QString baseUrl, QDateTime now);

    // Where an episode's asset information is served.
    static QString AssetInfoPath(const Episode& episode);

    QJsonObject Brand(const stub::Brand& brand, bool favouriteSet = false) const;
    // The short form lists put on an episode: title, web-safe title and programme type.
    QJsonObject BrandReference(const stub::Brand& brand) const;
    QJsonObject Episode(const stub::Episode& episode, bool withBrand,
                        const ViewerLists::Watched* watched = nullptr) const;
    QJsonObject Image(const QString& name, const QString& title) const;
    QString Theme(const stub::Brand& brand) const;

    // Episodes inside their window and not flagged expired, playable or not, in series order.
    std::vector<const stub::Episode*> OnDemand(const stub::Brand& brand) const;
    // The brand page resource.
    QJsonObject BrandPage(const stub::Brand& brand, bool favouriteSet) const;
    QJsonObject BrandTile(const stub::Brand& brand) const;
    QJsonObject EpisodeTile(const stub::Episode& episode) const;

    const QDateTime& Now() const { return _now; }
    qint64 NowMs() const { return _now.toMSecsSinceEpoch(); }

private:
    const Catalogue& _catalogue;
    QString _baseUrl;
    QDateTime _now;
};

}  // namespace rewinda::stub
