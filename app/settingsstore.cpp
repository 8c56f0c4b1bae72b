#include "settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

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

SettingsStore::SettingsStore()
{
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::SettingsStore(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString& key) const
{
    const QVariant stored = m_settings->value(kSection + QLatin1Char('/') + EncodeSetting(key));
    return stored.typeId() == QMetaType::QString ? DecodeSetting(stored.toString()) : QString();
}

void SettingsStore::WriteSetting(const QString& key, const QString& value)
{
    m_settings->setValue(kSection + QLatin1Char('/') + EncodeSetting(key), EncodeSetting(value));
    m_settings->sync(); // QSettings writes through a temporary file, never half a file
}
