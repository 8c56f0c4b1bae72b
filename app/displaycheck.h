#pragma once

// Finds a display the program can really reach before Qt tries one, because
// Qt aborts with a core dump when its platform cannot connect. Picks the X11
// or Wayland platform when only one of them answers. When none does, prints
// a plain message to stderr and returns false; the caller then ends with 1.
// Qt's own -platform and -display options count as it counts them, ahead of
// QT_QPA_PLATFORM and DISPLAY. Offscreen, minimal and vnc are left to Qt;
// any other platform (eglfs, linuxfb, a name Qt does not have) is refused
// the same way, since Qt would abort or crash there.
bool reachDisplay(int argc, char* argv[]);
bool reachDisplay(); // the environment alone
