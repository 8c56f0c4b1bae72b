#pragma once

// Finds a display the program can really reach before Qt tries one, because
// Qt aborts with a core dump when its platform cannot connect. Picks the X11
// or Wayland platform when only one of them answers. When none does, prints
// a plain message to stderr and returns false; the caller then ends with 1.
// An explicit QT_QPA_PLATFORM other than xcb or wayland (offscreen, say) is
// left to Qt.
bool reachDisplay();
