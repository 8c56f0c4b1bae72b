// The settings store on Windows: the user's part of the registry, the
// platform's own per-user store of program settings, addressed by
// application, section and key as everywhere else:
//
//     HKEY_CURRENT_USER\Software\<program>\Settings\<scrambled key> = <scrambled value>
//
// A path given to the store that is not a registry key names an INI file,
// as on Linux.
#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kRegistryRoot = QStringLiteral("HKEY_CURRENT_USER\\");

// The same scramble as the Linux store's: reversed, every code moved by `by`,
// characters that would leave 0..255 dropped.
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

SettingsStore::SettingsStore()
    : SettingsStore(defaultFilePath())
{
}

SettingsStore::SettingsStore(const QString& filePath)
    : m_path(filePath)
{
    if (filePath.startsWith(kRegistryRoot, Qt::CaseInsensitive)) {
        m_settings = std::make_unique<QSettings>(filePath, QSettings::NativeFormat);
    } else {
        // A folder or device holds no settings.
        const QFileInfo existing(filePath);
        if (existing.exists() && !existing.isFile())
            return;
        m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    }
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

// Not a file on Windows: the program's registry key, named after the running
// executable as the settings are everywhere.
QString SettingsStore::defaultFilePath()
{
    return kRegistryRoot + QStringLiteral("Software\\")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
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
    if (!m_settings || !m_settings->isWritable())
        return false;
    const QString entry = kSection + QLatin1Char('/') + EncodeSetting(key);
    const QString stored = EncodeSetting(value);
    m_settings->setValue(entry, stored);
    m_settings->sync();
    // The registry reports no failed write to QSettings; reading back does.
    return m_settings->status() == QSettings::NoError && m_settings->value(entry) == QVariant(stored);
}
