#include "displaycheck.h"

#include <QByteArray>
#include <QList>

#include <cstdio>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <wayland-client.h>
#include <xcb/xcb.h>
#endif

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// Connects as the xcb platform would, with the same library, and hangs up.
bool x11Answers()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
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

// Says which of the display variables (and the platform asked for) led nowhere.
void explain(bool x11, bool wayland, const QByteArray& platform)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("ZOVuruZivizudeza needs a display to show its windows, and none is set "
                   "(DISPLAY and WAYLAND_DISPLAY are empty).\n",
                   stderr);
    } else {
        QList<QByteArray> given;
        if (x11 && !qEnvironmentVariableIsEmpty("DISPLAY"))
            given << "DISPLAY=" + qgetenv("DISPLAY");
        if (wayland && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            given << "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
        if (!platform.isEmpty())
            given << "QT_QPA_PLATFORM=" + platform;
        std::fprintf(stderr,
                     "ZOVuruZivizudeza cannot reach the display it was given (%s): "
                     "no display server answers there.\n",
                     given.join(", ").constData());
    }
    std::fputs("Start it from a desktop session, or under a virtual display: xvfb-run -a ZOVuruZivizudeza\n", stderr);
}

#endif

} // namespace

bool reachDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        // A list such as "wayland;xcb", each name possibly with ":options".
        bool x11 = false, wayland = false;
        for (const QByteArray& entry : platform.split(';')) {
            const QByteArray name = entry.split(':').constFirst();
            if (name == "xcb")
                x11 = true;
            else if (name.startsWith("wayland"))
                wayland = true;
            else if (!name.isEmpty())
                return true; // offscreen, vnc and the like need no display server
        }
        if ((x11 && x11Answers()) || (wayland && waylandAnswers()))
            return true;
        explain(x11, wayland, platform);
        return false;
    }
    const bool x11 = x11Answers();
    const bool wayland = waylandAnswers();
    if (!x11 && !wayland) {
        explain(true, true, {});
        return false;
    }
    // With only one answering, Qt must not try the other first: it would
    // abort there. Children such as the browser inherit the choice, which
    // spares them the dead display too.
    if (x11 != wayland)
        qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "wayland");
#endif
    return true;
}
