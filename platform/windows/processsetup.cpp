// Preparing the process on Windows, where nearly nothing needs preparing.
#include "platform/processsetup.h"

#include <QAbstractNativeEventFilter>

// A Windows program started without standard handles gets none, and nothing
// it opens later takes their place, so there is nothing to fill in.
int openNullOnClosedStandardStreams() { return 0; }

// A Windows session always has its desktop, and Qt's windows platform plugin
// does not abort the way the X11 and Wayland plugins do without a display.
// Qt's -platform and -display options mean nothing to it.
struct DisplayCheck::Held {};

DisplayCheck::DisplayCheck(int, char*[])
    : m_reached(true)
{
}

DisplayCheck::~DisplayCheck() = default;

// Windows gives every user a temporary folder of their own (%TEMP%), and Qt
// makes up no runtime folder there, so nothing needs mending.
void repairTemporaryFolder() {}

// Windows has no signals to ask a program to end. A log-off or shutdown
// reaches the program's windows as WM_QUERYENDSESSION / WM_ENDSESSION, which
// Qt answers itself by quitting the event loop; the lock left by a process
// that is ended outright names a dead holder and is taken over by the next
// start. So nothing is watched here and endRequested is never emitted.
EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
}

EndSignals::~EndSignals() = default;

// On Windows only the thread that created a window can destroy it; another
// program can ask it to close (WM_CLOSE), which Qt turns into the window's
// own close event. A top-level window cannot disappear behind Qt's back, so
// there is nothing to watch for.
LostWindows::LostWindows(QObject* parent)
    : QObject(parent)
{
}

LostWindows::~LostWindows() = default;
