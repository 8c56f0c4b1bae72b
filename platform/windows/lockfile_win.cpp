// The lock file's system side on Windows.
#include "platform/native.h"

#include <QLockFile>

// QLockFile on Windows names the machine by %COMPUTERNAME%, not by its host
// name, and so must the check whether a lock is this machine's.
QString native::lockMachineName() { return qEnvironmentVariable("COMPUTERNAME"); }

// Windows keeps a live holder's lock file from being deleted while it is
// open, so QLockFile's own removal can never steal a live lock.
bool native::removeStaleLock(const QString& path) { return QLockFile(path).removeStaleLockFile(); }
