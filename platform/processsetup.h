#pragma once

#include <QObject>
#include <QUrl>

#include <cstdio>
#include <memory>

class QAbstractNativeEventFilter;
class QSocketNotifier;

// How the process is prepared at start and told to end from outside. Each
// platform's folder defines all of this; where a platform needs nothing,
// its definition does nothing.

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no file the program opens later (its display connection,
// say) takes their place and receives what is written to stderr. Returns a
// bit for each descriptor that was closed (1 << fd). The very first thing
// main() does.
int openNullOnClosedStandardStreams();

// Called with the command line's answer (help, version, or what is wrong with
// the arguments), which comes before any window, so that it reaches the user.
// A Windows program of the windowed kind has no console of its own: it joins
// the console of the program that started it (cmd.exe, PowerShell) and writes
// there, except where its starter sent a stream to a file, a pipe or NUL,
// which stays as it is. Started from neither (a shortcut, Explorer), it shows
// `text` in a message box titled `title`, with an error's icon when `isError`
// (the text is for stderr, not stdout), and returns false: then nothing is to
// be written. On Linux the standard streams are always there: true.
bool reachStandardStreams(const QString& title, const QString& text, bool isError);

// Writes `text` to `stream` (stdout or stderr) as its reader reads it: in the
// locale's encoding, except on a Windows console, which reads bytes in
// another code page than the program's (OEM, not ANSI) and so is given the
// text itself. False where it could not be written.
bool writeStandardStream(std::FILE* stream, const QString& text);

// Finds a display the program can really reach before Qt tries one, because
// Qt aborts with a core dump when its platform cannot connect. Picks the X11
// or Wayland platform when only one of them answers. When none does, prints
// a plain message to stderr and reached() is false; the caller then ends
// with 1. Qt's own -platform and -display options count as it counts them,
// ahead of QT_QPA_PLATFORM and DISPLAY. Offscreen, minimal and vnc are left
// to Qt; any other platform (eglfs, linuxfb, a name Qt does not have) is
// refused the same way, since Qt would abort or crash there.
//
// An X server started without -noreset resets whenever its last client
// leaves, and a connection that arrives just then is dropped. So the check
// tries again when its own connection is dropped, and keeps it open for as
// long as this object lives: made before the QApplication and destroyed once
// that exists, it keeps the server from resetting under Qt's connection.
// Meanwhile a fatal error from Qt (a display gone between the check and Qt)
// gives the same plain message and status 1 rather than an abort.
class DisplayCheck {
public:
    DisplayCheck(int argc, char* argv[]);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool reached() const { return m_reached; }

private:
    struct Held; // what each platform keeps open until Qt has connected
    std::unique_ptr<Held> m_held;
    bool m_reached = false;
};

// Qt derives a missing runtime folder from the temporary folder, and when
// TMPDIR names a folder that does not exist it ends up with "/runtime-<user>"
// at the filesystem root, which it creates where it may (as root). Called
// before the QApplication, this points TMPDIR at a temporary folder that
// exists: /tmp, or one of the program's own in the user's cache folder.
void repairTemporaryFolder();

// Turns the signals that ask a desktop program to end (SIGTERM from a log-out
// or `kill`, SIGHUP from a closed terminal, SIGINT from Ctrl+C) into a Qt
// signal on the UI thread, so the program ends the way its own Exit ends it:
// windows closed, lock released, status 0. The handler only writes a byte to
// a socket; everything else happens in the event loop. Once this object is
// gone, the three signals are ignored: the program is ending anyway. Should
// the program still be running five seconds after the first of them (its UI
// thread stuck), it is ended by that signal after all.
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

// Notices when another program destroys one of this program's top-level
// windows behind Qt's back (an X11 client may destroy any window, as
// `xdotool windowclose` does). Qt keeps such a widget "visible" with nothing on
// screen, so without this the process would live on unseen, holding its
// single-instance lock. Windows that Qt destroys itself have lost their
// native handle before the server's notice arrives, so they do not count.
// Made once the QApplication exists.
class LostWindows : public QObject {
    Q_OBJECT

public:
    explicit LostWindows(QObject* parent = nullptr);
    ~LostWindows() override;

Q_SIGNALS:
    void windowDestroyedOutside();

private:
    std::unique_ptr<QAbstractNativeEventFilter> m_filter;
};

// Qt 6.4 on Linux starts the xdg-open it finds on PATH through a command line
// that it splits at spaces, so that an xdg-open in a folder whose name holds
// a space ("~/my bin") runs another program ("~/my") with the rest as its
// arguments. While this object lives, the http and https addresses the
// program opens through QDesktopServices go to the xdg-open found on PATH at
// start, the address as its one argument. In a Flatpak or Snap sandbox, or
// with no xdg-open on PATH, Qt's own way stays (the desktop portal, other
// browsers); so it does on Windows. Made once the QApplication exists.
class BrowserLauncher : public QObject {
    Q_OBJECT

public:
    explicit BrowserLauncher(QObject* parent = nullptr);
    ~BrowserLauncher() override;

private Q_SLOTS:
    void open(const QUrl& url);

private:
    QString m_xdgOpen;
};
