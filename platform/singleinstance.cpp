#include "singleinstance.h"

#include "lockfile.h"
#include "native.h"

#include <QFileInfo>

namespace {

// How long a start waits for a lock that names no holder yet to be written
// by its creator, or to age into an abandoned one.
constexpr std::chrono::milliseconds kClaimPatience{2000};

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
        // A folder, a pipe or a device in the lock's place can never be a lock.
        const QFileInfo existing(path);
        if ((existing.exists() || existing.isSymLink()) && !existing.isFile())
            continue;
        if (!native::makeOwnFolder(existing.absolutePath()))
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
