// On Windows only the thread that created a window can destroy it; another
// program can ask it to close (WM_CLOSE), which Qt turns into the window's
// own close event. A top-level window cannot disappear behind Qt's back, so
// there is nothing to watch for.
#include "app/lostwindows.h"

LostWindows::LostWindows(QObject* parent)
    : QObject(parent)
{
}

LostWindows::~LostWindows() = default;

bool LostWindows::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}
