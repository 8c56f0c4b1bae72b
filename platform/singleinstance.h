#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One running copy per user: the first copy holds a lock file for its whole
// life, in every candidate folder that can hold one (on Linux the user's
// runtime folder, the cache folder and the config folder; on Windows
// %LOCALAPPDATA%). A later copy refuses as soon as any of them is held, so
// one whose runtime folder was missing, full or unwritable at its start, or
// was mended or removed since, still finds the running copy. Locks are taken
// in that order and given back in the reverse order, so of copies started at
// once exactly one holds them. A lock whose holder is gone (killed, crashed,
// or a file that names no live holder on this machine: empty, garbage,
// another host's) is stale and taken over; a live holder, even a stopped
// one, refuses every later copy. A lock file of another user's is no copy
// of this user's: it is removed. The folders the program makes for its
// locks, and the lock files, are open to the user alone on Linux.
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

    // Takes the lock at every candidate that can hold one, or none when a
    // live copy holds any of them. Asking again once the lock is ours
    // answers Ours.
    Claim claim();

    // What the last claim() answered.
    Claim lastClaim() const { return m_lastClaim; }

    // The first place where the lock was taken; empty unless claim() answered Ours.
    QString lockPath() const;

    // The lock files tried, in order: the platform's own (locations.cpp).
    static QStringList defaultLockPaths();

private:
    Claim claimEveryUsable();
    void release();

    QStringList m_candidates;
    std::vector<std::unique_ptr<QLockFile>> m_locks; // in the order taken
    Claim m_lastClaim = Claim::NoLock;
};
