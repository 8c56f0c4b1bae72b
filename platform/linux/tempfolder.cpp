/*
 * Points TMPDIR at a temporary folder that exists before Qt needs one: a usable setting is kept,
 * then /tmp is tried, then a folder of the program's own under the user's cache folder.
 */
#include "platform/native.h"
#include "platform/processsetup.h"

#include "userfolders.h"

#include <QFile>
#include <QFileInfo>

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
    // An unset TMPDIR means /tmp, so /tmp is tested in its place.
    if (temporary.isEmpty() ? usable(QStringLiteral("/tmp")) : usable(temporary))
        return;
    if (usable(QStringLiteral("/tmp"))) {
        qputenv("TMPDIR", "/tmp");
        return;
    }
    const QString cache = userCacheFolder();
    if (cache.isEmpty())
        return;
    const QString own = cache + QStringLiteral("/ZOVuruZivizudeza/tmp");
    if (native::makeOwnFolder(own))
        qputenv("TMPDIR", QFile::encodeName(own));
}
