#pragma once

class QWidget;

// Keeps a window of fixed size at its size and place. The desktop is told
// that the window can be neither resized nor maximized, and minimized only if
// its flags ask for a Minimize button (X11 window managers read this from the
// window's Motif hints). A maximize that comes all the same (Qt's own title
// bar on Wayland draws Maximize and Minimize on every window) is undone at
// once, as is a minimize of a window without a Minimize button.
void keepWindowFixed(QWidget* window);
