/*
 * Takes the address of the module's registration function, which makes the linker keep it.
 */
#include "views/base/ViewsBaseModule.h"

void qml_register_types_Rewinda_Views_Base();

namespace rewinda::views {

void ViewsBaseModule::EnsureRegistered() {
    static void (*volatile registration)() = &qml_register_types_Rewinda_Views_Base;
    (void)registration;
}

}  // namespace rewinda::views
