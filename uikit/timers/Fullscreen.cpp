/*
 * Switches the window's full-screen mode and signals the changes made here. Enter, Exit and Switch
 * decide by the view's real state, while IsFullscreen returns a separate flag, which goes stale if
 * the window changes mode by other means.
 */
#include "uikit/timers/Fullscreen.h"

#include "platform/xaml/AppWindow.h"
#include "platform/xaml/Frame.h"

namespace rewinda::uikit {

namespace {

class WindowView final : public IFullscreenView {
public:
    bool IsFullScreenMode() const override {
        // The window is fetched anew on each call; while there is none, the mode reads as off and
        // requests have no effect.
        auto* window = platform::xaml::AppWindow::Current();
        return window != nullptr && window->IsFullScreenMode();
    }
    bool TryEnterFullScreenMode() override {
        auto* window = platform::xaml::AppWindow::Current();
        return window != nullptr && window->TryEnterFullScreenMode();
    }
    void ExitFullScreenMode() override {
        if (auto* window = platform::xaml::AppWindow::Current()) {
            window->ExitFullScreenMode();
        }
    }
};

bool g_isFullscreen = false;
IFullscreenView* g_view = nullptr;

IFullscreenView& View() {
    static WindowView window;
    return g_view != nullptr ? *g_view : window;
}

}  // namespace

Fullscreen& Fullscreen::Events() {
    static Fullscreen events;
    return events;
}

bool Fullscreen::IsFullscreen() {
    return g_isFullscreen;
}

void Fullscreen::Enter() {
    IFullscreenView& view = View();
    // The flag and the signal follow only when the platform accepts; a refusal, or a view already
    // in full screen, leaves both untouched.
    if (!view.IsFullScreenMode() && view.TryEnterFullScreenMode()) {
        g_isFullscreen = true;
        emit Events().FullscreenChanged();
    }
}

void Fullscreen::Exit() {
    IFullscreenView& view = View();
    if (view.IsFullScreenMode()) {
        view.ExitFullScreenMode();
        g_isFullscreen = false;
        emit Events().FullscreenChanged();
    }
}

void Fullscreen::Switch() {
    if (View().IsFullScreenMode()) {
        Exit();
    } else {
        Enter();
    }
}

void Fullscreen::SetView(IFullscreenView* view) {
    g_view = view;
}

void Fullscreen::Reset() {
    // No signal is sent here, and the view itself stays in its current mode.
    g_isFullscreen = false;
    g_view = nullptr;
}

}  // namespace rewinda::uikit
