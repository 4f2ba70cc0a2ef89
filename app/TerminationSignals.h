#pragma once

#include <QObject>

class QSocketNotifier;

namespace rewinda::app {

// SIGTERM and SIGINT become a request on the UI thread, so the application can close in order
// (suspension, session save, log flush) instead of dying with its last entries in memory. The signal
// handler only writes one byte to a pipe; a second signal while the first is being handled ends the
// process at once, as the default action would. One instance per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the default actions.
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void OnReadable();

    QSocketNotifier* _notifier = nullptr;
};

}  // namespace rewinda::app
