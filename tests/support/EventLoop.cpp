/*
 * Runs the Qt event loop in short slices on the calling thread, checking a condition or the
 * elapsed time between them.
 */
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace rewinda::testing {

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() >= bound.count()) {
            // Asked once more at the deadline, so the caller gets the current value. With a bound
            // of 0 no events are processed.
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents does not carry out deleteLater when no outer event loop is running, so a
        // condition waiting for an object's destruction needs this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

void PumpFor(std::chrono::milliseconds duration) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < duration.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

}  // namespace rewinda::testing
