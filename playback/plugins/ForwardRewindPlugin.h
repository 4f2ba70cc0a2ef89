#pragma once

#include <QObject>

#include <array>

#include "platform/media/IPlugin.h"
#include "platform/media/MediaTypes.h"
#include "platform/xaml/DispatcherTimer.h"

namespace rewinda::playback {

class PlaybackRateChangedEventArgs {
public:
    explicit PlaybackRateChangedEventArgs(double rate) : _rate(rate) {}
    double Rate() const { return _rate; }

private:
    double _rate;
};

// Trick play on the console: a rate other than 1 pauses the programme and scrubs the playhead by
// rate x 0.5 s twice a second, so that each rate runs at that multiple of real time. Rewinding stops at
// the start and fast-forwarding 5 s before the end, each going back to normal play.
class ForwardRewindPlugin final : public QObject, public platform::media::PluginBase {
    Q_OBJECT
public:
    static constexpr std::array<double, 15> playbackRates{-128, -64, -32, -16, -8, -4, -2, 1,
                                                          2,    4,   8,   16,  32, 64, 128};
    static constexpr platform::media::Milliseconds kInterval{500};
    static constexpr platform::media::Milliseconds kEndMargin{5000};

    // Uses the UI thread's scheduler unless one is given.
    explicit ForwardRewindPlugin(platform::system::Scheduler* scheduler = nullptr);

    int CurrentRateIndex() const { return currentRateIndex; }
    double CurrentRate() const { return playbackRates[std::size_t(currentRateIndex)]; }
    bool IsScrubbing() const { return timer.IsEnabled(); }

    void ChangePlaybackRate(int index);
    void FastForward() { ChangePlaybackRate(currentRateIndex + 1); }
    void Rewind() { ChangePlaybackRate(currentRateIndex - 1); }
    void TimerTick();
    void OnScrubCanceled();
    void CompleteScrub(platform::media::Milliseconds position);

signals:
    void PlaybackRateChanged(rewinda::playback::ForwardRewindPlugin* sender,
                             const rewinda::playback::PlaybackRateChangedEventArgs& args);

protected:
    void OnMediaPlayerChanged(platform::media::MediaPlayer* previous) override;

private:
    static int IndexOfNormalRate();
    void PlayerCurrentStateChanged();
    void RaiseRateChanged(double rate);
    platform::media::Milliseconds Clamp(platform::media::Milliseconds position) const;

    platform::xaml::DispatcherTimer timer;
    platform::media::Milliseconds currentSkip{0};
    const int defaultRateIndex;
    int currentRateIndex;
    platform::media::Milliseconds scrubPosition{0};
    QMetaObject::Connection stateConnection;
};

}  // namespace rewinda::playback
