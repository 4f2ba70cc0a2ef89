#include "uikit/UiKitModule.h"

#include "views/base/ViewsBaseModule.h"

void qml_register_types_Rewinda_UiKit();

namespace rewinda::uikit {

void UiKitModule::EnsureRegistered() {
    views::ViewsBaseModule::EnsureRegistered();
    static void (*volatile registration)() = &qml_register_types_Rewinda_UiKit;
    (void)registration;
}

}  // namespace rewinda::uikit
