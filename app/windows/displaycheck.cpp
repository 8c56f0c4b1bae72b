// A Windows session always has its desktop, and Qt's windows platform plugin
// does not abort the way the X11 and Wayland plugins do without a display.
#include "app/displaycheck.h"

bool reachDisplay()
{
    return true;
}

// The same with the command line in view: Qt's -platform and -display
// options mean nothing to the windows plugin.
bool reachDisplay(int, char*[])
{
    return true;
}
