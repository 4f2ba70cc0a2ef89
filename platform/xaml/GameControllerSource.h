#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>

#include "platform/xaml/DispatcherTimer.h"
#include "platform/xaml/GamepadRepeater.h"
#include "platform/xaml/XamlTypes.h"

class QQuickWindow;
union SDL_Event;

namespace rewinda::platform::xaml {

// Real game controllers (SDL2's game-controller API) as routed key events of one window, through
// InputManager::InjectGamepadButton: each button arrives with its gamepad key as the original key and
// its mapped key (A Enter, B Escape, d-pad and left stick arrows, which auto-repeat). Only SDL's
// game-controller subsystem is started, never video or audio. Events are polled on a UI timer that
// never waits; controllers may come and go while it runs. Where SDL cannot start, the source stays
// idle and the keyboard and pointer work as before.
class GameControllerSource : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPollInterval{16};

    explicit GameControllerSource(QQuickWindow* window, system::Scheduler* scheduler = nullptr,
                                  QObject* parent = nullptr);
    ~GameControllerSource() override;

    // Starts SDL's game-controller subsystem and polling; false (and idle) when SDL cannot start.
    bool Start();
    bool IsRunning() const { return _running; }
    int ControllerCount() const { return int(_controllers.size()); }

    // One SDL event, as the poll hands it over (open to tests, which make their own events).
    void HandleEvent(const SDL_Event& event);

private:
    void Poll();
    void Press(VirtualKey key);
    void Release(VirtualKey key);
    void OnAxis(int axis, int value);
    void Deliver(VirtualKey key, bool pressed, bool repeat);
    void ReleaseAll();

    QPointer<QQuickWindow> _window;
    std::unique_ptr<GamepadRepeater> _repeater;
    DispatcherTimer _poll;
    bool _running = false;
    // SDL_GameController* by joystick instance id
    QHash<int, void*> _controllers;
    QSet<VirtualKey> _held;
};

}  // namespace rewinda::platform::xaml
