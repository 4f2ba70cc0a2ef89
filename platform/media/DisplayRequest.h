#pragma once

#include <QObject>

#include <optional>

namespace rewinda::platform::media {

// Keeps the display awake while requests are active: the desktop's screen-saver inhibition over the
// session bus (org.freedesktop.ScreenSaver). Without a session bus or that service it does nothing, and
// says so once in the log. Requests count: the display may sleep again after as many releases.
class DisplayRequest final : public QObject {
    Q_OBJECT
public:
    explicit DisplayRequest(QObject* parent = nullptr);
    ~DisplayRequest() override;

    void RequestActive();
    // Fails with std::logic_error when no request is active, as the platform's does.
    void RequestRelease();
    int ActiveRequests() const { return _active; }
    // True while the desktop holds an inhibition for this request.
    bool IsInhibiting() const { return _cookie.has_value(); }

private:
    void Inhibit();
    void UnInhibit();

    int _active = 0;
    bool _inhibitPending = false;
    std::optional<quint32> _cookie;
};

}  // namespace rewinda::platform::media
