#include "lockfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// QLockFile writes a lock straight after creating it, so a lock that still
// names no holder after this long was left by a crash between the two.
constexpr auto kUnwrittenLockAge = 1s;

bool namesLiveHolderHere(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return false;
    // QLockFile takes over a dead holder on this machine by itself, so a
    // lock that is still refused and names this machine has a live holder.
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

std::chrono::milliseconds ageOf(const QString& path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!modified.isValid())
        return 0ms;
    return std::chrono::milliseconds(std::abs(modified.msecsTo(QDateTime::currentDateTime())));
}

bool isAbandoned(const QLockFile& lock)
{
    return !namesLiveHolderHere(lock) && ageOf(lock.fileName()) >= kUnwrittenLockAge;
}

// Removal is serialised through a second lock, as QLockFile does for its own
// stale locks, and QLockFile refuses to remove a file that a live process
// still holds open and locked.
bool removeIfAbandoned(QLockFile& lock)
{
    if (!isAbandoned(lock))
        return false;
    QLockFile removal(lock.fileName() + QStringLiteral(".rmlock"));
    return removal.tryLock(0ms) && isAbandoned(lock) && lock.removeStaleLockFile();
}

} // namespace

LockAttempt takeLock(QLockFile& lock, std::chrono::milliseconds patience)
{
    lock.setStaleLockTime(0ms);
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (lock.tryLock(0ms))
            return LockAttempt::Taken;
        if (lock.error() != QLockFile::LockFailedError)
            return LockAttempt::Unusable;
        if (namesLiveHolderHere(lock))
            return LockAttempt::HeldByLiveCopy;
        if (removeIfAbandoned(lock))
            continue;
        if (deadline.hasExpired())
            return LockAttempt::HeldByLiveCopy;
        QThread::msleep(50);
    }
}
