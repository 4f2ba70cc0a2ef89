/*
 * Runs trick play by stepping a scrub position on a timer while the player is paused.
 * ChangePlaybackRate turns a rate from the table into a signed step and, when no scrub is open,
 * pauses the player and starts one. TimerTick then applies the step until either end of the
 * programme, a refused scrub or a state change ends the run. OnScrubCanceled is the common ending:
 * it stops the timer and puts the index back to normal rate.
 */
#include "playback/plugins/ForwardRewindPlugin.h"

#include <algorithm>

#include "platform/media/MediaLog.h"
#include "platform/media/MediaPlayer.h"

namespace rewinda::playback {

using platform::media::MediaElementState;
using platform::media::MediaPlayer;
using platform::media::Milliseconds;

// defaultRateIndex is declared before currentRateIndex and so is initialised first; swapping the
// declarations would seed currentRateIndex from an unset value.
ForwardRewindPlugin::ForwardRewindPlugin(platform::system::Scheduler* scheduler)
    : timer(scheduler), defaultRateIndex(IndexOfNormalRate()), currentRateIndex(defaultRateIndex) {
    timer.SetInterval(kInterval);
    connect(&timer, &platform::xaml::DispatcherTimer::tick, this, &ForwardRewindPlugin::TimerTick);
}

int ForwardRewindPlugin::IndexOfNormalRate() {
    return int(std::find(playbackRates.begin(), playbackRates.end(), 1.0) - playbackRates.begin());
}

void ForwardRewindPlugin::OnMediaPlayerChanged(MediaPlayer*) {
    disconnect(stateConnection);
    if (MediaPlayer* player = Player()) {
        stateConnection = connect(player, &MediaPlayer::currentStateChanged, this,
                                  &ForwardRewindPlugin::PlayerCurrentStateChanged);
    }
}

// The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its
// bounds are reversed.
Milliseconds ForwardRewindPlugin::Clamp(Milliseconds position) const {
    const Milliseconds duration = Player() ? Player()->Duration() : Milliseconds{0};
    return std::clamp(position, Milliseconds{0}, std::max(duration, Milliseconds{0}));
}

void ForwardRewindPlugin::ChangePlaybackRate(int index) {
    MediaPlayer* player = Player();
    if (!player || index < 0 || index >= int(playbackRates.size())) {
        return;
    }
    currentRateIndex = index;
    const double rate = playbackRates[std::size_t(index)];
    qCInfo(platform::media::lcPlayer) << "trick play at" << rate;
    if (rate == 1.0) {
        CompleteScrub(scrubPosition);
        OnScrubCanceled();
        player->PlayResume();
        return;
    }
    // The sign gives the direction: -4 x 500 ms steps back 2000 ms a tick.
    currentSkip = Milliseconds{qint64(rate * double(kInterval.count()))};
    // A scrub already open keeps its timer and position; only the step changes.
    if (player->IsScrubbing()) {
        RaiseRateChanged(rate);
        return;
    }
    player->Pause();
    scrubPosition = Clamp(player->Position());
    if (!player->StartScrub(scrubPosition)) {
        OnScrubCanceled();
        return;
    }
    timer.Start();
    RaiseRateChanged(rate);
}

void ForwardRewindPlugin::TimerTick() {
    MediaPlayer* player = Player();
    if (!player) {
        timer.Stop();
        return;
    }
    const Milliseconds next = scrubPosition + currentSkip;
    if (next < Milliseconds{0}) {
        scrubPosition = Milliseconds{0};
        player->Scrub(scrubPosition);
        CompleteScrub(scrubPosition);
        OnScrubCanceled();
        return;
    }
    // With a duration of 60000 ms the playhead ends at 55000; a programme shorter than the margin
    // clamps to 0.
    if (next >= player->Duration()) {
        scrubPosition = Clamp(player->Duration() - kEndMargin);
        player->Scrub(scrubPosition);
        CompleteScrub(scrubPosition);
        OnScrubCanceled();
        return;
    }
    scrubPosition = next;
    if (!player->Scrub(next)) {
        OnScrubCanceled();
    }
}

void ForwardRewindPlugin::OnScrubCanceled() {
    timer.Stop();
    currentRateIndex = defaultRateIndex;
    RaiseRateChanged(1.0);
}

void ForwardRewindPlugin::CompleteScrub(Milliseconds position) {
    if (MediaPlayer* player = Player()) {
        player->CompleteScrub(Clamp(position));
    }
}

void ForwardRewindPlugin::PlayerCurrentStateChanged() {
    MediaPlayer* player = Player();
    // Only a scrub in progress is ended: at normal rate a state change (a stop, an advert, buffering)
    // must not come back as a request to play.
    if (!player || player->CurrentState() == MediaElementState::Paused ||
        currentRateIndex == defaultRateIndex) {
        return;
    }
    const bool scrubbing = player->IsScrubbing();
    // Resetting the index first makes a state change raised by CompleteScrub return at the check
    // above.
    OnScrubCanceled();
    if (scrubbing) {
        CompleteScrub(scrubPosition);
    }
}

void ForwardRewindPlugin::RaiseRateChanged(double rate) {
    const PlaybackRateChangedEventArgs args(rate);
    emit PlaybackRateChanged(this, args);
}

}  // namespace rewinda::playback
