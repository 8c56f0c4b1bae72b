// The settings store on Windows, read back straight from the registry with
// the Win32 calls, past QSettings.
#include "platform/settingsstore.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <windows.h>

namespace {

// Passes the QString's UTF-16 buffer to the wide-character Win32 calls, which works because
// wchar_t is 16 bits on Windows. The pointer lives only as long as the string, so callers pass it
// straight into the call, where even a temporary such as scrambled(...) outlives the call.
const wchar_t* wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// The scramble as the store's users expect to find it: reversed, each code
// raised by 85.
QString scrambled(const QString& plain)
{
    QString result = plain;
    // For "abc" the reversed text "cba" (codes 99, 98, 97) becomes 184, 183, 182 after the raise,
    // the row codec_data expects.
    std::reverse(result.begin(), result.end());
    for (QChar& c : result)
        c = QChar(c.unicode() + 85);
    return result;
}

// Builds a string from raw UTF-16 code units, so expected scrambled text that has no readable
// literal can be written as numbers.
QString codes(std::initializer_list<char16_t> list)
{
    QString text;
    for (const char16_t code : list)
        text += QChar(code);
    return text;
}

// Holds what readValue saw. found is set only when both queries succeed, and text is filled only
// for REG_SZ, so a REG_DWORD reads as found with empty text.
struct RegistryValue {
    bool found = false;
    DWORD type = 0;
    QString text;
};

// Reads one value under HKEY_CURRENT_USER with two queries. The first passes no buffer and learns
// the size in bytes; the second fetches the data into a buffer of that size.
RegistryValue readValue(const QString& subkey, const QString& name)
{
    HKEY key = nullptr;
    // A missing key yields a default RegistryValue: found false, type 0.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(subkey), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    RegistryValue value;
    DWORD size = 0;
    if (RegQueryValueExW(key, wide(name), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        // The buffer gets one wide character more than the reported size and starts zeroed, so the
        // text ends in a null for fromWCharArray even when the stored string lacks its own; 10
        // bytes give 6 wchar_t.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, wide(name), nullptr, &value.type, reinterpret_cast<BYTE*>(data.data()), &size)
            == ERROR_SUCCESS) {
            value.found = true;
            if (value.type == REG_SZ)
                value.text = QString::fromWCharArray(data.data());
        }
    }
    RegCloseKey(key);
    return value;
}

// The names of the values (or, with `subkeys`, of the keys) under a key.
QStringList namesUnder(const QString& subkey, bool subkeys)
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(subkey), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    // Enumerates by index from 0 until the call returns anything but ERROR_SUCCESS, normally
    // ERROR_NO_MORE_ITEMS; any other failure also ends the list there.
    for (DWORD i = 0;; ++i) {
        wchar_t name[512];
        // length is in and out: the buffer size in characters on entry, and the name's length
        // without the terminator on return. That is why fromWCharArray takes it, and why it is
        // reset on each pass.
        DWORD length = 512;
        const LONG status = subkeys ? RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr)
                                    : RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS)
            break;
        names << QString::fromWCharArray(name, int(length));
    }
    RegCloseKey(key);
    // Sorted so comparisons with an expected list do not depend on the registry's enumeration
    // order.
    names.sort();
    return names;
}

// Deletes the key with all its subkeys and values. The result is ignored, so removing a key that
// does not exist is harmless.
void removeKey(const QString& subkey) { RegDeleteTreeW(HKEY_CURRENT_USER, wide(subkey)); }

} // namespace

class TestWindowsSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void codec_data();
    void codec();
    void registryLayout_data();
    void registryLayout();
    void missingAndForeignEntriesReadEmpty();
    void defaultStoreIsNamedAfterTheProgram();
    void aFileStillHoldsSettings();

private:
    // Random for each run (see initTestCase), so the tests never touch the program's real settings
    // or another run's.
    QString m_subkey; // under HKEY_CURRENT_USER, one of this run's own
    // The same key with the HKEY_CURRENT_USER root in front, the form SettingsStore takes as a
    // registry address rather than a file.
    QString m_store;  // the same as the store addresses it
};

void TestWindowsSettings::initTestCase()
{
    m_subkey = QStringLiteral("Software\\ZOVuruZivizudeza-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_store = QStringLiteral("HKEY_CURRENT_USER\\") + m_subkey;
}

// Runs before each test, so every test starts with the key absent and none depends on another's
// writes.
void TestWindowsSettings::init() { removeKey(m_subkey); }

void TestWindowsSettings::cleanupTestCase()
{
    removeKey(m_subkey);
    // defaultStoreIsNamedAfterTheProgram writes to the store named after this executable, outside
    // m_subkey, so that key is removed separately.
    removeKey(QStringLiteral("Software\\tst_winsettings"));
}

void TestWindowsSettings::codec_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");
    const QString abc = codes({184, 183, 182});
    QTest::newRow("abc") << QStringLiteral("abc") << abc << QStringLiteral("abc");
    QTest::newRow("empty") << QString() << QString() << QString();
    // Codes above 170 cannot be raised by 85 within 0..255 and are dropped.
    QTest::newRow("above 170 dropped") << QStringLiteral("a\u00ffb") << codes({183, 182})
                                       << QStringLiteral("ab");
    // The euro sign lies outside Latin-1 and is dropped like code 255. That leaves "a" and "b",
    // which reversed and raised give 183, 182.
    QTest::newRow("not Latin-1 dropped") << QStringLiteral("a\u20acb") << codes({183, 182})
                                         << QStringLiteral("ab");
}

