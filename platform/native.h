#pragma once

#include <QtGlobal>

#include <memory>

class QSettings;
class QString;

// What each platform's folder (linux/, windows/) supplies to the code this
// library shares between platforms; the rest of what differs is defined
// there too: SingleInstance::defaultLockPaths(), SettingsStore::defaultFilePath()
// and everything in processsetup.h. Not for use outside this library.
namespace native {

// The name QLockFile writes into a lock file for its holder's machine.
QString lockMachineName();

// Removes the stale lock file at `path` where no live process holds it, as
// QLockFile::removeStaleLockFile() does; false where it stays.
bool removeStaleLock(const QString& path);

// The program's own folder at `path`, made where missing, as are its missing
// parents (Linux: each open to the user alone, 0700, whatever the umask). An
// existing one must be a folder of the user's own, not a link, and is closed
// to everyone else where an earlier run left it open; its parents are never
// changed. False where it cannot be made or is not the user's.
bool makeOwnFolder(const QString& path);

// What stands at the path of one of the program's files, told without
// following a link or opening anything.
enum class FileKind {
    None,      // nothing yet
    Own,       // a regular file of the user's own, within the size asked
    Oversized, // the same, but larger
    Foreign,   // anything else: a link, a pipe, a device, a folder, another user's file
};
FileKind fileKind(const QString& path, qint64 largest);

// Closes the user's own regular file at `path` to everyone else (Linux: no
// group or other permissions, whatever the umask that made it); a link or
// anything else is left alone.
void keepToOwner(const QString& path);

// Whatever stands at `path` (a link included) belongs to another user.
bool ownedByAnotherUser(const QString& path);

// What backs the settings store at `path`; a path that is no native store
// names an INI file (openSettingsFile()).
std::unique_ptr<QSettings> openSettings(const QString& path);

} // namespace native

// The settings store's INI file at `path`, or none where it must not be
// opened. Shared by every platform.
std::unique_ptr<QSettings> openSettingsFile(const QString& path);
