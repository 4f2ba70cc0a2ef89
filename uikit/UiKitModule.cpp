#include "uikit/UiKitModule.h"

#include "uikit/controls/dialog/PageModalDialog.h"
#include "views/base/ViewsBaseModule.h"

void qml_register_types_Rewinda_UiKit();

namespace rewinda::uikit {

void UiKitModule::EnsureRegistered() {
    views::ViewsBaseModule::EnsureRegistered();
    // The page base shows its child dialogs with the kit's modal dialog.
    static const bool dialogInstalled = [] {
        PageModalDialog::Install();
        return true;
    }();
    (void)dialogInstalled;
    static void (*volatile registration)() = &qml_register_types_Rewinda_UiKit;
    (void)registration;
}

}  // namespace rewinda::uikit
