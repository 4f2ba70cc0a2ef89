#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickWindow>

#include "platform/xaml/Frame.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::platform::xaml {

// The application's window: the root of every page (its layout, MainWindow.qml, holds our chrome with the
// back button and the root frame), the window bounds with their size-changed event, the width bands,
// full-screen mode, the preferred minimum size and, on the console family, the full-screen layout whose
// content keeps inside the TV-safe margins until the bounds mode is UseCoreWindow.
class AppWindow : public QQuickWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        rewinda::platform::xaml::Frame* rootFrame READ RootFrame WRITE SetRootFrame NOTIFY rootFrameChanged)
    Q_PROPERTY(QRectF bounds READ Bounds NOTIFY boundsChanged)
    Q_PROPERTY(QRectF visibleBounds READ VisibleBounds NOTIFY boundsChanged)
    Q_PROPERTY(double tvSafeHorizontal READ TvSafeHorizontal NOTIFY layoutModeChanged)
    Q_PROPERTY(double tvSafeVertical READ TvSafeVertical NOTIFY layoutModeChanged)
    Q_PROPERTY(bool isConsole READ IsConsole NOTIFY layoutModeChanged)
    Q_PROPERTY(bool isFullScreenMode READ IsFullScreenMode NOTIFY isFullScreenModeChanged)
    Q_PROPERTY(rewinda::platform::xaml::WidthBand widthBand READ CurrentWidthBand NOTIFY boundsChanged)

public:
    static constexpr double kTvSafeHorizontal = 48;
    static constexpr double kTvSafeVertical = 27;

    explicit AppWindow(QWindow* parent = nullptr);
    ~AppWindow() override;

    // The window that was created last and still exists.
    static AppWindow* Current();
    // The band of a window width; the bands are half-open at 640, 1024 and 1366.
    static WidthBand BandOf(double width);

    platform::xaml::Frame* RootFrame() const { return _rootFrame; }
    void SetRootFrame(platform::xaml::Frame* frame);

    // The area pages are laid out in, in window coordinates: the root frame's (below our chrome, inside the
    // TV-safe margins while they apply), or the whole window before there is a root frame. A page that
    // fills the window has exactly this size.
    QRectF Bounds() const;
    QRectF VisibleBounds() const { return Bounds(); }
    WidthBand CurrentWidthBand() const { return BandOf(Bounds().width()); }

    bool IsConsole() const { return _console; }
    void SetConsole(bool console);  // fixed by the device family; tests may choose
    void SetDesiredBoundsMode(ApplicationViewBoundsMode mode);
    ApplicationViewBoundsMode DesiredBoundsMode() const { return _boundsMode; }
    double TvSafeHorizontal() const { return UsesTvSafeMargins() ? kTvSafeHorizontal : 0; }
    double TvSafeVertical() const { return UsesTvSafeMargins() ? kTvSafeVertical : 0; }

    // Shows the window as the device family wants it: full screen on the console, windowed elsewhere.
    void ShowForDevice();

    bool IsFullScreenMode() const { return visibility() == QWindow::FullScreen; }
    bool TryEnterFullScreenMode();
    void ExitFullScreenMode();
    void SetPreferredMinSize(QSize size) { setMinimumSize(size); }

signals:
    void rootFrameChanged();
    void boundsChanged();
    // The console layout or the bounds mode changed (chrome and TV-safe margins follow).
    void layoutModeChanged();
    // The size of Bounds() changed.
    void sizeChanged(QSizeF size);
    void isFullScreenModeChanged();

private:
    void Remeasure();
    bool UsesTvSafeMargins() const {
        return _console && _boundsMode == ApplicationViewBoundsMode::UseVisible;
    }

    QPointer<platform::xaml::Frame> _rootFrame;
    bool _console;
    ApplicationViewBoundsMode _boundsMode = ApplicationViewBoundsMode::UseVisible;
    QList<QMetaObject::Connection> _frameConnections;
    QSizeF _lastSize;
};

}  // namespace rewinda::platform::xaml
