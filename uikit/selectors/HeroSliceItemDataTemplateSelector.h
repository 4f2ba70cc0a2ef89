#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include "uikit/selectors/DataTemplateSelector.h"

namespace rewinda::uikit {

// Hero slice items: box-set slices use the box-set template, episodes the episode template, the rest the
// brand template. The container's `dataContext` is the home slice view model (its `slice` is read).
class HeroSliceItemDataTemplateSelector : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* brandTemplate MEMBER _brandTemplate)
    Q_PROPERTY(QQmlComponent* boxSetBrandTemplate MEMBER _boxSetBrandTemplate)
    Q_PROPERTY(QQmlComponent* episodeTemplate MEMBER _episodeTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;
    static bool IsBoxSet(const QQuickItem* container);

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _brandTemplate;
    QPointer<QQmlComponent> _boxSetBrandTemplate;
    QPointer<QQmlComponent> _episodeTemplate;
};

}  // namespace rewinda::uikit
