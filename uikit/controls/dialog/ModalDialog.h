#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

class QQmlEngine;

#include <memory>

#include "platform/xaml/PopupController.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::uikit {

// Shows its content in a root-level popup over the window. Opens and closes from `isOpen`, gives its
// content focus, closes when the window is deactivated (until its first close), lifts itself above an
// on-screen keyboard that would cover the focused field, and gives focus back to the element that had it
// when the dialog opened. The popup's logical parent is the dialog's owner (the page that hosts it), so
// the chain reads page -> dialog -> content (a child frame).
class ModalDialog : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double hostMargin READ HostMargin WRITE SetHostMargin NOTIFY hostMarginChanged)
    Q_PROPERTY(bool isOpen READ IsOpen WRITE SetIsOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isLightDismissEnabled READ IsLightDismissEnabled WRITE SetIsLightDismissEnabled NOTIFY
                   isLightDismissEnabledChanged)
    Q_PROPERTY(QQuickItem* placementTarget READ PlacementTarget WRITE SetPlacementTarget NOTIFY
                   placementTargetChanged)
    Q_PROPERTY(rewinda::platform::xaml::PlacementMode placement READ Placement WRITE SetPlacement NOTIFY
                   placementChanged)
    Q_PROPERTY(double horizontalOffset READ HorizontalOffset WRITE SetHorizontalOffset NOTIFY
                   horizontalOffsetChanged)
    Q_PROPERTY(double verticalOffset READ VerticalOffset WRITE SetVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(bool forceStayOpen READ ForceStayOpen WRITE SetForceStayOpen)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem* owner READ Owner WRITE SetOwner NOTIFY ownerChanged)

public:
    static constexpr double kKeyboardMargin = 50.0;
    static constexpr double kPopInScale = 0.96;

    explicit ModalDialog(QQuickItem* parent = nullptr);
    ~ModalDialog() override;

    double HostMargin() const { return _hostMargin; }
    void SetHostMargin(double margin);
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);
    bool IsLightDismissEnabled() const { return _lightDismiss; }
    void SetIsLightDismissEnabled(bool enabled);
    QQuickItem* PlacementTarget() const { return _placementTarget; }
    void SetPlacementTarget(QQuickItem* target);
    platform::xaml::PlacementMode Placement() const { return _placement; }
    void SetPlacement(platform::xaml::PlacementMode placement);
    double HorizontalOffset() const { return _horizontalOffset; }
    void SetHorizontalOffset(double offset);
    double VerticalOffset() const { return _verticalOffset; }
    void SetVerticalOffset(double offset);
    bool ForceStayOpen() const { return _forceStayOpen; }
    void SetForceStayOpen(bool value) { _forceStayOpen = value; }
    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);
    // The page that hosts the dialog; the dialog's visual parent when not set.
    QQuickItem* Owner() const { return _owner; }
    void SetOwner(QQuickItem* owner);

    platform::xaml::PopupController* HostPopup() const { return _hostPopup.get(); }
    // The popup's position in window coordinates, its opacity and whether it takes input.
    QPointF PopupPosition() const;
    double PopupOpacity() const;
    bool PopupHitTestVisible() const;

    // The on-screen keyboard's reports (its source calls these).
    void OnInputPaneShowing(double occludedHeight);
    void OnInputPaneHiding();

    // Ends the dialog's use: the popup lets go of it and the content.
    void Dispose();

    // Lays the dialog over the whole window and, with a placement target, the content over the target.
    void LayoutContent();

signals:
    void hostMarginChanged();
    void isOpenChanged();
    void isLightDismissEnabledChanged();
    void placementTargetChanged();
    void placementChanged();
    void horizontalOffsetChanged();
    void verticalOffsetChanged();
    void contentChanged();
    void ownerChanged();
    void Closed(rewinda::uikit::ModalDialog* sender);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool EnsurePopup();
    void OnHostPopupOpened();
    void OnHostPopupClosed();
    void OnCurrentWindowActivated();
    void PerformPlacement();
    void SetPopupY(double y);
    QQmlEngine* Engine() const;

    double _hostMargin = 0;
    bool _isOpen = false;
    bool _lightDismiss = false;
    QPointer<QQuickItem> _placementTarget;
    platform::xaml::PlacementMode _placement = platform::xaml::PlacementMode::Top;
    double _horizontalOffset = 0;
    double _verticalOffset = 0;
    bool _forceStayOpen = false;
    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _owner;
    QPointer<QQuickItem> _opener;
    std::unique_ptr<platform::xaml::PopupController> _hostPopup;
    QMetaObject::Connection _windowActivation;
    bool _activationSubscribed = true;
    bool _inputPaneSubscribed = false;
    bool _ihmFocusMoved = false;
    double _ihmOccludeHeight = 0;
};

}  // namespace rewinda::uikit
