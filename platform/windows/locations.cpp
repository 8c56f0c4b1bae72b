// Where the program keeps its lock and its settings on Windows, and what
// backs the settings store: the user's part of the registry.
#include "platform/native.h"
#include "platform/settingsstore.h"
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kRegistryRoot = QStringLiteral("HKEY_CURRENT_USER\\");

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

// In the user's local application-data folder (%LOCALAPPDATA%). That folder
// is always there on Windows and belongs to the user alone, so there is no
// other folder to fall back to.
QStringList SingleInstance::defaultLockPaths()
{
    // GenericDataLocation is %LOCALAPPDATA% itself on Windows.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(local))
        return {};
    return {QDir(local).filePath(programName() + QLatin1Char('/') + programName() + QStringLiteral(".lock"))};
}

// Not a file on Windows: the program's registry key, named after the running
// executable as the settings are everywhere, and addressed by section and key
// as everywhere else:
//
//     HKEY_CURRENT_USER\Software\<program>\Settings\<scrambled key> = <scrambled value>
QString SettingsStore::defaultFilePath() { return kRegistryRoot + QStringLiteral("Software\\") + programName(); }

// A path that is not a registry key names an INI file, as on Linux.
std::unique_ptr<QSettings> native::openSettings(const QString& path)
{
    if (path.startsWith(kRegistryRoot, Qt::CaseInsensitive))
        return std::make_unique<QSettings>(path, QSettings::NativeFormat);
    return openSettingsFile(path);
}
