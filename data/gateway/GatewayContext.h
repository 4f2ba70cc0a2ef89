#pragma once

#include <QString>

#include "data/foundation/DateTime.h"

namespace rewinda::data {

// What the gateway JSON mappings read from the rest of the application while they build records.
class GatewayContext {
public:
    // IDateTimeService::ServerNow of the container; fails with InvalidOperationException when none is
    // bound, which fails the reply being mapped.
    static DateTime ServerNow();
    // The localized "episodeandsummaryformat" text ({0} series, {1} episode).
    static QString EpisodeAndSummaryFormat();
};

}  // namespace rewinda::data