void TestWindowsSettings::codec()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QCOMPARE(EncodeSetting(plain), encoded);
    QCOMPARE(DecodeSetting(encoded), decoded);
    // Stored characters below 85 have no plain counterpart.
    QCOMPARE(DecodeSetting(QStringLiteral("ABC123")), QString());
}

void TestWindowsSettings::registryLayout_data()
{
    QTest::addColumn<QString>("date");
    // Dates in differing formats, each expected back as the very same text.
    QTest::newRow("ISO") << QStringLiteral("2026-12-13");
    QTest::newRow("United States") << QStringLiteral("9/16/2009");
    QTest::newRow("German") << QStringLiteral("16.09.2009");
}

// HKEY_CURRENT_USER\Software\<application>\Settings\<scrambled key>, holding
// the scrambled value as text; the section's name is plain.
void TestWindowsSettings::registryLayout()
{
    QFETCH(QString, date);
    const QString key = QStringLiteral("Duration");
    QVERIFY(SettingsStore(m_store).WriteSetting(key, QStringLiteral("1/1/1999")));
    QVERIFY(SettingsStore(m_store).WriteSetting(key, date)); // replaces the earlier value

    // Exactly one subkey, Settings, named in plain text; the second write added no further key.
    QCOMPARE(namesUnder(m_subkey, true), QStringList{QStringLiteral("Settings")});
    const QString section = m_subkey + QStringLiteral("\\Settings");
    // One value only, so the second write replaced the first under the same scrambled name instead
    // of adding another.
    QCOMPARE(namesUnder(section, false), QStringList{scrambled(key)});
    QVERIFY(!namesUnder(section, false).contains(key));
    const RegistryValue stored = readValue(section, scrambled(key));
    QVERIFY(stored.found);
    // readValue fills text only for REG_SZ, so the text comparison below also rests on this type.
    QCOMPARE(stored.type, DWORD(REG_SZ));
    QCOMPARE(stored.text, scrambled(date));
    QCOMPARE(SettingsStore(m_store).ReadSetting(key), date);
}

void TestWindowsSettings::missingAndForeignEntriesReadEmpty()
{
    // init has deleted the key, so nothing exists yet and the read gives an empty string.
    QCOMPARE(SettingsStore(m_store).ReadSetting(QStringLiteral("Duration")), QString());

    // A number where text belongs reads as not set, and the next write
    // replaces it with text.
    const QString section = m_subkey + QStringLiteral("\\Settings");
    HKEY key = nullptr;
    // Creates the Settings section directly, so that a value the store did not write can be
    // planted in it.
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, wide(section), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
             LONG(ERROR_SUCCESS));
    const DWORD number = 42;
    // A REG_DWORD under the very name the store uses for Duration.
    QCOMPARE(RegSetValueExW(key, wide(scrambled(QStringLiteral("Duration"))), 0, REG_DWORD,
                            reinterpret_cast<const BYTE*>(&number), sizeof number),
             LONG(ERROR_SUCCESS));
    RegCloseKey(key);
    QCOMPARE(SettingsStore(m_store).ReadSetting(QStringLiteral("Duration")), QString());
    // The write succeeds over the foreign value, and readValue then finds REG_SZ text in its
    // place.
    QVERIFY(SettingsStore(m_store).WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-13")));
    const RegistryValue stored = readValue(section, scrambled(QStringLiteral("Duration")));
    QCOMPARE(stored.type, DWORD(REG_SZ));
    QCOMPARE(stored.text, scrambled(QStringLiteral("2026-12-13")));
}

// The store the program uses is addressed by the running executable's base name.
void TestWindowsSettings::defaultStoreIsNamedAfterTheProgram()
{
    QCOMPARE(SettingsStore::defaultFilePath(), QStringLiteral("HKEY_CURRENT_USER\\Software\\tst_winsettings"));
    // The default constructor writes outside m_subkey; cleanupTestCase removes that key.
    QVERIFY(SettingsStore().WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-13")));
    const RegistryValue stored
        = readValue(QStringLiteral("Software\\tst_winsettings\\Settings"), scrambled(QStringLiteral("Duration")));
    QVERIFY(stored.found);
    QCOMPARE(stored.text, scrambled(QStringLiteral("2026-12-13")));
    QCOMPARE(SettingsStore().ReadSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-13"));
}

// A path that is no registry key is a file, as the store's callers may ask.
void TestWindowsSettings::aFileStillHoldsSettings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("store.ini"));
    // A plain file path makes the store keep an INI file instead of using the registry.
    QVERIFY(SettingsStore(path).WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-13")));
    QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-13"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds an INI section named Settings, the same name the registry layout uses for its
    // subkey.
    QVERIFY(file.readAll().contains("[Settings]"));
    // A folder in the file's place holds nothing and takes nothing.
    QVERIFY(!SettingsStore(folder.path()).WriteSetting(QStringLiteral("Duration"), QStringLiteral("x")));
    QCOMPARE(SettingsStore(folder.path()).ReadSetting(QStringLiteral("Duration")), QString());
}

QTEST_GUILESS_MAIN(TestWindowsSettings)
#include "tst_winsettings.moc"
