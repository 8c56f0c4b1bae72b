// Preparing the process on Windows, where nearly nothing needs preparing.
#include "platform/processsetup.h"

#include <QAbstractNativeEventFilter>

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace {

// Whether the program's starter sent a standard stream somewhere of its own
// (a file, a pipe, NUL) rather than leaving it unset or on its console.
bool sentElsewhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
    case FILE_TYPE_PIPE:
        return true;
    case FILE_TYPE_CHAR: {
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) == 0;
    }
    default:
        return false;
    }
}

} // namespace

// A Windows program started without standard handles gets none, and nothing
// it opens later takes their place, so there is nothing to fill in.
int openNullOnClosedStandardStreams() { return 0; }

bool reachStandardStreams(const QString& title, const QString& text, bool isError)
{
    // Access is denied where the process has its console already: one its
    // starter gave it (as Wine does), or one made for it.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED) {
        // The C runtime found no stream at start where the starter left them
        // unset: they are opened on the console.
        if (!sentElsewhere(STD_OUTPUT_HANDLE))
            std::freopen("CONOUT$", "w", stdout);
        if (!sentElsewhere(STD_ERROR_HANDLE))
            std::freopen("CONOUT$", "w", stderr);
        return true;
    }
    if (sentElsewhere(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE))
        return true;
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_SETFOREGROUND | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
    return false;
}

bool writeStandardStream(std::FILE* stream, const QString& text)
{
    std::fflush(stream);
    const int descriptor = _fileno(stream);
    const auto handle = descriptor >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)) : INVALID_HANDLE_VALUE;
    const auto length = static_cast<DWORD>(text.size());
    DWORD written = 0;
    // A console takes the text itself; another character device (NUL)
    // refuses it and gets bytes.
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR
        && WriteConsoleW(handle, text.utf16(), length, &written, nullptr) != 0)
        return written == length;
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
}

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

BrowserLauncher::BrowserLauncher(QObject* parent)
    : QObject(parent)
{
}

BrowserLauncher::~BrowserLauncher() = default;

void BrowserLauncher::open(const QUrl&) {}
