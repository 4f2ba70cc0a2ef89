#pragma once

#include "data/foundation/IDateTimeService.h"

namespace rewinda::shell {

// The server clock is declared with the data layer, which reads it too; one interface serves both.
using IDateTimeService = data::IDateTimeService;

}  // namespace rewinda::shell
