/*
 * Plays scripted media without decoding anything: length, stalls, failures and the end come from
 * the source's catalogue entry. SetSource looks the entry up and arms a timer for its open delay;
 * Opened then announces the media, and Play starts ticks that each arm the next. One timer field
 * serves both opening and ticking, so at most one callback is pending. Status changes go through
 * SetStatus, which signals only real changes.
 */
#include "platform/media/SimulatedMediaEngine.h"

#include <algorithm>

namespace rewinda::platform::media {

const SimulatedMedia* SimulatedMediaCatalogue::Find(const QUrl& source) const {
    // The pointer leads into the hash itself, so it holds only while the catalogue lives and is
    // not changed; null means an unknown source.
    const auto it = _media.constFind(source);
    return it == _media.constEnd() ? nullptr : &*it;
}

SimulatedMediaEngine::SimulatedMediaEngine(std::shared_ptr<system::Scheduler> scheduler,
                                           std::shared_ptr<const SimulatedMediaCatalogue> catalogue)
    : _scheduler(std::move(scheduler)), _catalogue(std::move(catalogue)) {}

SimulatedMediaEngine::~SimulatedMediaEngine() {
    // The timer callbacks capture a bare `this`, so none may stay scheduled past this point.
    StopTimers();
}

void SimulatedMediaEngine::StopTimers() {
    if (_timer != system::Scheduler::kNoTimer) {
        _scheduler->Cancel(_timer);
        _timer = system::Scheduler::kNoTimer;
    }
}

void SimulatedMediaEngine::SetStatus(Status status) {
    if (_status == status) {
        return;
    }
    _status = status;
    emit statusChanged(status);
}

void SimulatedMediaEngine::SetSource(const QUrl& source) {
    StopTimers();
    _source = source;
    _media = nullptr;
    _position = Milliseconds{0};
    _duration = Milliseconds{0};
    _nextStall = 0;
    _stallLeft = Milliseconds{0};
    _frameShown = false;
    _wantsToPlay = false;
    _selectedRendition = -1;
    if (source.isEmpty()) {
        SetStatus(Status::NoMedia);
        return;
    }
    SetStatus(Status::Loading);
    const SimulatedMedia* media = _catalogue ? _catalogue->Find(source) : nullptr;
    // An unknown source also fails late, after 100 ms, so callers see Loading first. Until the
    // delay ends _media is null and Play only records the wish.
    const Milliseconds delay = media ? media->openDelay : Milliseconds{100};
    _timer = _scheduler->Schedule(delay, [this, media] {
        _timer = system::Scheduler::kNoTimer;
        if (!media) {
            Fail(MediaEngineError::SourceNotSupported);
            return;
        }
        if (media->openError) {
            Fail(*media->openError);
            return;
        }
        _media = media;
        Opened();
    });
}

void SimulatedMediaEngine::Opened() {
    _duration = _media->duration;
    emit durationChanged(_duration.count());
    emit renditionsChanged();
    // Duration and renditions are set before Paused is announced, so a listener woken by that
    // status can read both.
    SetStatus(Status::Paused);
    if (_wantsToPlay) {
        Play();
    }
}

QList<Rendition> SimulatedMediaEngine::Renditions() const {
    return _media ? _media->renditions : QList<Rendition>{};
}

void SimulatedMediaEngine::Play() {
    _wantsToPlay = true;
    if (!_media || _status == Status::Failed) {
        return;
    }
    if (_status == Status::Ended) {
        _position = Milliseconds{0};
        _nextStall = 0;
        emit positionChanged(0);
    }
    // A pause in mid-stall keeps _stallLeft, so playback comes back as Buffering until the rest is
    // used up.
    SetStatus(_stallLeft > Milliseconds{0} ? Status::Buffering : Status::Playing);
    StartTicking();
}

void SimulatedMediaEngine::StartTicking() {
    if (_timer == system::Scheduler::kNoTimer) {
        _timer = _scheduler->Schedule(kTick, [this] {
            _timer = system::Scheduler::kNoTimer;
            Tick();
        });
    }
}

void SimulatedMediaEngine::Tick() {
    if (!_media || (_status != Status::Playing && _status != Status::Buffering)) {
        return;
    }
    // The position stands still in a stall: 600 ms goes to 350, 100, then below zero, so Playing
    // returns on the third tick and the position moves on the fourth.
    if (_stallLeft > Milliseconds{0}) {
        _stallLeft -= kTick;
        if (_stallLeft <= Milliseconds{0}) {
            _stallLeft = Milliseconds{0};
            SetStatus(Status::Playing);
        }
        StartTicking();
        return;
    }
    if (!_frameShown) {
        _frameShown = true;
        emit firstFrameShown();
    }
    const Milliseconds next = std::min(_position + kTick, _duration);
    // A failure point inside this step is hit exactly: at 500 with a failure at 600, the full step
    // would reach 750, but the position stops at 600.
    if (_media->failure && _position < _media->failure->at && next >= _media->failure->at) {
        _position = _media->failure->at;
        emit positionChanged(_position.count());
        Fail(_media->failure->error);
        return;
    }
    _position = next;
    emit positionChanged(_position.count());
    if (_position >= _duration) {
        _wantsToPlay = false;
        SetStatus(Status::Ended);
        return;
    }
    // Only the next stall is looked at, so the script's stalls must be in time order. One at 300
    // begins when the position reaches 500.
    if (_nextStall < _media->stalls.size() && _position >= _media->stalls[_nextStall].at) {
        _stallLeft = _media->stalls[_nextStall++].length;
        SetStatus(Status::Buffering);
    }
    StartTicking();
}

void SimulatedMediaEngine::Pause() {
    _wantsToPlay = false;
    if (_status == Status::Playing || _status == Status::Buffering) {
        StopTimers();
        SetStatus(Status::Paused);
    }
}

void SimulatedMediaEngine::Stop() {
    _wantsToPlay = false;
    if (!_media) {
        return;
    }
    StopTimers();
    _position = Milliseconds{0};
    emit positionChanged(0);
    SetStatus(Status::Paused);
}

void SimulatedMediaEngine::Seek(Milliseconds position) {
    if (!_media) {
        return;
    }
    _position = std::clamp(position, Milliseconds{0}, _duration);
    _nextStall = 0;
    // Stalls before the target are skipped; one exactly at it stays due.
    while (_nextStall < _media->stalls.size() && _media->stalls[_nextStall].at < _position) {
        ++_nextStall;
    }
    emit positionChanged(_position.count());
    if (_status == Status::Ended && _position < _duration) {
        SetStatus(Status::Paused);
    }
}

void SimulatedMediaEngine::Fail(MediaEngineError error) {
    StopTimers();
    _wantsToPlay = false;
    // The status is already Failed when errorOccurred goes out, so its listeners can rely on it.
    SetStatus(Status::Failed);
    emit errorOccurred(error);
}

}  // namespace rewinda::platform::media
