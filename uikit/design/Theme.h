#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace rewinda::platform::xaml {
class AppWindow;
}

namespace rewinda::uikit {

// The design system: one palette, type scale, spacing, radii, focus treatment and motion for every page and
// control. Pages never type a colour or a pixel size; they read these members.
//
// Sizes are designed for a 1920x1080 window and scale with the window, so a 4K window doubles them, while a
// small desktop window keeps a readable floor. The console family is viewed from across a room, so its
// sizes carry a further factor.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double scale READ Scale NOTIFY metricsChanged)
    Q_PROPERTY(bool isConsole READ IsConsole NOTIFY metricsChanged)

    // Palette. The page backgrounds and the call-to-action colour come from the remote configuration's
    // default colour theme when one was read.
    Q_PROPERTY(QColor background READ Background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ Surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor surfaceRaised READ SurfaceRaised NOTIFY paletteChanged)
    Q_PROPERTY(QColor accent READ Accent NOTIFY paletteChanged)
    Q_PROPERTY(QColor highlight READ Highlight CONSTANT)
    Q_PROPERTY(QColor textPrimary READ TextPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary READ TextSecondary CONSTANT)
    Q_PROPERTY(QColor textMuted READ TextMuted CONSTANT)
    Q_PROPERTY(QColor textOnAccent READ TextOnAccent CONSTANT)
    // Icons drawn over pictures and call-to-action fills, a touch softer than pure white.
    Q_PROPERTY(QColor iconForeground READ IconForeground CONSTANT)
    Q_PROPERTY(QColor divider READ Divider CONSTANT)
    Q_PROPERTY(QColor scrim READ Scrim CONSTANT)
    Q_PROPERTY(QColor shadow READ Shadow CONSTANT)
    Q_PROPERTY(QColor error READ Error CONSTANT)
    Q_PROPERTY(QColor success READ Success CONSTANT)

    // Type scale (pixel sizes) and the font family: Inter when installed, else the system sans-serif.
    Q_PROPERTY(QString fontFamily READ FontFamily CONSTANT)
    Q_PROPERTY(int fontCaption READ FontCaption NOTIFY metricsChanged)
    Q_PROPERTY(int fontBody READ FontBody NOTIFY metricsChanged)
    Q_PROPERTY(int fontSubtitle READ FontSubtitle NOTIFY metricsChanged)
    Q_PROPERTY(int fontHeading READ FontHeading NOTIFY metricsChanged)
    Q_PROPERTY(int fontTitle READ FontTitle NOTIFY metricsChanged)
    Q_PROPERTY(int fontDisplay READ FontDisplay NOTIFY metricsChanged)

    // Spacing, page margins, control sizes and corner radii (pixels).
    Q_PROPERTY(double spacingXs READ SpacingXs NOTIFY metricsChanged)
    Q_PROPERTY(double spacingS READ SpacingS NOTIFY metricsChanged)
    Q_PROPERTY(double spacingM READ SpacingM NOTIFY metricsChanged)
    Q_PROPERTY(double spacingL READ SpacingL NOTIFY metricsChanged)
    Q_PROPERTY(double spacingXl READ SpacingXl NOTIFY metricsChanged)
    Q_PROPERTY(double pageMargin READ PageMargin NOTIFY metricsChanged)
    Q_PROPERTY(double controlHeight READ ControlHeight NOTIFY metricsChanged)
    Q_PROPERTY(double iconSize READ IconSize NOTIFY metricsChanged)
    Q_PROPERTY(double barHeight READ BarHeight NOTIFY metricsChanged)
    Q_PROPERTY(double radiusS READ RadiusS NOTIFY metricsChanged)
    Q_PROPERTY(double radiusM READ RadiusM NOTIFY metricsChanged)
    Q_PROPERTY(double radiusL READ RadiusL NOTIFY metricsChanged)

    // Focus treatment: a thick ring in the highlight colour, a slight grow and a soft shadow.
    Q_PROPERTY(double focusBorderWidth READ FocusBorderWidth NOTIFY metricsChanged)
    Q_PROPERTY(double focusRingPadding READ FocusRingPadding NOTIFY metricsChanged)
    Q_PROPERTY(double focusScale READ FocusScale CONSTANT)
    Q_PROPERTY(double shadowRadius READ ShadowRadius NOTIFY metricsChanged)

