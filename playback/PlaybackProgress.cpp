/*
 * Judges milestones and completion from stored positions, and measures watching time from clock
 * readings taken when play starts and stops. Total and recent time share the same reports through
 * SaveTimeViewed, but popping the recent time restarts that count alone. A stretch still running
 * is added when a time is read.
 */
#include "playback/PlaybackProgress.h"

#include "data/foundation/IoC.h"

namespace rewinda::playback {

using data::TimeSpan;

PlaybackProgress::PlaybackProgress(std::shared_ptr<platform::system::Clock> clock)
    : _clock(std::move(clock)) {
    if (!_clock) {
        _clock = data::IoC::IsRegistered<platform::system::Clock>()
                     ? data::IoC::Get<platform::system::Clock>()
                     : std::make_shared<platform::system::SystemClock>();
    }
}

bool PlaybackProgress::HasPlayReachedMilestone(double fraction) const {
    const double duration = _duration.TotalSeconds();
    if (duration <= 0) {
        return false;
    }
    // With 100 s and a fraction of 0.25, a move from 25 s to 26 s counts and the next, from 26 s
    // to 27 s, does not. A start at 25 s or later rules the milestone out.
    return _initialResume.TotalSeconds() / duration < fraction &&
           _previous.TotalSeconds() / duration <= fraction && _current.TotalSeconds() / duration > fraction;
}

bool PlaybackProgress::HasPlayAlmostCompleted(const std::optional<TimeSpan>& endCreditSqueezeIn) const {
    if (_duration == TimeSpan::Zero()) {
        return false;
    }
    if (endCreditSqueezeIn) {
        return _current > *endCreditSqueezeIn;
    }
    // A 2 minute programme completes past 115 s, a 10 minute one past 570 s; exactly 3 minutes
    // takes the percentage.
    if (_duration < shortVideoDuration) {
        return _current > _duration - comletedProgressDurationForShortVideos;
    }
    return _current.TotalSeconds() > _duration.TotalSeconds() * completedProgressPercentageForLongVideos;
}

TimeSpan PlaybackProgress::Since(const QDateTime& start) const {
    return TimeSpan::FromMilliseconds(double(start.msecsTo(_clock->UtcNow())));
}

void PlaybackProgress::SaveTimeViewed(bool playing) {
    if (playing) {
        // A second "playing" report must not lose the stretch already running.
        if (_isPlaying && timeViewedStartTime) {
            totalTimeViewed += Since(*timeViewedStartTime);
            if (_recentTimeStart) {
                _recentTimeViewed += Since(*_recentTimeStart);
            }
        }
        _isPlaying = true;
        timeViewedStartTime = _clock->UtcNow();
        _recentTimeStart = timeViewedStartTime;
        return;
    }
    if (_isPlaying && timeViewedStartTime) {
        // Cleared so that a repeated stop adds nothing.
        _isPlaying = false;
        totalTimeViewed += Since(*timeViewedStartTime);
        if (_recentTimeStart) {
            _recentTimeViewed += Since(*_recentTimeStart);
        }
        _recentTimeStart.reset();
    }
}

TimeSpan PlaybackProgress::GetTimeViewed() const {
    TimeSpan viewed = totalTimeViewed;
    if (_isPlaying && timeViewedStartTime) {
        viewed += Since(*timeViewedStartTime);
    }
    return viewed;
}

// Pops at 10 s and 15 s of unbroken play return 10 s and 5 s.
TimeSpan PlaybackProgress::PopRecentTimeViewed() {
    TimeSpan result = _recentTimeViewed;
    _recentTimeViewed = TimeSpan::Zero();
    if (_isPlaying) {
        if (_recentTimeStart) {
            result += Since(*_recentTimeStart);
            _recentTimeStart = _clock->UtcNow();
        }
    } else {
        _recentTimeStart.reset();
    }
    return result;
}

// Hands the present clock on, so the container is not asked again.
void PlaybackProgress::Reset() {
    *this = PlaybackProgress(_clock);
}

}  // namespace rewinda::playback
