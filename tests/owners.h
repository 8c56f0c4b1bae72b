#pragma once

// Who owns what, for the tests of the program's own files and folders on
// Linux: root's tests hand files to another user, `nobody`.

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

constexpr uid_t kNobody = 65534;

inline bool runningAsRoot() { return ::geteuid() == 0; }

// The permission bits of what stands at `path` (a link's own), or -1.
inline int fileMode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}
