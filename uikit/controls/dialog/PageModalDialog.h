#pragma once

#include <QPointer>
#include <QQuickItem>

#include <memory>

#include "uikit/controls/dialog/ModalDialog.h"
#include "views/base/IModalDialog.h"

namespace rewinda::uikit {

// The page base's child dialog as the UI kit's modal dialog: owned by the page that opens it, placed
// for that page, holding the page's child frame.
class PageModalDialog final : public views::IModalDialog {
public:
    explicit PageModalDialog(QQuickItem* placementTarget);
    ~PageModalDialog() override;

    // Makes every page's child dialog one of these.
    static void Install();

    QQuickItem* Content() const override { return _dialog ? _dialog->Content() : nullptr; }
    void SetContent(QQuickItem* content) override;
    QQuickItem* PlacementTarget() const override { return _dialog ? _dialog->PlacementTarget() : nullptr; }
    bool IsOpen() const override { return _dialog && _dialog->IsOpen(); }
    void SetIsOpen(bool open) override;
    bool IsLightDismissEnabled() const override { return _dialog && _dialog->IsLightDismissEnabled(); }
    void SetIsLightDismissEnabled(bool enabled) override;
    void SetForceStayOpen(bool value) override;
    void SetSize(QSizeF size) override;

    ModalDialog* Dialog() const { return _dialog; }

private:
    QPointer<ModalDialog> _dialog;
};

}  // namespace rewinda::uikit
