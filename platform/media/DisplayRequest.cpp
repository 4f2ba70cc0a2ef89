/*
 * Counts requests and turns the first one and the last release into asynchronous calls to the
 * desktop's screen-saver service. The service answers an inhibition with a cookie, which has to be
 * handed back to end it, so the stored cookie is what shows that an inhibition is held.
 */
#include "platform/media/DisplayRequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <stdexcept>

#include "platform/media/MediaLog.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

namespace {

// Also passed as the interface name in the calls below.
const QString kService = u"org.freedesktop.ScreenSaver"_s;
const QString kPath = u"/org/freedesktop/ScreenSaver"_s;

bool ScreenSaverAvailable() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        return false;
    }
    return bus.interface()->isServiceRegistered(kService).value();
}

}  // namespace

DisplayRequest::DisplayRequest(QObject* parent) : QObject(parent) {}

DisplayRequest::~DisplayRequest() {
    UnInhibit();
}

void DisplayRequest::RequestActive() {
    if (++_active == 1) {
        Inhibit();
    }
}

void DisplayRequest::RequestRelease() {
    // Checked before the decrement, so a surplus release throws and leaves the count at zero.
    if (_active == 0) {
        throw std::logic_error("display request released without an active request");
    }
    if (--_active == 0) {
        UnInhibit();
    }
}

void DisplayRequest::Inhibit() {
    // Shared by all instances, so the message appears once per process.
    static bool toldUnavailable = false;
    if (!ScreenSaverAvailable()) {
        if (!toldUnavailable) {
            toldUnavailable = true;
            qCInfo(lcPlayer) << "no screen saver on the session bus: the display is not kept awake";
        }
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, u"Inhibit"_s);
    call << QCoreApplication::applicationName() << u"Playing a programme"_s;
    _inhibitPending = true;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // With `this` as context, the handler does not run once the object is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        _inhibitPending = false;
        const QDBusPendingReply<quint32> reply = *finished;
        // A refusal leaves the cookie empty, so the later release has nothing to withdraw; the
        // request itself still counts.
        if (reply.isError()) {
            qCInfo(lcPlayer) << "the screen saver refused to stay off:" << reply.error().name();
            return;
        }
        _cookie = reply.value();
        if (_active == 0) {
            // Released while the request was under way.
            UnInhibit();
        }
    });
}

void DisplayRequest::UnInhibit() {
    // A release that comes before the reply ends here for want of a cookie; the reply handler then
    // sees a count of zero and calls this again.
    if (!_cookie) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, u"UnInhibit"_s);
    call << *_cookie;
    // Cleared without waiting for an answer, so a second call, such as the destructor's, sends
    // nothing.
    _cookie.reset();
    QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace rewinda::platform::media
