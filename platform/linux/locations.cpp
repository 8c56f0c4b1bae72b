// Where the program keeps its lock and its settings on Linux, and what backs
// the settings store: an INI file.
#include "platform/native.h"
#include "platform/settingsstore.h"
#include "platform/singleinstance.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

// In the user's runtime folder (where the session provides a private one),
// cache folder and config folder: a later copy then finds the running one
// whichever of them it can use.
QStringList SingleInstance::defaultLockPaths()
{
    const QString file = programName() + QStringLiteral(".lock");
    QStringList paths;
    // The runtime folder only as the session provides it: asked for one that
    // is missing, Qt would make one up under the temporary folder.
    if (const QString runtime = userRuntimeFolder(); !runtime.isEmpty())
        paths << QDir(runtime).filePath(file);
    for (const QString& folder : {userCacheFolder(), userConfigFolder()}) {
        if (!folder.isEmpty())
            paths << QDir(folder).filePath(programName() + QLatin1Char('/') + file);
    }
    return paths;
}

QString SettingsStore::defaultFilePath()
{
    const QString config = userConfigFolder();
    if (config.isEmpty())
        return {};
    return config + QLatin1Char('/') + programName() + QLatin1Char('/') + programName() + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> native::openSettings(const QString& path) { return openSettingsFile(path); }
