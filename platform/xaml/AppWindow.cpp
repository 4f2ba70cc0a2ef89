/*
 * Turns changes of the window and of its root frame into one stream of bounds notifications.
 * Window resizes and the frame's geometry signals both lead to Remeasure, which recomputes Bounds
 * and announces what changed. Width bands and visible bounds are derived from Bounds on each read,
 * while the TV-safe margins follow the console flag and the bounds mode.
 */
#include "platform/xaml/AppWindow.h"

#include "platform/system/DeviceInformation.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/XamlModule.h"

namespace rewinda::platform::xaml {

namespace {

// Clears itself when that window is destroyed, so Current returns null rather than a dangling
// pointer.
QPointer<AppWindow> g_current;

}  // namespace

AppWindow::AppWindow(QWindow* parent)
    : QQuickWindow(parent), _console(system::DeviceInformation::FamilyIdentifier() == u"Windows.Xbox") {
    XamlModule::EnsureRegistered();
    g_current = this;
    FocusManager::SetCurrentWindow(this);
    InputManager::For(this);
    connect(this, &QWindow::widthChanged, this, &AppWindow::Remeasure);
    connect(this, &QWindow::heightChanged, this, &AppWindow::Remeasure);
    connect(this, &QWindow::visibilityChanged, this, &AppWindow::isFullScreenModeChanged);
}

AppWindow::~AppWindow() {
    // The base destructors still hide the window and tear down its items; their signals must not reach
    // the part of this object that is already gone.
    disconnect(this, &QWindow::widthChanged, this, &AppWindow::Remeasure);
    disconnect(this, &QWindow::heightChanged, this, &AppWindow::Remeasure);
    disconnect(this, &QWindow::visibilityChanged, this, &AppWindow::isFullScreenModeChanged);
    for (const auto& connection : std::as_const(_frameConnections)) {
        disconnect(connection);
    }
    if (FocusManager::CurrentWindow() == this) {
        FocusManager::SetCurrentWindow(nullptr);
    }
}

AppWindow* AppWindow::Current() {
    return g_current;
}

WidthBand AppWindow::BandOf(double width) {
    // Each limit belongs to the band above it: 639.5 is Below640 and 640 is From640To1024.
    if (width < 640) {
        return WidthBand::Below640;
    }
    if (width < 1024) {
        return WidthBand::From640To1024;
    }
    if (width < 1366) {
        return WidthBand::From1024To1366;
    }
    return WidthBand::From1366;
}

void AppWindow::SetRootFrame(platform::xaml::Frame* frame) {
    if (_rootFrame == frame) {
        return;
    }
    // The old frame must stop triggering Remeasure once it no longer defines the bounds.
    for (const auto& connection : std::as_const(_frameConnections)) {
        disconnect(connection);
    }
    _frameConnections.clear();
    _rootFrame = frame;
    if (frame != nullptr) {
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged}) {
            _frameConnections.append(connect(frame, signal, this, &AppWindow::Remeasure));
        }
    }
    // `_rootFrame` is already replaced here, so listeners to either signal read the new frame's
    // geometry.
    emit rootFrameChanged();
    Remeasure();
}

QRectF AppWindow::Bounds() const {
    if (_rootFrame) {
        return _rootFrame->mapRectToScene(QRectF(0, 0, _rootFrame->width(), _rootFrame->height()));
    }
    return QRectF(0, 0, width(), height());
}

void AppWindow::Remeasure() {
    // Sent on each call, since a frame can move without resizing: chrome that pushes it down
    // changes the bounds but not the size, and sizeChanged stays quiet.
    emit boundsChanged();
    const QSizeF size = Bounds().size();
    if (size != _lastSize) {
        // Stored before the signal, so a listener that causes another Remeasure is compared with
        // the new size.
        _lastSize = size;
        emit sizeChanged(size);
    }
}

void AppWindow::SetConsole(bool console) {
    if (_console != console) {
        _console = console;
        emit layoutModeChanged();
    }
}

void AppWindow::SetDesiredBoundsMode(ApplicationViewBoundsMode mode) {
    if (_boundsMode != mode) {
        _boundsMode = mode;
        // On the console, leaving UseVisible takes the margins from 48 and 27 to 0; on other
        // families they are 0 in both modes.
        emit layoutModeChanged();
    }
}

void AppWindow::ShowForDevice() {
    if (_console) {
        showFullScreen();
    } else {
        show();
    }
}

bool AppWindow::TryEnterFullScreenMode() {
    showFullScreen();
    return true;
}

void AppWindow::ExitFullScreenMode() {
    // showNormal would also restore a maximised window, so it is called only when leaving full
    // screen.
    if (IsFullScreenMode()) {
        showNormal();
    }
}

}  // namespace rewinda::platform::xaml
