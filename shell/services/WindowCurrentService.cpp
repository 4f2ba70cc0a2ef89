/*
 * Closes the focused window, or the first top-level window when none has focus; with no windows at
 * all it does nothing.
 */
#include "shell/services/WindowCurrentService.h"

#include <QGuiApplication>
#include <QWindow>

namespace rewinda::shell {

void WindowCurrentService::Close() {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr && !QGuiApplication::topLevelWindows().isEmpty()) {
        window = QGuiApplication::topLevelWindows().constFirst();
    }
    if (window != nullptr) {
        window->close();
    }
}

}  // namespace rewinda::shell
