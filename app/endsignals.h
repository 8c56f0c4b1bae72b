#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a desktop program to end (SIGTERM from a log-out
// or `kill`, SIGHUP from a closed terminal, SIGINT from Ctrl+C) into a Qt
// signal on the UI thread, so the program ends the way its own Exit ends it:
// windows closed, lock released, status 0. The handler only writes a byte to
// a socket; everything else happens in the event loop. Once this object is
// gone, the three signals are ignored: the program is ending anyway.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

Q_SIGNALS:
    void endRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
