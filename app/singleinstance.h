#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

// One running copy per user: the first copy holds a lock file for its whole
// life. The lock lives in the user's runtime folder; where that folder is
// missing or cannot hold it, in the user's cache folder, then in the config
// folder. A lock whose holder is gone (killed, crashed, or a file that names
// no live holder on this machine: empty, garbage, another host's) is stale
// and taken over; a live holder, even a stopped one, refuses every later copy.
class SingleInstance {
public:
    enum class Claim {
        Ours,        // this copy holds the lock
        AnotherCopy, // a live copy holds it
        NoLock,      // no candidate folder can hold a lock file
    };

    SingleInstance();                                // the user's own lock
    explicit SingleInstance(const QString& lockPath); // one lock of the caller's choice
    explicit SingleInstance(const QStringList& lockPaths);
    ~SingleInstance();

    // Takes the lock at the first candidate that can hold one. Asking again
    // once the lock is ours answers Ours.
    Claim claim();
    bool anotherCopyIsRunning() { return claim() == Claim::AnotherCopy; }

    // What the last claim() answered.
    Claim lastClaim() const { return m_lastClaim; }

    // Where the lock was taken; empty unless claim() answered Ours.
    QString lockPath() const;

    // The lock files tried, in order.
    static QStringList defaultLockPaths();

private:
    Claim claimFirstUsable();

    QStringList m_candidates;
    std::unique_ptr<QLockFile> m_lock;
    Claim m_lastClaim = Claim::NoLock;
};
