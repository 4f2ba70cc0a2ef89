#pragma once

#include <QPointer>

#include <memory>

#include "views/base/IModalDialog.h"

namespace rewinda::uikit {

class ModalDialog;

// The page base's child dialog, shown by the kit's ModalDialog over the page that opens it.
class ModalDialogHost final : public views::IModalDialog {
public:
    explicit ModalDialogHost(QQuickItem* placementTarget);
    ~ModalDialogHost() override;

    QQuickItem* Content() const override;
    void SetContent(QQuickItem* content) override;
    QQuickItem* PlacementTarget() const override { return _target; }
    bool IsOpen() const override;
    void SetIsOpen(bool open) override;
    bool IsLightDismissEnabled() const override;
    void SetIsLightDismissEnabled(bool enabled) override;
    void SetForceStayOpen(bool value) override;
    void SetSize(QSizeF size) override;

    ModalDialog* Dialog() const { return _dialog.get(); }

    // Makes the page base use this dialog.
    static void Install();

private:
    QPointer<QQuickItem> _target;
    std::unique_ptr<ModalDialog> _dialog;
};

}  // namespace rewinda::uikit
