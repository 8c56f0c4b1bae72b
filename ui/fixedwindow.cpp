#include "fixedwindow.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
// The Motif window manager hints: which functions and title bar buttons an
// X11 window manager offers for the window.
enum : uint32_t {
    kMotifHasFunctions = 1,
    kMotifHasDecorations = 2,
    kMotifFunctionMove = 4,
    kMotifFunctionMinimize = 8,
    kMotifFunctionClose = 32,
    kMotifDecorBorder = 2,
    kMotifDecorTitle = 8,
    kMotifDecorMenu = 16,
    kMotifDecorMinimize = 32,
};

// Qt announces Resize in the hints of every window that has any button, and
// a window manager that took the window as resizable when it first framed it
// (openbox) keeps a Maximize button in its frame. The hints are written again
// from the window's flags without Resize, before the window is mapped.
void announceFixedSize(QWidget* window)
{
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const QWindow* handle = window->windowHandle();
    if (!connection || !handle || !handle->handle())
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    uint32_t functions = kMotifFunctionMove;
    uint32_t decorations = kMotifDecorBorder | kMotifDecorTitle;
    if (flags.testFlag(Qt::WindowSystemMenuHint))
        decorations |= kMotifDecorMenu;
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
        functions |= kMotifFunctionMinimize;
        decorations |= kMotifDecorMinimize;
    }
    if (flags.testFlag(Qt::WindowCloseButtonHint))
        functions |= kMotifFunctionClose;
    const uint32_t hints[5] = {kMotifHasFunctions | kMotifHasDecorations, functions, decorations, 0, 0};

    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!reply)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()), reply->atom,
                        reply->atom, 32, 5, hints);
    std::free(reply);
}
#else
void announceFixedSize(QWidget*) {}
#endif

class FixedWindow : public QObject {
public:
    explicit FixedWindow(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        // A widget is told it is shown after its native window exists and
        // before that window is mapped.
        if (event->type() == QEvent::Show)
            announceFixedSize(window);
        else if (event->type() == QEvent::WindowStateChange)
            refuseState(window);
        return false;
    }

private:
    void refuseState(QWidget* window)
    {
        Qt::WindowStates refused = Qt::WindowMaximized;
        if (!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
            refused |= Qt::WindowMinimized;
        if (!(window->windowState() & refused))
            return;
        // A compositor that keeps every window maximized whatever it is asked
        // (a kiosk) would answer each refusal with another maximize: after a
        // few in quick succession the window leaves it be. One click on
        // Maximize brings two at most (Qt's own, then the compositor's).
        constexpr int kMostInARow = 4;
        if (!m_lastRefusal.isValid() || m_lastRefusal.elapsed() > 1000)
            m_refusalsInARow = 0;
        if (++m_refusalsInARow > kMostInARow)
            return;
        m_lastRefusal.start();
        // Queued: the state is being changed right now. A window brought back
        // from a minimize takes the keyboard again, which the window manager
        // gave away when it hid the window.
        QMetaObject::invokeMethod(
            this,
            [window, refused] {
                const bool wasMinimized = window->isMinimized();
                window->setWindowState(window->windowState() & ~refused);
                if (wasMinimized)
                    window->activateWindow();
            },
            Qt::QueuedConnection);
    }

    QElapsedTimer m_lastRefusal;
    int m_refusalsInARow = 0;
};

} // namespace

void keepWindowFixed(QWidget* window) { new FixedWindow(window); }
