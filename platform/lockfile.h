#pragma once

#include <QLockFile>

#include <chrono>

enum class LockAttempt {
    Taken,          // the lock is ours
    HeldByLiveCopy, // a live process on this machine holds it
    Unusable,       // the lock file cannot be made here at all
};

// Takes `lock`, held for as long as its owner wants it, so its age says
// nothing about its holder. A lock file whose holder is dead is taken over,
// and so is one that names no holder on this machine at all (empty, garbage,
// or another host's) once it is older than the instant between a lock's
// creation and its first write; for a younger one this waits up to `patience`.
LockAttempt takeLock(QLockFile& lock, std::chrono::milliseconds patience);
