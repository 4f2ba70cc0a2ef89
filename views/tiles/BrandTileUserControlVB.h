#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "data/foundation/models/BrandModel.h"
#include "data/gateway/SliceItemModel.h"

namespace rewinda::views {

// A programme brand as a content tile, fed the brand itself or a home row's item. On the home screen
// the row's own image replaces the brand's.
class BrandTileUserControlVB : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrandTileUserControlVBBase)
    Q_PROPERTY(QObject* sliceItem READ SliceItemObject WRITE SetSliceItemObject NOTIFY sliceItemChanged)
    Q_PROPERTY(QObject* brand READ BrandObject WRITE SetBrandObject NOTIFY brandChanged)
    Q_PROPERTY(bool isHomeScreen READ IsHomeScreen WRITE SetIsHomeScreen NOTIFY isHomeScreenChanged)
    Q_PROPERTY(QString summary READ Summary NOTIFY summaryChanged)
    Q_PROPERTY(QString imageHref READ ImageHref NOTIFY brandChanged)
    Q_PROPERTY(QString summaryHeader READ SummaryHeader NOTIFY summaryHeaderChanged)

public:
    explicit BrandTileUserControlVB(QQuickItem* parent = nullptr);

    data::SliceItemModel* SliceItem() const { return _sliceItem; }
    void SetSliceItem(data::SliceItemModel* value);
    data::BrandModel* Brand() const { return _brand; }
    void SetBrand(data::BrandModel* value);
    bool IsHomeScreen() const { return _isHomeScreen; }
    void SetIsHomeScreen(bool value);

    // The short summary, or the long one when the short one is blank.
    QString Summary() const;
    // The episode count as the programme type tells it; none without episodes.
    QString SummaryHeader() const;
    static QString GetSummaryHeader(const data::BrandModel* brand);
    // The brand's image address, for the layout's image: the gateway's image record when there is one,
    // else the link the catalogue feed gave.
    QString ImageHref() const;

    QObject* SliceItemObject() const { return _sliceItem; }
    void SetSliceItemObject(QObject* value) { SetSliceItem(qobject_cast<data::SliceItemModel*>(value)); }
    QObject* BrandObject() const { return _brand; }
    void SetBrandObject(QObject* value) { SetBrand(qobject_cast<data::BrandModel*>(value)); }

signals:
    void sliceItemChanged();
    void brandChanged();
    void isHomeScreenChanged();
    void summaryChanged();
    void summaryHeaderChanged();

private:
    QPointer<data::SliceItemModel> _sliceItem;
    QPointer<data::BrandModel> _brand;
    bool _isHomeScreen = false;
};

}  // namespace rewinda::views
