/*
 * Finds the user's folders from the environment, taking the home folder from the account entry
 * when HOME fails and using fixed names under home for cache and config; every result is a cleaned
 * absolute path or empty.
 */
#include "userfolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString absoluteOrEmpty(const QString& path)
{
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// An absolute variable wins; a relative or unset one falls back to home plus `fallback`, so an
// unset XDG_CACHE_HOME with HOME=/home/a gives /home/a/.cache, and no home gives an empty string.
QString underHome(const char* variable, const char* fallback)
{
    const QString given = absoluteOrEmpty(qEnvironmentVariable(variable));
    if (!given.isEmpty())
        return given;
    const QString home = userHomeFolder();
    return home.isEmpty() ? QString() : home + QLatin1Char('/') + QLatin1String(fallback);
}

} // namespace

QString userHomeFolder()
{
    const QString home = absoluteOrEmpty(qEnvironmentVariable("HOME"));
    if (!home.isEmpty())
        return home;
    // The account's own entry: "/" is no one's home.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) {
        const QString fromAccount = absoluteOrEmpty(QFile::decodeName(entry->pw_dir));
        if (fromAccount != QLatin1String("/"))
            return fromAccount;
    }
    return {};
}

QString userCacheFolder() { return underHome("XDG_CACHE_HOME", ".cache"); }

QString userConfigFolder() { return underHome("XDG_CONFIG_HOME", ".config"); }

QString userRuntimeFolder()
{
    const QString runtime = absoluteOrEmpty(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(runtime).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    // A folder owned by another user, or with any group or other permission bit set, is rejected.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return runtime;
}