    // Motion (milliseconds); the focus grow uses durationNormal with an out-cubic easing.
    Q_PROPERTY(int durationFast READ DurationFast CONSTANT)
    Q_PROPERTY(int durationNormal READ DurationNormal CONSTANT)
    Q_PROPERTY(int durationSlow READ DurationSlow CONSTANT)

public:
    static constexpr double kDesignWidth = 1920;
    static constexpr double kDesignHeight = 1080;
    static constexpr double kMinimumScale = 0.8;
    static constexpr double kConsoleFactor = 1.2;

    // The scale for a window of this size: its fit into the design size, never below the readable floor.
    static double ScaleFor(QSizeF windowSize, bool console);

    // The QML engine's `Theme` is Instance(): the engine neither owns nor deletes it. (While the class
    // could be built without arguments, the engine would build one of its own instead of calling this.)
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The one design system of the process, shared by every engine and by C++.
    static Theme& Instance();

    // Follows this window's size and console layout (the newest application window by default); each
    // application follows the window it made.
    void FollowWindow(platform::xaml::AppWindow* window);
    // Sets the size directly; used where no application window exists (tests, tools).
    void SetWindowSize(QSizeF size, bool console);
    // Reads the configured default colour theme again (after the remote configuration arrived).
    Q_INVOKABLE void RefreshPalette();
    // How many tiles a row or grid of the desktop and phone layouts shows across `width`.
    Q_INVOKABLE int tileColumns(double width) const;

    double Scale() const { return _scale; }
    bool IsConsole() const { return _console; }

    QColor Background() const { return _background; }
    QColor Surface() const { return _surface; }
    QColor SurfaceRaised() const { return _surface.lighter(125); }
    QColor Accent() const { return _accent; }
    QColor Highlight() const { return QColor(0xff, 0xc8, 0x3d); }
    QColor TextPrimary() const { return QColor(0xff, 0xff, 0xff); }
    QColor TextSecondary() const { return QColor(0xd0, 0xd6, 0xdc); }
    QColor TextMuted() const { return QColor(0x8c, 0x96, 0xa0); }
    QColor TextOnAccent() const { return QColor(0xff, 0xff, 0xff); }
    QColor IconForeground() const { return QColor(0xec, 0xec, 0xec); }
    QColor Divider() const { return QColor(0xff, 0xff, 0xff, 0x29); }
    QColor Scrim() const { return QColor(0x05, 0x07, 0x09, 0xcc); }
    QColor Shadow() const { return QColor(0, 0, 0, 0x66); }
    QColor Error() const { return QColor(0xe5, 0x4b, 0x4b); }
    QColor Success() const { return QColor(0x3d, 0xb8, 0x6b); }

    QString FontFamily() const { return _fontFamily; }
    int FontCaption() const { return Px(16); }
    int FontBody() const { return Px(20); }
    int FontSubtitle() const { return Px(24); }
    int FontHeading() const { return Px(32); }
    int FontTitle() const { return Px(44); }
    int FontDisplay() const { return Px(64); }

    double SpacingXs() const { return Px(4); }
    double SpacingS() const { return Px(8); }
    double SpacingM() const { return Px(16); }
    double SpacingL() const { return Px(24); }
    double SpacingXl() const { return Px(40); }
    double PageMargin() const { return Px(48); }
    double ControlHeight() const { return Px(52); }
    double IconSize() const { return Px(28); }
    double BarHeight() const { return Px(80); }
    double RadiusS() const { return Px(4); }
    double RadiusM() const { return Px(8); }
    double RadiusL() const { return Px(16); }

    double FocusBorderWidth() const { return Px(4); }
    // How far the ring stands off a tile whose picture and texts run to its edges.
    double FocusRingPadding() const { return Px(8); }
    double FocusScale() const { return 1.06; }
    double ShadowRadius() const { return Px(16); }

    int DurationFast() const { return 150; }
    int DurationNormal() const { return 200; }
    int DurationSlow() const { return 300; }

signals:
    void metricsChanged();
    void paletteChanged();

private:
    Theme();

    int Px(double designPixels) const;
    void ReadWindow();

    double _scale = 1.0;
    bool _console = false;
    QColor _background;
    QColor _surface;
    QColor _accent;
    QString _fontFamily;
    QPointer<platform::xaml::AppWindow> _window;
};

}  // namespace rewinda::uikit
