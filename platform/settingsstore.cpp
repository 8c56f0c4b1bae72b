#include "settingsstore.h"

#include "lockfile.h"
#include "native.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSaveFile>

#include <cstdio>

namespace {

const QString kSection = QStringLiteral("Settings");

QString shifted(const QString& text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode() + by;
        if (c.unicode() <= 255 && code >= 0 && code <= 255)
            result.prepend(QChar(code));
    }
    return result;
}

} // namespace

QString EncodeSetting(const QString& text) { return shifted(text, 85); }

QString DecodeSetting(const QString& text) { return shifted(text, -85); }

namespace {

// QSettings guards every write to a file with "<file>.lock" and waits for it
// without end. A lock left behind by a crash is taken over here first, and
// where the lock is held or cannot be made, the write is not tried at all.
bool fileLockIsFree(const QString& settingsPath)
{
    const QString path = settingsPath + QStringLiteral(".lock");
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink())
        return true;
    if (!existing.isFile())
        return false;
    QLockFile lock(path);
    if (takeLock(lock, std::chrono::milliseconds(1500)) != LockAttempt::Taken)
        return false;
    lock.unlock();
    return true;
}

// The file holds one short date. One far larger than that is no settings
// file this program wrote, and QSettings would read it whole (gigabytes of
// memory, seconds or minutes, or no start at all where memory is short), so
// it is never read: it is moved aside, unread, and the store begins anew.
// False where it cannot be moved: then the store leaves it alone.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

bool setAside(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    const QString aside = path + QStringLiteral(".too-large");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    if (moved) {
        std::fprintf(stderr, "ZOVuruZivizudeza: the settings file %s is %lld bytes, far larger than its settings "
                             "could be; it was not read, but set aside as %s.\n",
                     qPrintable(path), static_cast<long long>(size), qPrintable(aside));
    } else {
        std::fprintf(stderr, "ZOVuruZivizudeza: the settings file %s is %lld bytes, far larger than its settings "
                             "could be; it is neither read nor written.\n",
                     qPrintable(path), static_cast<long long>(size));
    }
    return moved;
}

// Whether the store may read and write its file now: its folder is the
// user's own, and the file is not there yet or is a regular file of the
// user's own within the limit (a larger one is set aside first). Anything
// else in its place is not the program's and is never opened, read or
// written: a pipe (opening it waits for ever), a device, a folder, another
// user's file, or a link (Qt saves through a link into its target, which
// could be any file of the user's, or a device). Asked when the store opens
// and again before every write, since the file may be swapped in between,
// while the update question is open say.
bool isTheStoresFile(const QString& path)
{
    if (!native::makeOwnFolder(QFileInfo(path).absolutePath()))
        return false;
    switch (native::fileKind(path, kLargestSettingsFile)) {
    case native::FileKind::None:
        return true;
    case native::FileKind::Own:
        native::keepToOwner(path); // made open to others by an earlier run under a loose umask
        return true;
    case native::FileKind::Oversized:
        return setAside(path);
    case native::FileKind::Foreign:
        return false;
    }
    return false;
}

// QSettings reads a UTF-8 byte order mark as part of the first line, and
// the section behind it would be lost; an editor may well have put one there.
void dropByteOrderMark(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(3) != "\xEF\xBB\xBF")
        return;
    const QByteArray contents = file.readAll().mid(3);
    file.close();
    QSaveFile rewritten(path);
    if (rewritten.open(QIODevice::WriteOnly) && rewritten.write(contents) == contents.size())
        rewritten.commit();
}

} // namespace

std::unique_ptr<QSettings> openSettingsFile(const QString& path)
{
    if (!isTheStoresFile(path))
        return nullptr;
    dropByteOrderMark(path);
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(const QString& filePath)
    : m_path(filePath)
{
    // No home folder at all: nothing is read, nothing written.
    if (filePath.isEmpty())
        return;
    m_settings = native::openSettings(filePath);
    if (m_settings)
        m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString& key) const
{
    if (!m_settings)
        return {};
    const QVariant stored = m_settings->value(kSection + QLatin1Char('/') + EncodeSetting(key));
    return stored.typeId() == QMetaType::QString ? DecodeSetting(stored.toString()) : QString();
}

bool SettingsStore::WriteSetting(const QString& key, const QString& value)
{
    if (!m_settings)
        return false;
    const bool isFile = m_settings->format() == QSettings::IniFormat;
    if (isFile && !isTheStoresFile(m_path))
        return false;
    if (!m_settings->isWritable() || (isFile && !fileLockIsFree(m_path)))
        return false;
    const QString entry = kSection + QLatin1Char('/') + EncodeSetting(key);
    const QString stored = EncodeSetting(value);
    m_settings->setValue(entry, stored);
    m_settings->sync(); // QSettings writes a file through a temporary file, never half a file
    if (isFile)
        native::keepToOwner(m_path); // a new file has the permissions the umask leaves
    // The registry reports no failed write to QSettings; reading back does.
    return m_settings->status() == QSettings::NoError && m_settings->value(entry) == QVariant(stored);
}
