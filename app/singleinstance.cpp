#include "singleinstance.h"

#include "lockfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// How long a start waits for a lock that names no holder yet to be written
// by its creator, or to age into an abandoned one.
constexpr std::chrono::milliseconds kClaimPatience{2000};

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

SingleInstance::SingleInstance()
    : m_candidates(defaultLockPaths())
{
}

SingleInstance::SingleInstance(const QString& lockPath)
    : m_candidates{lockPath}
{
}

SingleInstance::SingleInstance(const QStringList& lockPaths)
    : m_candidates(lockPaths)
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim()
{
    m_lastClaim = claimFirstUsable();
    return m_lastClaim;
}

SingleInstance::Claim SingleInstance::claimFirstUsable()
{
    if (m_lock && m_lock->isLocked())
        return Claim::Ours;
    for (const QString& path : std::as_const(m_candidates)) {
        // A folder, a pipe or a device in the lock's place can never be a lock.
        const QFileInfo existing(path);
        if ((existing.exists() || existing.isSymLink()) && !existing.isFile())
            continue;
        if (!QDir().mkpath(existing.absolutePath()))
            continue;
        auto lock = std::make_unique<QLockFile>(path);
        switch (takeLock(*lock, kClaimPatience)) {
        case LockAttempt::Taken:
            m_lock = std::move(lock);
            return Claim::Ours;
        case LockAttempt::HeldByLiveCopy:
            return Claim::AnotherCopy;
        case LockAttempt::Unusable:
            break;
        }
    }
    return Claim::NoLock;
}

QString SingleInstance::lockPath() const
{
    return m_lock && m_lock->isLocked() ? m_lock->fileName() : QString();
}

QStringList SingleInstance::defaultLockPaths()
{
    const QString file = programName() + QStringLiteral(".lock");
    QStringList paths;
    // The runtime folder only as the session provides it: asked for one that
    // is missing, Qt would make one up under the temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        paths << QDir(runtime).filePath(file);
    for (const auto location : {QStandardPaths::GenericCacheLocation, QStandardPaths::GenericConfigLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (QDir::isAbsolutePath(folder))
            paths << QDir(folder).filePath(programName() + QLatin1Char('/') + file);
    }
    return paths;
}
