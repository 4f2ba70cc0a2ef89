#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Compares one dimension of responsiveDesignElement with the same dimension of thresholdSourceElement:
// Above is active when the element is larger, Below when it is not. Re-evaluated whenever the element is
// loaded or either element changes size, reporting every time.
class ResponsiveDesignTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* responsiveDesignElement READ ResponsiveDesignElement WRITE
                   SetResponsiveDesignElement NOTIFY elementsChanged)
    Q_PROPERTY(QQuickItem* thresholdSourceElement READ ThresholdSourceElement WRITE SetThresholdSourceElement
                   NOTIFY elementsChanged)
    Q_PROPERTY(ResponsiveDimension dimension READ Dimension WRITE SetDimension NOTIFY elementsChanged)
    Q_PROPERTY(ResponsiveDirection thresholdDirection READ ThresholdDirection WRITE SetThresholdDirection
                   NOTIFY elementsChanged)

public:
    enum class ResponsiveDimension { Width = 0, Height = 1 };
    Q_ENUM(ResponsiveDimension)
    enum class ResponsiveDirection { Above = 0, Below = 1 };
    Q_ENUM(ResponsiveDirection)

    explicit ResponsiveDesignTrigger(QObject* parent = nullptr) : StateTriggerBase(parent) {}

    QQuickItem* ResponsiveDesignElement() const { return _element; }
    void SetResponsiveDesignElement(QQuickItem* element);
    QQuickItem* ThresholdSourceElement() const { return _threshold; }
    void SetThresholdSourceElement(QQuickItem* element);
    ResponsiveDimension Dimension() const { return _dimension; }
    void SetDimension(ResponsiveDimension value);
    ResponsiveDirection ThresholdDirection() const { return _direction; }
    void SetThresholdDirection(ResponsiveDirection value);

    void Evaluate();

signals:
    void elementsChanged();

private:
    void Watch();
    double Measure(const QQuickItem* item) const;

    QPointer<QQuickItem> _element;
    QPointer<QQuickItem> _threshold;
    ResponsiveDimension _dimension = ResponsiveDimension::Width;
    ResponsiveDirection _direction = ResponsiveDirection::Above;
    QList<QMetaObject::Connection> _connections;
};

}  // namespace rewinda::uikit
