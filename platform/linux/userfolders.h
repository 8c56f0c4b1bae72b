#pragma once

#include <QString>

// The user's own folders as the base-directory rules give them, with what
// the environment gets wrong set right: a relative XDG_* path is ignored, as
// those rules say, and without HOME the home folder comes from the user's
// account. Empty where no such folder can be found.
QString userHomeFolder();
QString userCacheFolder();  // $XDG_CACHE_HOME, or ~/.cache
QString userConfigFolder(); // $XDG_CONFIG_HOME, or ~/.config

// $XDG_RUNTIME_DIR as the session provides it, and only when it is an
// existing folder of this user's that no one else may enter (mode 0700):
// a lock in a folder that others can write would be theirs to take or fake.
QString userRuntimeFolder();
