#pragma once

#include <QString>

#include <memory>

class QSettings;

// The scramble applied to stored keys and values: the text reversed, each
// character code (Latin-1) raised by 85. Characters whose code would leave
// 0..255, or that are not Latin-1 at all, are dropped.
QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

// The user's own settings file, section "Settings", keys and values scrambled.
// Nothing here ever fails loudly: a missing, unreadable or broken file reads as
// empty text, and a write that cannot be made is dropped.
class SettingsStore {
public:
    SettingsStore();                               // the user's file for this program
    explicit SettingsStore(const QString& filePath); // a file of the caller's choice (tests)
    ~SettingsStore();

    QString ReadSetting(const QString& key) const;
    void WriteSetting(const QString& key, const QString& value);


private:
    std::unique_ptr<QSettings> m_settings;
};
