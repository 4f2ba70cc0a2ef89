#pragma once

#include <QObject>

namespace rewinda::uikit {

// The application view whose full-screen mode the switch drives (the application window by default).
class IFullscreenView {
public:
    virtual ~IFullscreenView() = default;
    virtual bool IsFullScreenMode() const = 0;
    // False when the platform refuses.
    virtual bool TryEnterFullScreenMode() = 0;
    virtual void ExitFullScreenMode() = 0;
};

// The static full-screen switch of the current window. IsFullscreen is the last state set through it.
class Fullscreen : public QObject {
    Q_OBJECT

public:
    static bool IsFullscreen();
    static void Enter();
    static void Exit();
    static void Switch();

    // Where FullscreenChanged is raised (sender none).
    static Fullscreen& Events();
    // Replaces the view (tests); null returns to the application window. The caller keeps ownership.
    static void SetView(IFullscreenView* view);
    // Forgets the state, as at process start (tests).
    static void Reset();

signals:
    void FullscreenChanged();

private:
    Fullscreen() = default;
};

}  // namespace rewinda::uikit
