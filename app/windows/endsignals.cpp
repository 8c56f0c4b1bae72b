// Windows has no signals to ask a program to end. A log-off or shutdown
// reaches the program's windows as WM_QUERYENDSESSION / WM_ENDSESSION, which
// Qt answers itself by quitting the event loop; the lock left by a process
// that is ended outright names a dead holder and is taken over by the next
// start. So nothing is watched here and endRequested is never emitted.
#include "app/endsignals.h"

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
}

EndSignals::~EndSignals() = default;
