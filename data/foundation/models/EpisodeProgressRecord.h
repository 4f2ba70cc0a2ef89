#pragma once

#include <optional>

#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::data {

// The newest recorded position of an episode and when it was recorded (a plain value).
class EpisodeProgressRecord {
public:
    std::optional<TimeSpan> Current() const { return _current; }
    void SetCurrent(std::optional<TimeSpan> value) { _current = value; }

    std::optional<DateTime> DateRecorded() const { return _dateRecorded; }
    void SetDateRecorded(std::optional<DateTime> value) { _dateRecorded = value; }

private:
    std::optional<TimeSpan> _current;
    std::optional<DateTime> _dateRecorded;
};

}  // namespace rewinda::data
