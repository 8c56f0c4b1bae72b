#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockPath)
    : m_lock(lockPath)
{
    // Held for the program's whole life, so its age says nothing: only a dead
    // holder makes it stale.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::anotherCopyIsRunning()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return false;
    return m_lock.error() == QLockFile::LockFailedError;
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString baseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return folder + QLatin1Char('/') + baseName + QStringLiteral(".lock");
}
