/*
 * Describes a collection by its texts, a count and its image links, and holds a link to the
 * programmes instead of the programmes themselves. The images come in groups: the main one, a top
 * inset and a bottom inset, each with a general link and three sized ones, plus a single sponsor
 * image.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A themed box set of programmes.
class CollectionModel : public QObject {
    Q_OBJECT

public:
    explicit CollectionModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Id, id);
    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    // A stored number, since the record has no list of programmes to count.
    REWINDA_RECORD_PROPERTY(int, ProgrammeCount, programmeCount);
    REWINDA_RECORD_PROPERTY(QUrl, BrandsLink, brandsLink);
    REWINDA_RECORD_PROPERTY(QString, WebSafeName, webSafeName);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink, imageLink);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink232x412, imageLink232x412);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink279x496, imageLink279x496);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink352x625, imageLink352x625);
    REWINDA_RECORD_PROPERTY(QString, BrandName, brandName);
    REWINDA_RECORD_PROPERTY(QUrl, SponsorImageLink, sponsorImageLink);
    REWINDA_RECORD_PROPERTY(QString, TopInsetBrandName, topInsetBrandName);
    REWINDA_RECORD_PROPERTY(QString, BottomInsetBrandName, bottomInsetBrandName);
    REWINDA_RECORD_PROPERTY(QUrl, TopInsetImageLink, topInsetImageLink);
    // Each size is a property of its own, and no code written in this class falls back from an
    // empty one to TopInsetImageLink.
    REWINDA_RECORD_PROPERTY(QUrl, TopInsetImageLink232x412, topInsetImageLink232x412);
    REWINDA_RECORD_PROPERTY(QUrl, TopInsetImageLink279x496, topInsetImageLink279x496);
    REWINDA_RECORD_PROPERTY(QUrl, TopInsetImageLink352x625, topInsetImageLink352x625);
    REWINDA_RECORD_PROPERTY(QUrl, BottomInsetImageLink, bottomInsetImageLink);
    REWINDA_RECORD_PROPERTY(QUrl, BottomInsetImageLink232x412, bottomInsetImageLink232x412);
    REWINDA_RECORD_PROPERTY(QUrl, BottomInsetImageLink279x496, bottomInsetImageLink279x496);
    REWINDA_RECORD_PROPERTY(QUrl, BottomInsetImageLink352x625, bottomInsetImageLink352x625);
};

}  // namespace rewinda::data
