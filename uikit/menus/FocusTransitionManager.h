#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <vector>

#include "NavigationDescriptor.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::uikit {

// Switches a root control's visual states as focus moves between its columns, links the columns for
// directional focus, and steps focus one column left on the controller's B and on the system back
// request (which is consumed only when focus moved). Close removes everything it added.
class FocusTransitionManager : public QObject {
    Q_OBJECT

public:
    // Throws ArgumentNullException naming "control" or "controls".
    FocusTransitionManager(QQuickItem* control, std::optional<std::vector<NavigationDescriptor>> controls,
                           QObject* parent = nullptr);
    ~FocusTransitionManager() override;

    void Close();
    bool IsClosed() const { return _closed; }

    bool UseVisualStateTransitions() const { return _useTransitions; }
    void SetUseVisualStateTransitions(bool value) { _useTransitions = value; }

    // Whether the platform links directional focus targets (tests may switch it off).
    static bool SupportXYFocusNavigation();
    static void SetSupportXYFocusNavigation(bool supported);

signals:
    void visualStateChanged(const QString& state);

private:
    const NavigationDescriptor* DescriptorOf(const QQuickItem* sender) const;
    void GoTo(const QString& state);
    void OnGotFocus(QQuickItem* sender);
    void OnLostFocus(QQuickItem* sender);
    void OnBackRequested(platform::xaml::BackRequestedEventArgs* e);

    QPointer<QQuickItem> _rootControl;
    std::vector<NavigationDescriptor> _controls;
    QList<QMetaObject::Connection> _connections;
    bool _supportsXY = false;
    bool _useTransitions = true;
    bool _closed = false;
};

}  // namespace rewinda::uikit
