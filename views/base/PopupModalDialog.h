/*
 * Puts the dialog interface on top of a PopupController, which may be absent, so the methods that
 * use it check for it first.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <memory>

#include "platform/xaml/PopupController.h"
#include "views/base/IModalDialog.h"

namespace rewinda::views {

// A modal dialog over the window's pop-up layer, covering its placement target.
class PopupModalDialog final : public IModalDialog {
public:
    explicit PopupModalDialog(QQuickItem* placementTarget);
    ~PopupModalDialog() override;

    QQuickItem* Content() const override { return _content; }
    void SetContent(QQuickItem* content) override;
    QQuickItem* PlacementTarget() const override { return _target; }
    bool IsOpen() const override;
    void SetIsOpen(bool open) override;
    bool IsLightDismissEnabled() const override;
    void SetIsLightDismissEnabled(bool enabled) override;
    void SetForceStayOpen(bool value) override { _forceStayOpen = value; }
    void SetSize(QSizeF size) override;

private:
    // Target and content are owned elsewhere; these pointers turn null when the items are
    // destroyed.
    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _content;
    std::unique_ptr<platform::xaml::PopupController> _popup;
    // While true, SetIsOpen(false) does nothing; opening still works.
    bool _forceStayOpen = false;
    // The last value set, which answers IsLightDismissEnabled when there is no pop-up.
    bool _lightDismiss = false;
};

}  // namespace rewinda::views
