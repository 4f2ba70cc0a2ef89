#pragma once

#include <QHash>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

#include "platform/media/IMediaEngine.h"
#include "platform/system/Scheduler.h"

namespace rewinda::platform::media {

// How one simulated source behaves: its length, renditions and what goes wrong while it plays.
struct SimulatedMedia {
    Milliseconds duration{0};
    Milliseconds openDelay{100};
    std::optional<MediaEngineError> openError;
    QList<Rendition> renditions;
    struct Stall {
        Milliseconds at;
        Milliseconds length;
    };
    std::vector<Stall> stalls;
    struct Failure {
        Milliseconds at;
        MediaEngineError error;
    };
    std::optional<Failure> failure;
};

// The sources the simulated engines know; shared so that the programme's engine and the adverts' engines
// play from one script. A source it does not know fails to open as unsupported.
class SimulatedMediaCatalogue {
public:
    void Add(const QUrl& source, SimulatedMedia media) { _media.insert(source, std::move(media)); }
    const SimulatedMedia* Find(const QUrl& source) const;

private:
    QHash<QUrl, SimulatedMedia> _media;
};

// A media engine on virtual time: it opens after the source's delay, advances the position while playing
// on the scheduler's clock, stalls, fails and ends as its source's script says. Tests drive it with
// ManualScheduler.
class SimulatedMediaEngine final : public IMediaEngine {
    Q_OBJECT
public:
    static constexpr Milliseconds kTick{250};

    SimulatedMediaEngine(std::shared_ptr<system::Scheduler> scheduler,
                         std::shared_ptr<const SimulatedMediaCatalogue> catalogue);
    ~SimulatedMediaEngine() override;

    void SetSource(const QUrl& source) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Seek(Milliseconds position) override;
    Milliseconds Position() const override { return _position; }
    Milliseconds Duration() const override { return _duration; }
    Status CurrentStatus() const override { return _status; }
    void SetVideoSink(QVideoSink*) override {}
    QList<Rendition> Renditions() const override;
    void SelectRendition(int index) override { _selectedRendition = index; }

    const QUrl& Source() const { return _source; }
    int SelectedRendition() const { return _selectedRendition; }
    bool WantsToPlay() const { return _wantsToPlay; }

private:
    void SetStatus(Status status);
    void Opened();
    void Tick();
    void StartTicking();
    void StopTimers();
    void Fail(MediaEngineError error);

    std::shared_ptr<system::Scheduler> _scheduler;
    std::shared_ptr<const SimulatedMediaCatalogue> _catalogue;
    QUrl _source;
    const SimulatedMedia* _media = nullptr;
    Status _status = Status::NoMedia;
    Milliseconds _position{0};
    Milliseconds _duration{0};
    Milliseconds _stallLeft{0};
    std::size_t _nextStall = 0;
    bool _wantsToPlay = false;
    bool _frameShown = false;
    int _selectedRendition = -1;
    system::Scheduler::TimerId _timer = system::Scheduler::kNoTimer;
};

}  // namespace rewinda::platform::media
