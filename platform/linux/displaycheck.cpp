#include "platform/processsetup.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

// What the command line and the environment ask of Qt's platform: the
// platform (-platform beats QT_QPA_PLATFORM, as in Qt) and the X11 display
// (-display beats DISPLAY). `origin` says where each came from, for messages.
struct DisplayRequest {
    QByteArray platform;
    QByteArray platformOrigin; // "QT_QPA_PLATFORM=..." or "-platform ..."
    QByteArray x11Display;     // empty: $DISPLAY
    bool x11DisplayGiven = false;
};

DisplayRequest readRequest(int argc, char* argv[])
{
    DisplayRequest request;
    request.platform = qgetenv("QT_QPA_PLATFORM");
    if (!request.platform.isEmpty())
        request.platformOrigin = "QT_QPA_PLATFORM=" + request.platform;
    // Qt reads its options with one dash or two, each followed by its value.
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray name(argv[i]);
        if (name.startsWith("--"))
            name.remove(0, 1);
        if (name == "-platform") {
            request.platform = argv[++i];
            request.platformOrigin = "-platform " + request.platform;
        } else if (name == "-display") {
            request.x11Display = argv[++i];
            request.x11DisplayGiven = true;
        }
    }
    return request;
}

// Connects as the xcb platform would, with the same library; null when no
// X server answers. A server that is resetting, its last client just gone,
// may drop the connection; it answers again a moment later.
xcb_connection_t* connectX11(const DisplayRequest& request)
{
    if (!request.x11DisplayGiven && qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        xcb_connection_t* connection = xcb_connect(request.x11DisplayGiven ? request.x11Display.constData() : nullptr, nullptr);
        if (xcb_connection_has_error(connection) == 0)
            return connection;
        xcb_disconnect(connection);
        if (attempt == kAttempts)
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool waylandAnswers()
{
    // A socket handed down by the compositor can be taken only once: it is Qt's.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

void suggestVirtualDisplay()
{
    std::fputs("Start it from a desktop session, or under a virtual display: xvfb-run -a ZOVuruZivizudeza\n", stderr);
}

// Says which of the display variables and options (and the platform asked
// for) led nowhere.
void explain(bool x11, bool wayland, const DisplayRequest& request)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !request.x11DisplayGiven) {
        std::fputs("ZOVuruZivizudeza needs a display to show its windows, and none is set "
                   "(DISPLAY and WAYLAND_DISPLAY are empty).\n",
                   stderr);
    } else {
        QList<QByteArray> given;
        if (x11 && request.x11DisplayGiven)
            given << "-display " + request.x11Display;
        else if (x11 && !qEnvironmentVariableIsEmpty("DISPLAY"))
            given << "DISPLAY=" + qgetenv("DISPLAY");
        if (wayland && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            given << "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
        if (!request.platformOrigin.isEmpty())
            given << request.platformOrigin;
        std::fprintf(stderr,
                     "ZOVuruZivizudeza cannot reach the display it was given (%s): "
                     "no display server answers there.\n",
                     given.join(", ").constData());
    }
    suggestVirtualDisplay();
}

// What explain() needs when Qt fails where the check succeeded.
struct Explanation {
    DisplayRequest request;
    bool x11 = false;
    bool wayland = false;
};
Explanation g_explanation;
QtMessageHandler g_previousHandler = nullptr;

void explainQtFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_previousHandler(type, context, message);
        return;
    }
    explain(g_explanation.x11, g_explanation.wayland, g_explanation.request);
    std::fflush(nullptr);
    std::_Exit(1);
}

// Decides as described in processsetup.h; the X11 connection it made, if
// any, is handed to `held`.
bool checkDisplay(const DisplayRequest& request, xcb_connection_t*& held)
{
    if (!request.platform.isEmpty()) {
        // A list such as "wayland;xcb", each name possibly with ":options".
        bool x11 = false, wayland = false;
        for (const QByteArray& entry : request.platform.split(';')) {
            const QByteArray name = entry.split(':').constFirst();
            if (name == "xcb")
                x11 = true;
            else if (name == "wayland" || name.startsWith("wayland-"))
                wayland = true;
            else if (name == "offscreen" || name == "minimal" || name == "vnc")
                return true; // these need no display server
            else if (!name.isEmpty()) {
                // Qt aborts on a platform it does not have, and the console
                // platforms (eglfs, linuxfb) abort or crash without a screen
                // of their own: this program's windows belong on a desktop.
                std::fprintf(stderr,
                             "ZOVuruZivizudeza cannot show its windows through the platform \"%s\" (%s): "
                             "it runs on X11 (xcb) or Wayland.\n",
                             name.constData(), request.platformOrigin.constData());
                suggestVirtualDisplay();
                return false;
            }
        }
        if (x11)
            held = connectX11(request);
        if (held || (wayland && waylandAnswers()))
            return true;
        explain(x11, wayland, request);
        return false;
    }
    held = connectX11(request);
    const bool x11 = held != nullptr;
    // A display named on the command line is the one wanted.
    if (request.x11DisplayGiven && !x11) {
        explain(true, false, request);
        return false;
    }
    const bool wayland = !request.x11DisplayGiven && waylandAnswers();
    if (!x11 && !wayland) {
        explain(true, true, request);
        return false;
    }
    // With only one answering, Qt must not try the other first: it would
    // abort there. Children such as the browser inherit the choice, which
    // spares them the dead display too.
    if (x11 != wayland)
        qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "wayland");
    return true;
}

} // namespace

struct DisplayCheck::Held {
    xcb_connection_t* x11 = nullptr;
    bool explainsQtFatal = false;
};

DisplayCheck::DisplayCheck(int argc, char* argv[])
    : m_held(std::make_unique<Held>())
{
    g_explanation = {readRequest(argc, argv)};
    m_reached = checkDisplay(g_explanation.request, m_held->x11);
    if (!m_reached)
        return;
    // The platforms Qt may now try, as the check left them to it.
    QByteArray platform = g_explanation.request.platform;
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    g_explanation.x11 = platform.isEmpty() || platform.contains("xcb");
    g_explanation.wayland = platform.isEmpty() || platform.contains("wayland");
    m_held->explainsQtFatal = g_explanation.x11 || g_explanation.wayland;
    if (m_held->explainsQtFatal)
        g_previousHandler = qInstallMessageHandler(explainQtFatal);
}

DisplayCheck::~DisplayCheck()
{
    // g_previousHandler stays: a message already on its way on another of
    // Qt's threads may still pass through explainQtFatal.
    if (m_held->explainsQtFatal)
        qInstallMessageHandler(g_previousHandler);
    if (m_held->x11)
        xcb_disconnect(m_held->x11);
}
