/*
 * Watches raw X11 events for a destroy notice naming one of this program's top-level windows that
 * still has a native handle, and then emits windowDestroyedOutside through the event queue. The
 * filter is installed on construction and removed on destruction.
 */
#include "lostwindows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

bool isOurLiveTopLevel(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        // winId() would create a native window for one that has none.
        if (window->handle() && window->winId() == id)
            return true;
    }
    return false;
}

} // namespace

LostWindows::LostWindows(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindows::~LostWindows()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool LostWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit of response_type marks an event sent by another client; masking it off counts
    // such a notice as well.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Queued: the filter runs inside Qt's event processing.
    if (isOurLiveTopLevel(destroyed->window))
        QMetaObject::invokeMethod(this, &LostWindows::windowDestroyedOutside, Qt::QueuedConnection);
    // Always false, so Qt still handles every event itself.
    return false;
}
