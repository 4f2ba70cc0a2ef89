/*
 * Creates a Qt Quick Controls Popup from inline QML and drives it through property names and
 * invoked methods. If creation fails, _popup stays null and opening, placing or setting a child
 * has no effect. SetIsOpen runs the placement before it opens the popup; the setters for target,
 * mode and offsets only store values, so an open popup moves only when PerformPlacement is called
 * again.
 */
#include "platform/xaml/PopupController.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/xaml/VisualTreeHelper.h"

namespace rewinda::platform::xaml {

Q_LOGGING_CATEGORY(lcPopup, "rewinda.xaml.popup")

namespace {

// Popup.ClosePolicy flags.
constexpr int kNoAutoClose = 0;
constexpr int kCloseOnPressOutside = 1;
constexpr int kCloseOnEscape = 16;

}  // namespace

PopupController::PopupController(QQuickWindow* window, QQmlEngine* engine, QObject* parent)
    : QObject(parent), _window(window) {
    if (window == nullptr || engine == nullptr) {
        qCWarning(lcPopup) << "a popup needs a window and a QML engine";
        return;
    }
    QQmlComponent component(engine);
    component.setData(
        QByteArrayLiteral(
            "import QtQuick\nimport QtQuick.Controls\n"
            "Popup { padding: 0; background: null; focus: true; closePolicy: Popup.NoAutoClose }\n"),
        QUrl());
    QObject* popup = component.create();
    // A failed import or a parse error shows up here as a null object, with the reason in
    // errorString.
    if (popup == nullptr) {
        qCWarning(lcPopup) << component.errorString();
        return;
    }
    // CppOwnership keeps the QML garbage collector away from the popup; setParent then ties its
    // lifetime to this controller.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    popup->setParent(this);
    // The popup's x and y are relative to this item, the root of the window, so the scene
    // coordinates PerformPlacement computes can be used directly.
    popup->setProperty("parent", QVariant::fromValue(window->contentItem()));
    _popup = popup;
    // Connected by name, as the Popup class is not in Qt's public C++ API. isOpenChanged follows
    // visibleChanged because IsOpen reads visible.
    connect(popup, SIGNAL(opened()), this, SIGNAL(opened()));
    connect(popup, SIGNAL(closed()), this, SIGNAL(closed()));
    connect(popup, SIGNAL(visibleChanged()), this, SIGNAL(isOpenChanged()));
}

PopupController::~PopupController() {
    if (_child) {
        VisualTreeHelper::SetLogicalParent(_child, nullptr);
    }
}

void PopupController::SetChild(QQuickItem* child) {
    if (_child == child || !_popup) {
        return;
    }
    if (_child) {
        VisualTreeHelper::SetLogicalParent(_child, nullptr);
    }
    _child = child;
    // The popup takes its child's size; the child then fills the popup.
    const QSizeF size = child ? child->size() : QSizeF();
    // The size had to be read before this line, since a popup resizes its content item. With
    // padding 0, a 300 by 200 child gives a 300 by 200 popup.
    _popup->setProperty("contentItem", QVariant::fromValue(child));
    if (child != nullptr) {
        _popup->setProperty("width", size.width());
        _popup->setProperty("height", size.height());
        VisualTreeHelper::SetLogicalParent(child, _logicalParent);
    }
}

void PopupController::SetLogicalParent(QQuickItem* parent) {
    _logicalParent = parent;
    if (_child) {
        VisualTreeHelper::SetLogicalParent(_child, parent);
    }
}

void PopupController::SetIsLightDismissEnabled(bool enabled) {
    _lightDismiss = enabled;
    if (_popup) {
        // Light dismiss writes 1 | 16 = 17; the popup starts with NoAutoClose, which matches
        // _lightDismiss being false.
        _popup->setProperty("closePolicy", enabled ? kCloseOnPressOutside | kCloseOnEscape : kNoAutoClose);
    }
}

bool PopupController::IsOpen() const {
    return _popup && _popup->property("visible").toBool();
}

void PopupController::SetIsOpen(bool open) {
    if (!_popup || open == IsOpen()) {
        return;
    }
    if (open) {
        PerformPlacement();
        QMetaObject::invokeMethod(_popup, "open");
    } else {
        QMetaObject::invokeMethod(_popup, "close");
    }
}

bool PopupController::PerformPlacement() {
    if (!_popup) {
        return false;
    }
    if (_placement == PlacementMode::Mouse) {
        qCWarning(lcPopup) << "Mouse placement is not supported";
        return false;
    }
    QPointF position(_horizontalOffset, _verticalOffset);
    // Without a target the offsets alone are the position.
    if (_target) {
        if (!_target->isVisible()) {
            return false;
        }
        const QRectF target = _target->mapRectToScene(QRectF(0, 0, _target->width(), _target->height()));
        const QSizeF size(_popup->property("width").toDouble(), _popup->property("height").toDouble());
        // For a target at (300, 200) sized 80 by 30, a popup of 120 by 60 and zero offsets, Top
        // gives (300, 140), Bottom (300, 230), Left (180, 200) and Right (380, 200).
        switch (_placement) {
            case PlacementMode::Top:
                position += QPointF(target.left(), target.top() - size.height());
                break;
            case PlacementMode::Bottom:
                position += QPointF(target.left(), target.bottom());
                break;
            case PlacementMode::Left:
                position += QPointF(target.left() - size.width(), target.top());
                break;
            case PlacementMode::Right:
                position += QPointF(target.right(), target.top());
                break;
            case PlacementMode::Mouse:
                break;
        }
    }
    _position = position;
    _popup->setProperty("x", position.x());
    _popup->setProperty("y", position.y());
    return true;
}

}  // namespace rewinda::platform::xaml
