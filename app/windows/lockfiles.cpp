// Taking a lock file on Windows. QLockFile itself takes over a lock whose
// holder on this machine has ended; what is left here is a lock that names
// no holder on this machine at all (empty, garbage, or another machine's),
// taken over once it is older than the instant between a lock's creation
// and its first write. Windows keeps a live holder's lock file from being
// deleted while it is open, so a takeover can never steal a live lock.
#include "app/lockfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

constexpr auto kUnwrittenLockAge = 1s;

// QLockFile on Windows names the machine by %COMPUTERNAME%, not by its host
// name, and so must the check whether a lock is this machine's.
bool namesLiveHolderHere(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return false;
    return host.isEmpty() || host == qEnvironmentVariable("COMPUTERNAME");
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
