#pragma once

#include "Catalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>
#include <vector>

namespace rewinda::stub {

// Writes the catalogue's Atom feeds: entries carry Dublin Core "relation.*" fields, a DCMI availability
// period and Media RSS images and player links, as the client reads them.
class CatalogueAtom {
public:
    // `baseUrl` is the stub's own address; `environment` names the key set of the stream tokens that
    // the player links lead to ("PROD", ...).
    CatalogueAtom(QString baseUrl, QString environment, QDateTime now);

    QString Root() const { return _baseUrl + QStringLiteral("/pmlsd/"); }
    QString BrandFeedUrl(const Brand& brand) const;
    QString EpisodesFeedUrl(const Brand& brand) const;
    QString AssetInfoUrl(const Episode& episode) const;
    QString ImageUrl(const QString& image) const;

    // A feed with `header` elements written after the title and `entries` after them.
    QByteArray Feed(const QString& title, const QString& selfUrl,
                    const std::function<void(QXmlStreamWriter&)>& body) const;

    void WriteEpisodeEntry(QXmlStreamWriter& xml, const Episode& episode,
                           bool withResourceType = false) const;
    // Programmes with nothing available get no episodes link (the client lists them nowhere).
    void WriteBrandEntry(QXmlStreamWriter& xml, const Brand& brand, bool withResourceType = false) const;
    // The header of a programme's own feed or of its episode feed.
    void WriteBrandHeader(QXmlStreamWriter& xml, const Brand& brand, bool episodeFeed) const;
    // A rel="next" link when `brands` goes on past page `page` (1-based) of `pageSize`.
    static std::vector<const Brand*> Page(const std::vector<const Brand*>& brands, int page, int pageSize);

    static void Relation(QXmlStreamWriter& xml, const QString& field, const QString& value);
    static void Link(QXmlStreamWriter& xml, const QString& rel, const QString& href,
                     const QString& title = {});
    static QString Iso(const QDateTime& time);

private:
    QString _baseUrl;
    QString _environment;
    QDateTime _now;
};

}  // namespace rewinda::stub
