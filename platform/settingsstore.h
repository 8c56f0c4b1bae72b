#pragma once

#include <QString>

#include <memory>

class QSettings;

// The scramble applied to stored keys and values: the text reversed, each
// character code (Latin-1) raised by 85. Characters whose code would leave
// 0..255, or that are not Latin-1 at all, are dropped.
QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

// The user's own settings, section "Settings", keys and values scrambled: an
// INI file on Linux, a registry key on Windows (see the platform's
// locations.cpp). Nothing here ever fails loudly: a missing, unreadable or
// broken file reads as empty text, and a write that cannot be made is
// dropped. Nothing here waits either: a pipe or device in the file's place
// is never opened, a file far larger than any settings is set aside unread
// (said on stderr), and a write whose file lock is held or cannot be made is
// not tried. The file is checked when the store opens and again before each
// write: only a regular file of the user's own is read or written, never a
// link's target. On Linux its folder is open to the user alone (0700) and
// the file too (0600), whatever the umask.
class SettingsStore {
public:
    SettingsStore();                                 // the user's file for this program
    explicit SettingsStore(const QString& filePath); // a store of the caller's choice (tests)
    ~SettingsStore();

    QString ReadSetting(const QString& key) const;
    // True when the value is in the store afterwards.
    bool WriteSetting(const QString& key, const QString& value);

    // Linux: ~/.config/<program>/<program>.ini, or under $XDG_CONFIG_HOME
    // when that is an absolute path; empty when the user has no home folder
    // at all. Windows: HKEY_CURRENT_USER\Software\<program>.
    static QString defaultFilePath();

private:
    QString m_path;
    std::unique_ptr<QSettings> m_settings; // none when the file must not be opened
};
