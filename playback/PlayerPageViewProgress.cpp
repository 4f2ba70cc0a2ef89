#include "playback/PlayerPageView.h"

#include <algorithm>

#include "platform/media/ads/AdHandlerPlugin.h"
#include "playback/PlayerPageViewModel.h"
#include "playback/plugins/ForwardRewindPlugin.h"

// The player page's progress reports and resume positions.
namespace rewinda::playback {

using namespace Qt::StringLiterals;
using platform::media::AdvertisingState;
using platform::media::Milliseconds;

double PlayerPageView::CurrentRate() const {
    if (_player) {
        if (auto trickPlay = _player->FindPlugin<ForwardRewindPlugin>()) {
            return trickPlay->CurrentRate();
        }
    }
    return rate;
}

void PlayerPageView::PlaybackPositionChanged(qint64 positionMs) {
    const data::TimeSpan position = PlaybackProgress::ToTimeSpan(Milliseconds{positionMs});
    progress.SetCurrentPlaybackPosition(position);
    if (position != data::TimeSpan::Zero() && Vm()) {
        CheckAndSendOmnitureProgress();
    }
    progress.SetPreviousPosition(position);
}

void PlayerPageView::CheckAndSendOmnitureProgress() {
    PlayerPageViewModel* vm = Vm();
    if (!vm) {
        return;
    }
    if (progress.HasPlayReachedMilestone(0.25) && !vm->HasTrackedVideoMilestone25()) {
        vm->TrackVideoMilestone25(progress.PopRecentTimeViewed());
    } else if (progress.HasPlayReachedMilestone(0.5) && !vm->HasTrackedVideoMilestone50()) {
        vm->TrackVideoMilestone50(progress.PopRecentTimeViewed());
    } else if (progress.HasPlayReachedMilestone(0.75) && !vm->HasTrackedVideoMilestone75()) {
        vm->TrackVideoMilestone75(progress.PopRecentTimeViewed());
    } else if (progress.HasPlayAlmostCompleted(vm->EndCreditSqueezeIn()) &&
               !vm->HasTrackedVideoCompletion()) {
        // The watch-next offer is not part of this page yet, so no next episode is announced.
        vm->TrackVideoCompletion(progress.CurrentPlaybackPosition(), progress.GetTimeViewed(),
                                 progress.PopRecentTimeViewed(), false);
    }
}

void PlayerPageView::ScrubbingCompleted() {
    if (PlayerPageViewModel* vm = Vm(); vm && !vm->HasTrackedPlayheadMoved()) {
        vm->TrackVideoPlayheadMoved(progress.PopRecentTimeViewed());
    }
}

void PlayerPageView::Player_RateChanged(double newRate) {
    PlayerPageViewModel* vm = Vm();
    if (vm && !vm->HasTrackedPlayheadMoved() && (newRate < 0 || newRate > 1.0)) {
        vm->TrackVideoPlayheadMoved(progress.PopRecentTimeViewed());
    }
}

void PlayerPageView::TrackVideoAbandon() {
    PlayerPageViewModel* vm = Vm();
    if (_player && vm && vm->HasPlaybackStarted() && !isCreditSqueeze && !vm->HasTrackedVideoAbandon()) {
        vm->TrackVideoAbandon(PlaybackProgress::ToTimeSpan(_player->Position()), progress.GetTimeViewed(),
                              progress.PopRecentTimeViewed());
    }
}

void PlayerPageView::StoreResumePosition(std::function<void()> callback) {
    auto done = [&callback] {
        if (callback) {
            callback();
        }
    };
    PlayerPageViewModel* vm = Vm();
    if (!vm || !_player || vm->ResumePosition() == data::TimeSpan::MinValue() || !vm->HasPlaybackStarted()) {
        done();
        return;
    }
    const Milliseconds position = _player->Position();
    // The completion rule reads the programme's position as of now.
    progress.SetCurrentPlaybackPosition(PlaybackProgress::ToTimeSpan(position));
    if (progress.HasPlayAlmostCompleted(vm->EndCreditSqueezeIn())) {
        vm->SetResumePosition(data::TimeSpan::Zero());
        vm->SaveUserData(std::move(callback));
        return;
    }
    const auto advertising = _adPlayerPlugin && _adPlayerPlugin->Player()
                                 ? _adPlayerPlugin->Player()->AdvertisingState()
                                 : _player->AdvertisingState();
    if (advertising == AdvertisingState::Loading || advertising == AdvertisingState::Linear) {
        if (position == Milliseconds{0}) {
            done();
            return;
        }
        // Back to just before the break, so that the viewer sees it on their return.
        QList<platform::media::TimelineMarker> markers = _player->Markers();
        std::sort(markers.begin(), markers.end(),
                  [](const auto& a, const auto& b) { return a.time < b.time; });
        std::optional<Milliseconds> before;
        for (const auto& marker : markers) {
            if (marker.time <= position) {
                before = marker.time;
            }
        }
        vm->SetResumePosition(before ? PlaybackProgress::ToTimeSpan(*before) - data::TimeSpan(0, 0, 5)
                                     : PlaybackProgress::ToTimeSpan(position));
        vm->SaveUserData(std::move(callback));
        return;
    }
    vm->SetResumePosition(PlaybackProgress::ToTimeSpan(position));
    vm->SaveUserData(std::move(callback));
}

void PlayerPageView::ApplicationSuspending(shell::ShutdownDeferralIntrest::Completed done) {
    if (!_player) {
        done(nullptr);
        return;
    }
    StoreResumePosition([done] { done(nullptr); });
}

}  // namespace rewinda::playback
