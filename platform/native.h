#pragma once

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

// What backs the settings store at `path`; a path that is no native store
// names an INI file (openSettingsFile()).
std::unique_ptr<QSettings> openSettings(const QString& path);

} // namespace native

// The settings store's INI file at `path`, or none where it must not be
// opened. Shared by every platform.
std::unique_ptr<QSettings> openSettingsFile(const QString& path);
