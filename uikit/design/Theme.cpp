/*
 * Turns the followed window's size and console flag into one scale factor, and the configured
 * default theme into three palette colours, for a single process-wide object. Window signals reach
 * ReadWindow, which passes the values to SetWindowSize; that stores the scale and emits
 * metricsChanged, so the size getters are read again through Px. Colours take a separate path
 * through RefreshPalette and paletteChanged.
 */
#include "uikit/design/Theme.h"

#include <QFontDatabase>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

#include "data/cms/config/ThemeSettings.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/Frame.h"

namespace rewinda::uikit {

namespace {

// The built-in theme used until the configuration names one.
constexpr QStringView kDefaultBackground1 = u"#2b3137";
constexpr QStringView kDefaultBackground2 = u"#1e2226";
constexpr QStringView kDefaultCta = u"#42688B";

QColor ColourOr(const QString& text, QStringView fallback) {
    QColor colour = QColor::fromString(text);
    return colour.isValid() ? colour : QColor::fromString(fallback);
}

QString ChooseFontFamily() {
    const QString preferred = QStringLiteral("Inter");
    if (QFontDatabase::families().contains(preferred)) {
        return preferred;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

// The tighter dimension decides: 2560x1080 gives min(1.33, 1.0) = 1.0. The floor applies before
// the console factor, so 1280x720 gives 0.8 on a desktop and 0.96 on a console. An empty size
// counts as a fit of 1.0.
double Theme::ScaleFor(QSizeF windowSize, bool console) {
    double fit = 1.0;
    if (windowSize.width() > 0 && windowSize.height() > 0) {
        fit = std::min(windowSize.width() / kDesignWidth, windowSize.height() / kDesignHeight);
    }
    return std::max(fit, kMinimumScale) * (console ? kConsoleFactor : 1.0);
}

Theme::Theme() : _fontFamily(ChooseFontFamily()) {
    RefreshPalette();
    FollowWindow(platform::xaml::AppWindow::Current());
}

Theme& Theme::Instance() {
    static Theme* const instance = [] {
        auto* theme = new Theme();
        QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
        return theme;
    }();
    // The window may not exist yet at first use, or may have been destroyed since, which empties
    // the QPointer; later calls then look again.
    if (!instance->_window) {
        instance->FollowWindow(platform::xaml::AppWindow::Current());
    }
    return *instance;
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    (void)scriptEngine;
    Theme& theme = Instance();
    // An engine may only be handed a singleton that lives in its own thread.
    Q_ASSERT(theme.thread() == engine->thread());
    (void)engine;
    return &theme;
}

void Theme::FollowWindow(platform::xaml::AppWindow* window) {
    // Dropping the old connections first keeps a repeated call for the same window from doubling
    // them.
    if (_window) {
        disconnect(_window, nullptr, this, nullptr);
    }
    _window = window;
    if (_window) {
        connect(_window, &QWindow::widthChanged, this, &Theme::ReadWindow);
        connect(_window, &QWindow::heightChanged, this, &Theme::ReadWindow);
        connect(_window, &platform::xaml::AppWindow::layoutModeChanged, this, &Theme::ReadWindow);
        ReadWindow();
    }
}

void Theme::ReadWindow() {
    if (_window) {
        SetWindowSize(QSizeF(_window->width(), _window->height()), _window->IsConsole());
    }
}

void Theme::SetWindowSize(QSizeF size, bool console) {
    const double scale = ScaleFor(size, console);
    // Both values are compared because isConsole can change while the scale stays equal. Resizing
    // below the floor leaves the scale at 0.8 and emits nothing.
    if (scale == _scale && console == _console) {
        return;
    }
    _scale = scale;
    _console = console;
    emit metricsChanged();
}

int Theme::tileColumns(double width) const {
    if (width >= 1366) {
        return 5;
    }
    if (width >= 1024) {
        return 4;
    }
    return width >= 640 ? 3 : 2;
}

void Theme::RefreshPalette() {
    const auto theme = data::ThemeSettings::DefaultTheme();
    _surface = ColourOr(theme ? theme->Background1 : QString(), kDefaultBackground1);
    _background = ColourOr(theme ? theme->Background2 : QString(), kDefaultBackground2);
    _accent = ColourOr(theme ? theme->Cta : QString(), kDefaultCta);
    emit paletteChanged();
}

int Theme::Px(double designPixels) const {
    // Rounds to whole pixels, so 16 at scale 0.8 is 12.8 and becomes 13.
    return static_cast<int>(std::lround(designPixels * _scale));
}

}  // namespace rewinda::uikit
