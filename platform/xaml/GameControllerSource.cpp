/*
 * Polls SDL for game controller events on a UI timer and delivers them to a window as virtual key
 * presses. Poll empties the event queue into HandleEvent, which maps buttons and axes to keys.
 * Press and Release pass on only real changes, judged by the set of held keys, to the repeater,
 * whose callback Deliver hands them to the window's InputManager. Nothing arrives until Start has
 * succeeded.
 */
#include "platform/xaml/GameControllerSource.h"

#include <SDL2/SDL.h>

#include <QLoggingCategory>
#include <QQuickWindow>

#include "platform/xaml/GamepadMapping.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::platform::xaml {

namespace {

Q_LOGGING_CATEGORY(lcGamepad, "rewinda.input")

}  // namespace

GameControllerSource::GameControllerSource(QQuickWindow* window, system::Scheduler* scheduler,
                                           QObject* parent)
    : QObject(parent), _window(window), _poll(scheduler) {
    // The same fallback as in DispatcherTimer, so polling and key repeat run on one scheduler.
    system::Scheduler& time = scheduler != nullptr ? *scheduler : UiThread::Scheduler();
    _repeater = std::make_unique<GamepadRepeater>(
        time, [this](VirtualKey key, bool pressed, bool repeat) { Deliver(key, pressed, repeat); });
    _poll.SetInterval(kPollInterval);
    connect(&_poll, &DispatcherTimer::tick, this, &GameControllerSource::Poll);
}

// The timer and the repeater go first, so neither can call back into a half-destroyed object.
// Controllers are closed while SDL's subsystem is still up, and it is shut down only if Start
// brought it up.
GameControllerSource::~GameControllerSource() {
    _poll.Stop();
    _repeater.reset();
    for (void* controller : std::as_const(_controllers)) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    }
    if (_running) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool GameControllerSource::Start() {
    // SDL counts initialisations and the destructor quits once, so a second Start must not
    // initialise again.
    if (_running) {
        return true;
    }
    // No window of SDL's own ever has focus, so events must count without one; and SDL must leave
    // the process's signals to Qt.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qCInfo(lcGamepad) << "Rewinda => no game controllers: SDL could not start:" << SDL_GetError();
        return false;
    }
    _running = true;
    // Controllers attached at start arrive as device-added events on the first poll.
    _poll.Start();
    return true;
}

void GameControllerSource::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

void GameControllerSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device this number is a device index, for a removed one an instance id.
            // The table is therefore keyed by the instance id read from the opened controller.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (_controllers.contains(id)) {
                    SDL_GameControllerClose(controller);  // opening again only added a reference
                } else {
                    _controllers.insert(id, controller);
                    qCInfo(lcGamepad)
                        << "Rewinda => game controller attached:" << SDL_GameControllerName(controller);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // take removes the entry and gives null for a controller that was never opened.
            if (void* controller = _controllers.take(event.cdevice.which)) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
                qCInfo(lcGamepad) << "Rewinda => game controller detached";
            }
            // A button held while the controller went away must not stay down.
            ReleaseAll();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Buttons without a key in the mapping are ignored.
            if (auto key = GamepadMapping::ButtonKey(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    Press(*key);
                } else {
                    Release(*key);
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            OnAxis(event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
    }
}

// An axis stands for up to two keys, one per direction. The value is negated for the negative key,
// so both are tested as a positive push: -20000 reads as 20000 for the negative key and -20000 for
// the positive one. As an int, -32768 can be negated without overflow.
void GameControllerSource::OnAxis(int axis, int value) {
    const GamepadMapping::AxisKeys keys = GamepadMapping::AxisKeysOf(axis);
    const auto update = [this](std::optional<VirtualKey> key, int towards) {
        if (!key) {
            return;
        }
        const bool was = _held.contains(*key);
        // The previous state is passed in, so the thresholds for pressing and letting go can
        // differ.
        const bool now = GamepadMapping::IsHeld(towards, was);
        if (now && !was) {
            Press(*key);
        } else if (was && !now) {
            Release(*key);
        }
    };
    update(keys.negative, -value);
    update(keys.positive, value);
}

void GameControllerSource::Press(VirtualKey key) {
    // The set is shared by all controllers, so a press of a key that is already down is dropped.
    if (_held.contains(key)) {
        return;
    }
    _held.insert(key);
    _repeater->Press(key);
}

void GameControllerSource::Release(VirtualKey key) {
    // remove is false for a key that is not held, so a stray button-up goes no further.
    if (_held.remove(key)) {
        _repeater->Release(key);
    }
}

void GameControllerSource::ReleaseAll() {
    // Repeats are cancelled before the keys are released one by one.
    _repeater->Cancel();
    // Iterates over a copy, because Release removes keys from _held.
    for (VirtualKey key : QSet<VirtualKey>(_held)) {
        Release(key);
    }
}

void GameControllerSource::Deliver(VirtualKey key, bool pressed, bool repeat) {
    // Without an InputManager for the window the key is dropped.
    if (InputManager* input = InputManager::For(_window)) {
        input->InjectGamepadButton(key, pressed, repeat);
    }
}

}  // namespace rewinda::platform::xaml
