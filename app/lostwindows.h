#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Notices when another program destroys one of this program's top-level
// windows behind Qt's back (an X11 client may destroy any window, as
// `xdotool windowclose` does). Qt keeps such a widget "visible" with nothing on
// screen, so without this the process would live on unseen, holding its
// single-instance lock. Windows that Qt destroys itself have lost their
// native handle before the server's notice arrives, so they do not count.
class LostWindows : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit LostWindows(QObject* parent = nullptr);
    ~LostWindows() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void windowDestroyedOutside();
};
