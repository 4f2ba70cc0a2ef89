#pragma once

#include <QDateTime>

#include <chrono>
#include <memory>
#include <optional>

#include "data/foundation/TimeSpan.h"
#include "platform/system/Clock.h"

namespace rewinda::playback {

// The player page's view of one session's progress: where the programme is and was, where it started,
// how long it runs, and how long the viewer has actually watched it (in total and since the last report
// that carried a recent time). Milestones and completion are judged from these.
class PlaybackProgress {
public:
    static constexpr data::TimeSpan shortVideoDuration = data::TimeSpan(0, 3, 0);
    static constexpr data::TimeSpan comletedProgressDurationForShortVideos = data::TimeSpan(0, 0, 5);
    static constexpr double completedProgressPercentageForLongVideos = 0.95;

    static data::TimeSpan ToTimeSpan(std::chrono::milliseconds ms) {
        return data::TimeSpan::FromMilliseconds(double(ms.count()));
    }

    // The device clock from the container unless one is given.
    explicit PlaybackProgress(std::shared_ptr<platform::system::Clock> clock = nullptr);

    data::TimeSpan CurrentPlaybackPosition() const { return _current; }
    data::TimeSpan PreviousPosition() const { return _previous; }
    data::TimeSpan InitialResumePosition() const { return _initialResume; }
    data::TimeSpan ProgrammeDuration() const { return _duration; }
    void SetCurrentPlaybackPosition(data::TimeSpan value) { _current = value; }
    void SetPreviousPosition(data::TimeSpan value) { _previous = value; }
    void SetInitialResumePosition(data::TimeSpan value) { _initialResume = value; }
    void SetProgrammeDuration(data::TimeSpan value) { _duration = value; }

    // True when the latest position change crossed `fraction` of the programme, which started before it.
    bool HasPlayReachedMilestone(double fraction) const;
    // With an end-credit squeeze point, beyond it; else the last 5 s of a short programme or the last
    // 5 per cent of a longer one.
    bool HasPlayAlmostCompleted(const std::optional<data::TimeSpan>& endCreditSqueezeIn) const;

    void SaveTimeViewed(bool playing);
    data::TimeSpan GetTimeViewed() const;
    data::TimeSpan PopRecentTimeViewed();

    // Back to a new session's values.
    void Reset();

private:
    data::TimeSpan Since(const QDateTime& start) const;

    std::shared_ptr<platform::system::Clock> _clock;
    data::TimeSpan _current;
    data::TimeSpan _previous;
    data::TimeSpan _initialResume;
    data::TimeSpan _duration;
    bool _isPlaying = false;
    std::optional<QDateTime> timeViewedStartTime;
    data::TimeSpan totalTimeViewed;
    std::optional<QDateTime> _recentTimeStart;
    data::TimeSpan _recentTimeViewed;
};

}  // namespace rewinda::playback
