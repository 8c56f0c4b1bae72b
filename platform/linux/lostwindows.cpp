#include "platform/processsetup.h"

#include <QAbstractNativeEventFilter>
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

// Watches the X11 server's notices for the destruction of one of our windows.
class DestroyNotices : public QAbstractNativeEventFilter {
public:
    explicit DestroyNotices(LostWindows& owner)
        : m_owner(owner)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // Queued: the filter runs inside Qt's event processing.
        if (isOurLiveTopLevel(destroyed->window))
            QMetaObject::invokeMethod(&m_owner, &LostWindows::windowDestroyedOutside, Qt::QueuedConnection);
        return false;
    }

private:
    LostWindows& m_owner;
};

} // namespace

LostWindows::LostWindows(QObject* parent)
    : QObject(parent)
    , m_filter(std::make_unique<DestroyNotices>(*this))
{
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

LostWindows::~LostWindows()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(m_filter.get());
}
