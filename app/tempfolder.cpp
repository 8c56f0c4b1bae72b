/*
 * Points TMPDIR at a writable folder only when needed: a usable runtime folder or temporary folder
 * leaves it alone; otherwise /tmp, then a folder made in the user's cache location.
 */
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool usable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isAbsolute() && info.isDir() && info.isWritable();
}

} // namespace

void repairTemporaryFolder()
{
    if (usable(qEnvironmentVariable("XDG_RUNTIME_DIR")))
        return; // Qt never looks at the temporary folder then
    const QString temporary = qEnvironmentVariable("TMPDIR");
    // An empty TMPDIR leaves /tmp as the temporary folder, so that is the one checked.
    if (temporary.isEmpty() ? usable(QStringLiteral("/tmp")) : usable(temporary))
        return;
    if (usable(QStringLiteral("/tmp"))) {
        qputenv("TMPDIR", "/tmp");
        return;
    }
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/ZOVuruZivizudeza/tmp");
    if (QDir::isAbsolutePath(own) && QDir().mkpath(own)) {
        // Only the owner may use it.
        QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("TMPDIR", QFile::encodeName(own));
    }
}
