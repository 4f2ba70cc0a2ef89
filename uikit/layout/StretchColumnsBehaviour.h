#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QQuickItem>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Inside a GridView: sets its cellWidth so that whole columns fill the grid's width: numberOfColumns
// equal columns, or the minimum item width the window band allows (useMinSizing), or as many columns of
// at least that width as fit. The minimum follows the window's width; the cells follow the grid's.
class StretchColumnsBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberOfColumns MEMBER _numberOfColumns NOTIFY settingsChanged)
    Q_PROPERTY(bool useMinSizing MEMBER _useMinSizing NOTIFY settingsChanged)
    Q_PROPERTY(bool uwpAdaptiveGrid MEMBER _uwpAdaptiveGrid NOTIFY settingsChanged)

public:
    explicit StretchColumnsBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    double MinimumItemWidth() const { return _minimumItemWidth; }
    void SetColumnSizing(double windowWidth);
    // Sizes `itemsPanel`'s cells for `itemsControl`; throws ArgumentException naming the missing one.
    void SetItemsWrapGridSizing(QQuickItem* itemsControl, QQuickItem* itemsPanel);

signals:
    void settingsChanged();

protected:
    void OnAttached() override;

private:
    void SizeGrid();

    int _numberOfColumns = 0;
    bool _useMinSizing = false;
    bool _uwpAdaptiveGrid = false;
    double _minimumItemWidth = 0;
};

}  // namespace rewinda::uikit
