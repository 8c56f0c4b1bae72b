// The program's folders and files as the user's own on Windows, where the
// user's profile folders are closed to other users by their access lists:
// folders are made as they are, and only the kind of a file is told.
#include "platform/native.h"

#include <QDir>
#include <QFileInfo>

bool native::makeOwnFolder(const QString& path) { return QDir().mkpath(path); }

native::FileKind native::fileKind(const QString& path, qint64 largest)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileKind::None;
    if (info.isSymLink() || !info.isFile())
        return FileKind::Foreign;
    return info.size() > largest ? FileKind::Oversized : FileKind::Own;
}

void native::keepToOwner(const QString&) { }

bool native::ownedByAnotherUser(const QString&) { return false; }
