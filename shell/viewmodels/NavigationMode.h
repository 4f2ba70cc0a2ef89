#pragma once

#include "platform/xaml/XamlTypes.h"

namespace rewinda::shell {

// How a page was reached: New 0, Back 1, Forward 2, Refresh 3, the frame's own numbering.
using NavigationMode = platform::xaml::NavigationMode;

}  // namespace rewinda::shell
