// The program's folders and files as the user's own on Linux: made open to
// the user alone whatever the umask, and told apart from what another user,
// or anything else, put in their place. Every mode is given explicitly: a
// changed umask would reach the programs this one starts, the browser among
// them.
#include "platform/native.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;

bool isOwnFolder(const struct stat& info) { return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid(); }

// Makes the folder where missing, 0700 as the base-directory rules ask; an
// existing folder (or link to one) is left as it is.
bool makeFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), kOwnerOnly) == 0)
        return ::chmod(name.constData(), kOwnerOnly) == 0; // a umask may have taken the owner's bits too
    if (errno == ENOENT) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder || !makeFolder(parent))
            return false;
        return makeFolder(folder);
    }
    struct stat info {};
    return errno == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Removes group and other permissions from what `fd` has open.
void closeToOthers(int fd, const struct stat& info)
{
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, info.st_mode & kOwnerOnly);
}

} // namespace

bool native::makeOwnFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (!makeFolder(folder))
        return false;
    // The folder itself, never through a link: one that another user put in
    // its place, or swaps in later, is not the program's.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool own = ::fstat(fd, &info) == 0 && isOwnFolder(info);
    if (own)
        closeToOthers(fd, info); // left open by an earlier run under a loose umask
    ::close(fd);
    return own;
}

native::FileKind native::fileKind(const QString& path, qint64 largest)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::None : FileKind::Foreign;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return FileKind::Foreign;
    return info.st_size > largest ? FileKind::Oversized : FileKind::Own;
}

void native::keepToOwner(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    // Only a regular file is opened: opening a device can act on it.
    if (::lstat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
        return;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid())
        closeToOthers(fd, opened);
    ::close(fd);
}

bool native::ownedByAnotherUser(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid != ::geteuid();
}
