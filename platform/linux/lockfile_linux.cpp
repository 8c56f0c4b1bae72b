// The lock file's system side on Linux.
#include "platform/native.h"

#include <QFile>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString native::lockMachineName() { return QSysInfo::machineHostName(); }

// Removes a stale lock file as QLockFile would, but through a descriptor
// opened for reading only: a lock left by another user (under sudo, say) in
// the user's own folder can be removed though it cannot be written. A file
// that some live process still holds open and locked stays: QLockFile keeps
// its lock file locked (flock) for as long as it holds it.
bool native::removeStaleLock(const QString& path)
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
