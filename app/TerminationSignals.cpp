/*
 * Carries a signal from its handler to the Qt event loop through a socket pair: OnSignal writes
 * the signal number at one end, and a notifier on the other end has OnReadable emit it. The pair
 * outlives the object and is reused by a later instance.
 */
#include "app/TerminationSignals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <csignal>

namespace rewinda::app {

namespace {

Q_LOGGING_CATEGORY(lcSignals, "rewinda.app")

int pipeEnds[2] = {-1, -1};
std::atomic<int> pendingSignals{0};

// Async-signal-safe: an atomic, write(2), signal(2) and raise(2) only.
void OnSignal(int signalNumber) {
    // The count covers both signals and only the constructor clears it, so SIGTERM followed by
    // SIGINT ends the process. The raised signal takes effect once this handler returns.
    if (pendingSignals.fetch_add(1) > 0) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qCWarning(lcSignals) << "termination signals cannot be watched; they end the process at once";
        return;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    pendingSignals = 0;
    _notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
    // Handlers go in last, when the pair, the counter and the notifier are ready.
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void TerminationSignals::OnReadable() {
    unsigned char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) != 1) {
        return;
    }
    qCInfo(lcSignals) << "signal" << int(byte) << "received; closing the application";
    emit terminationRequested(int(byte));
}

}  // namespace rewinda::app
