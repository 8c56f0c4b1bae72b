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
// False where it cannot be moved: then the store stays closed.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

bool setAsideIfHuge(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= kLargestSettingsFile)
        return true;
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
    // Opening a pipe would wait for a writer that never comes, and a device
    // or folder holds no settings.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return nullptr;
    if (existing.exists() && !setAsideIfHuge(path))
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
    if (!m_settings || !m_settings->isWritable())
        return false;
    if (m_settings->format() == QSettings::IniFormat && !fileLockIsFree(m_path))
        return false;
    const QString entry = kSection + QLatin1Char('/') + EncodeSetting(key);
    const QString stored = EncodeSetting(value);
    m_settings->setValue(entry, stored);
    m_settings->sync(); // QSettings writes a file through a temporary file, never half a file
    // The registry reports no failed write to QSettings; reading back does.
    return m_settings->status() == QSettings::NoError && m_settings->value(entry) == QVariant(stored);
}
