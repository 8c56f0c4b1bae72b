// A Windows session always has its desktop, and Qt's windows platform plugin
// does not abort the way the X11 and Wayland plugins do without a display.
#include "app/displaycheck.h"

bool reachDisplay()
{
    return true;
}
