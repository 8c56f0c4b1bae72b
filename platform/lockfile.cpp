// Taking a lock file that is held for the program's whole life.
//
// QLockFile, with no stale time (the lock's age says nothing about its
// holder), already takes over a lock whose holder on this machine has ended:
// a process that is gone, or one of another name under a reused process id,
// or one from before a reboot. What it lacks is added here, each part on its
// own below:
//   1. a lock that names no holder on this machine (unwritten, garbage, or
//      another host's), which QLockFile would leave for ever;
//   2. something other than a lock file in the place of its removal lock,
//      which makes QLockFile refuse, or wait for ever on a pipe;
//   3. a stale lock QLockFile cannot remove because it cannot write it (left
//      by the program run as another user, under sudo say);
//   4. a lock file of another user's, which holds no copy of this user's;
//   5. a lock file closed to everyone else, whatever the umask.
#include "lockfile.h"

#include "native.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// 1. QLockFile writes a lock straight after creating it, so a lock that still
// names no holder after this long was left by a crash between the two, or
// by another machine sharing the folder.
constexpr auto kUnwrittenLockAge = 1s;

bool namesHolderHere(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return false;
    return host.isEmpty() || host == native::lockMachineName();
}

std::chrono::milliseconds ageOf(const QString& path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!modified.isValid())
        return 0ms;
    return std::chrono::milliseconds(std::abs(modified.msecsTo(QDateTime::currentDateTime())));
}

bool namesNoHolderAndIsOld(const QLockFile& lock)
{
    return !namesHolderHere(lock) && ageOf(lock.fileName()) >= kUnwrittenLockAge;
}

// 2. What stands in the place of a removal lock when it is something no lock
// file ever is (a folder, a symbolic link, a pipe, a device, a file that
// cannot be read) is left over, not held: QLockFile could neither take it
// nor tell that it is stale. It is removed before QLockFile looks.
void clearOddRemovalLock(const QString& path)
{
    const QFileInfo found(path);
    if (found.isDir() && !found.isSymLink())
        QDir(path).removeRecursively();
    else if (found.isSymLink() || (found.exists() && !(found.isFile() && found.isReadable()))
             || native::ownedByAnotherUser(path))
        QFile::remove(path);
}

// 3. QLockFile opens a stale lock for writing to remove it. Where the lock
// cannot be written, the platform removes it where no live process holds it.
bool cannotBeWritten(const QLockFile& lock)
{
    const QFileInfo found(lock.fileName());
    return found.exists() && !found.isWritable();
}

// Removal is serialised through a second lock, as QLockFile does for its own
// stale locks, and the reason to remove is checked again under it.
bool removeUnderRemovalLock(const QLockFile& lock, bool (*stillStale)(const QLockFile&))
{
    QLockFile removal(lock.fileName() + QStringLiteral(".rmlock"));
    return removal.tryLock(0ms) && stillStale(lock) && native::removeStaleLock(lock.fileName());
}

// 4. The lock folders are the user's own, so a lock file that belongs to
// another user was put there by someone else (or by the program run as
// another user): whoever it names, it is no copy of this user's, and it is
// removed rather than obeyed or left to lock the user out.
void clearForeignLock(const QString& path)
{
    if (native::ownedByAnotherUser(path))
        QFile::remove(path);
}

} // namespace

LockAttempt takeLock(QLockFile& lock, std::chrono::milliseconds patience)
{
    lock.setStaleLockTime(0ms);
    const QDeadlineTimer deadline(patience);
    for (;;) {
        // QLockFile takes the removal lock itself when the lock names a dead
        // holder: what stands in its place must be a lock file by then.
        clearOddRemovalLock(lock.fileName() + QStringLiteral(".rmlock"));
        clearOddRemovalLock(lock.fileName() + QStringLiteral(".rmlock.rmlock"));
        clearForeignLock(lock.fileName());
        if (lock.tryLock(0ms)) {
            // 5. QLockFile makes the file with the permissions the umask leaves.
            native::keepToOwner(lock.fileName());
            return LockAttempt::Taken;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return LockAttempt::Unusable;
        // A holder here that QLockFile left in place is alive, unless
        // QLockFile could not remove its lock.
        if (namesHolderHere(lock)) {
            if (cannotBeWritten(lock) && removeUnderRemovalLock(lock, cannotBeWritten))
                continue;
            return LockAttempt::HeldByLiveCopy;
        }
        if (namesNoHolderAndIsOld(lock) && removeUnderRemovalLock(lock, namesNoHolderAndIsOld))
            continue;
        if (deadline.hasExpired())
            return LockAttempt::HeldByLiveCopy;
        QThread::msleep(50);
    }
}
