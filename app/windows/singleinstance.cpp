// One running copy per user on Windows: the first copy holds a lock file in
// the user's local application-data folder (%LOCALAPPDATA%) for its whole
// life. That folder is always there on Windows and belongs to the user alone,
// so there is no other folder to fall back to. A lock whose holder is gone is
// taken over, as on Linux.
#include "app/singleinstance.h"

#include "app/lockfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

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

SingleInstance::~SingleInstance() { release(); }

SingleInstance::Claim SingleInstance::claim()
{
    m_lastClaim = claimEveryUsable();
    return m_lastClaim;
}

void SingleInstance::release()
{
    while (!m_locks.empty())
        m_locks.pop_back(); // QLockFile's destructor unlocks
}

SingleInstance::Claim SingleInstance::claimEveryUsable()
{
    if (!m_locks.empty() && m_locks.front()->isLocked())
        return Claim::Ours;
    release();
    for (const QString& path : std::as_const(m_candidates)) {
        const QFileInfo existing(path);
        if (existing.exists() && !existing.isFile())
            continue;
        if (!QDir().mkpath(existing.absolutePath()))
            continue;
        auto lock = std::make_unique<QLockFile>(path);
        switch (takeLock(*lock, kClaimPatience)) {
        case LockAttempt::Taken:
            m_locks.push_back(std::move(lock));
            break;
        case LockAttempt::HeldByLiveCopy:
            release();
            return Claim::AnotherCopy;
        case LockAttempt::Unusable:
            break;
        }
    }
    return m_locks.empty() ? Claim::NoLock : Claim::Ours;
}

QString SingleInstance::lockPath() const
{
    return !m_locks.empty() && m_locks.front()->isLocked() ? m_locks.front()->fileName() : QString();
}

QStringList SingleInstance::defaultLockPaths()
{
    // GenericDataLocation is %LOCALAPPDATA% itself on Windows.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(local))
        return {};
    return {QDir(local).filePath(programName() + QLatin1Char('/') + programName() + QStringLiteral(".lock"))};
}
