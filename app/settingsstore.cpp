#include "settingsstore.h"

#include "lockfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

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

// QSettings guards every write with "<file>.lock" and waits for it without
// end. A lock left behind by a crash is taken over here first, and where the
// lock is held or cannot be made, the write is not tried at all.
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

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(const QString& filePath)
    : m_path(filePath)
{
    // Opening a pipe would wait for a writer that never comes, and a device
    // or folder holds no settings.
    const QFileInfo existing(filePath);
    if (existing.exists() && !existing.isFile())
        return;
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath()
{
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + app
        + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QString SettingsStore::ReadSetting(const QString& key) const
{
    if (!m_settings)
        return {};
    const QVariant stored = m_settings->value(kSection + QLatin1Char('/') + EncodeSetting(key));
    return stored.typeId() == QMetaType::QString ? DecodeSetting(stored.toString()) : QString();
}

bool SettingsStore::WriteSetting(const QString& key, const QString& value)
{
    if (!m_settings || !m_settings->isWritable() || !fileLockIsFree(m_path))
        return false;
    m_settings->setValue(kSection + QLatin1Char('/') + EncodeSetting(key), EncodeSetting(value));
    m_settings->sync(); // QSettings writes through a temporary file, never half a file
    return m_settings->status() == QSettings::NoError;
}
