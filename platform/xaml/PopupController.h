#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/XamlTypes.h"

class QQmlEngine;
class QQuickWindow;

namespace rewinda::platform::xaml {

// Drives one Qt Quick Controls Popup in the window's overlay: open and close, closed also after a light
// dismiss (a press outside, or Escape), placement next to a target, and the logical parent of its child
// (the page or dialog that owns it), which VisualTreeHelper::GetParent and routed events follow.
class PopupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ IsOpen WRITE SetIsOpen NOTIFY isOpenChanged)

public:
    PopupController(QQuickWindow* window, QQmlEngine* engine, QObject* parent = nullptr);
    ~PopupController() override;

    // The Popup itself; nullptr when it could not be created.
    QObject* Popup() const { return _popup; }

    QQuickItem* Child() const { return _child; }
    void SetChild(QQuickItem* child);
    void SetLogicalParent(QQuickItem* parent);
    QQuickItem* LogicalParent() const { return _logicalParent; }

    void SetPlacementTarget(QQuickItem* target) { _target = target; }
    QQuickItem* PlacementTarget() const { return _target; }
    void SetPlacement(PlacementMode placement) { _placement = placement; }
    PlacementMode Placement() const { return _placement; }
    void SetHorizontalOffset(double offset) { _horizontalOffset = offset; }
    void SetVerticalOffset(double offset) { _verticalOffset = offset; }

    bool IsLightDismissEnabled() const { return _lightDismiss; }
    void SetIsLightDismissEnabled(bool enabled);

    bool IsOpen() const;
    void SetIsOpen(bool open);

    // Positions the popup at the offsets, moved next to the placement target when there is one. False,
    // leaving it where it was, for a target that is hidden or for the Mouse placement (not supported).
    bool PerformPlacement();
    // Where the last placement put the popup, in window coordinates.
    QPointF Position() const { return _position; }

signals:
    void opened();
    void closed();
    void isOpenChanged();

private:
    QPointer<QQuickWindow> _window;
    QPointer<QObject> _popup;
    QPointer<QQuickItem> _child;
    QPointer<QQuickItem> _logicalParent;
    QPointer<QQuickItem> _target;
    PlacementMode _placement = PlacementMode::Top;
    double _horizontalOffset = 0;
    double _verticalOffset = 0;
    QPointF _position;
    bool _lightDismiss = false;
};

}  // namespace rewinda::platform::xaml
