#include "platform/xaml/XamlModule.h"

void qml_register_types_Rewinda_Platform_Xaml();

namespace rewinda::platform::xaml {

void XamlModule::EnsureRegistered() {
    // Referencing the generated function links its object file, whose static registration then runs at
    // start-up; calling it again is harmless but unnecessary.
    static void (*volatile registration)() = &qml_register_types_Rewinda_Platform_Xaml;
    (void)registration;
}

}  // namespace rewinda::platform::xaml
