#include "lockfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// QLockFile writes a lock straight after creating it, so a lock that still
// names no holder after this long was left by a crash between the two.
constexpr auto kUnwrittenLockAge = 1s;

enum class Holder {
    Live,    // a live process on this machine
    Dead,    // a process on this machine that is gone
    Nobody,  // no holder on this machine: empty, garbage or another host's
};

bool processIsAlive(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Another user's live process answers EPERM: alive all the same.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

Holder holderOf(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return Holder::Nobody;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return Holder::Nobody;
    return processIsAlive(pid) ? Holder::Live : Holder::Dead;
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
    switch (holderOf(lock)) {
    case Holder::Live:
        return false;
    case Holder::Dead:
        return true;
    case Holder::Nobody:
        return ageOf(lock.fileName()) >= kUnwrittenLockAge;
    }
    return false;
}

// What stands in the place of the lock that serialises removals, when it is
// something no lock file ever is (a folder, a symbolic link, a pipe, a
// device, a file that cannot be read), is left over, not held: QLockFile
// could neither take it nor tell that it is stale, and would refuse, or wait
// for ever on a pipe, at every start. It is removed before QLockFile looks.
void clearOddRemovalLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode)) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return; // a lock QLockFile can read and judge itself
        }
        ::unlink(name.constData());
    } else if (S_ISDIR(info.st_mode)) {
        QDir(path).removeRecursively();
    } else {
        ::unlink(name.constData());
    }
}

// Removes a stale lock file as QLockFile would, but through a descriptor
// opened for reading only: a lock left by another user (under sudo, say) in
// the user's own folder can be removed though it cannot be written. A file
// that some live process still holds open and locked stays.
bool removeStaleLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino
        && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

// Removal is serialised through a second lock, as QLockFile does for its own
// stale locks.
bool removeIfAbandoned(QLockFile& lock)
{
    if (!isAbandoned(lock))
        return false;
    const QString removalPath = lock.fileName() + QStringLiteral(".rmlock");
    clearOddRemovalLock(removalPath);
    QLockFile removal(removalPath);
    return removal.tryLock(0ms) && isAbandoned(lock) && removeStaleLockFile(lock.fileName());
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
        if (lock.tryLock(0ms))
            return LockAttempt::Taken;
        if (lock.error() != QLockFile::LockFailedError)
            return LockAttempt::Unusable;
        if (holderOf(lock) == Holder::Live)
            return LockAttempt::HeldByLiveCopy;
        if (removeIfAbandoned(lock))
            continue;
        if (deadline.hasExpired())
            return LockAttempt::HeldByLiveCopy;
        QThread::msleep(50);
    }
}
