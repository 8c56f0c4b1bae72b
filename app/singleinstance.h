#pragma once

#include <QLockFile>
#include <QString>

// One running copy per user: the first copy holds a lock file in the user's
// runtime folder for its whole life. A copy that was killed or crashed leaves
// a lock whose process is gone, and the next start takes it over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());

    // Takes the lock; true when another live copy already holds it. When the
    // lock cannot be taken for any other reason (an unwritable folder, say)
    // the program runs all the same.
    bool anotherCopyIsRunning();

    static QString defaultLockPath();

private:
    QLockFile m_lock;
};
