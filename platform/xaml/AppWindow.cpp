#include "platform/xaml/AppWindow.h"

#include "platform/system/DeviceInformation.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/XamlModule.h"

namespace rewinda::platform::xaml {

namespace {

QPointer<AppWindow> g_current;

}  // namespace

AppWindow::AppWindow(QWindow* parent)
    : QQuickWindow(parent), _console(system::DeviceInformation::FamilyIdentifier() == u"Windows.Xbox") {
    XamlModule::EnsureRegistered();
    g_current = this;
    FocusManager::SetCurrentWindow(this);
    InputManager::For(this);
    auto resized = [this] {
        emit boundsChanged();
        emit sizeChanged(QSizeF(width(), height()));
    };
    connect(this, &QWindow::widthChanged, this, resized);
    connect(this, &QWindow::heightChanged, this, resized);
    connect(this, &QWindow::visibilityChanged, this, &AppWindow::isFullScreenModeChanged);
}

AppWindow::~AppWindow() {
    if (FocusManager::CurrentWindow() == this) {
        FocusManager::SetCurrentWindow(nullptr);
    }
}

AppWindow* AppWindow::Current() {
    return g_current;
}

WidthBand AppWindow::BandOf(double width) {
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
    if (_rootFrame != frame) {
        _rootFrame = frame;
        emit rootFrameChanged();
    }
}

QRectF AppWindow::VisibleBounds() const {
    return Bounds().adjusted(TvSafeHorizontal(), TvSafeVertical(), -TvSafeHorizontal(), -TvSafeVertical());
}

void AppWindow::SetConsole(bool console) {
    if (_console != console) {
        _console = console;
        emit boundsChanged();
    }
}

void AppWindow::SetDesiredBoundsMode(ApplicationViewBoundsMode mode) {
    if (_boundsMode != mode) {
        _boundsMode = mode;
        emit boundsChanged();
    }
}

bool AppWindow::TryEnterFullScreenMode() {
    showFullScreen();
    return true;
}

void AppWindow::ExitFullScreenMode() {
    if (IsFullScreenMode()) {
        showNormal();
    }
}

}  // namespace rewinda::platform::xaml
