#include "app/updatereminder.h"
#include "platform/settingsstore.h"
#include "owners.h"
#include "testsupport.h"
#include "web/links.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString codes(std::initializer_list<int> list)
{
    QString text;
    for (int code : list)
        text += QChar(code);
    return text;
}

const QDate kToday(2026, 12, 12);

// What stands at `path`, and what a link there leads to: which file it is,
// of which kind and size, and whose. A file rewritten in place of another
// is another file (a save replaces it with a new one).
QString fileIdentity(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    struct stat followed {};
    if (::lstat(name.constData(), &named) != 0)
        return QStringLiteral("nothing");
    QString identity = QStringLiteral("%1 %2 %3").arg(named.st_ino).arg(named.st_mode).arg(named.st_uid);
    if (::stat(name.constData(), &followed) == 0)
        identity += QStringLiteral(" -> %1 %2 %3").arg(followed.st_ino).arg(followed.st_mode).arg(followed.st_size);
    return identity;
}

// Opens a pipe's writing end again and again from a thread of its own once
// `after` has passed, so that a reader stuck in opening the pipe goes on
// (and the test fails rather than hangs).
class PipeReleaser {
public:
    PipeReleaser(const QString& pipe, std::chrono::milliseconds after)
        : m_thread([this, name = QFile::encodeName(pipe), after] {
            const auto start = std::chrono::steady_clock::now();
            while (!m_done) {
                if (std::chrono::steady_clock::now() - start >= after) {
                    if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
                        ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~PipeReleaser()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codec_data();
    void codec();
    void datesSurviveTheScramble_data();
    void datesSurviveTheScramble();
    void storeOnDisk();
    void reminder_data();
    void reminder();
    void reminderQuestion();
    void fourDigitYear();
    void badGround_data();
    void badGround();
    void hostileGround_data();
    void hostileGround();
    void datesReadTheSameInEveryLocale();
    void unansweredQuestion();
    void defaultFileFolder_data();
    void defaultFileFolder();
    void swappedWhileAsked_data();
    void swappedWhileAsked();
    void ownFilesWhateverTheUmask_data();
    void ownFilesWhateverTheUmask();
    void foreignFolder_data();
    void foreignFolder();

private:
    QTemporaryDir m_dir;
};

void TestSettings::codec_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("abc") << "abc" << codes({184, 183, 182}) << "abc";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("code 0") << codes({0}) << codes({85}) << codes({0});
    QTest::newRow("code 170 is the last kept") << codes({170}) << codes({255}) << codes({170});
    QTest::newRow("code 171 is dropped") << codes({65, 171, 66}) << codes({151, 150}) << "AB";
    QTest::newRow("beyond Latin-1 is dropped") << QString::fromUtf8("aжb") << codes({183, 182}) << "ab";
    QTest::newRow("date") << "12/12/2026" << codes({139, 135, 133, 135, 132, 135, 134, 132, 135, 134}) << "12/12/2026";
}

void TestSettings::codec()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QCOMPARE(EncodeSetting(plain), encoded);
    QCOMPARE(DecodeSetting(encoded), decoded);
    // Decoding drops stored characters below 85.
    QCOMPARE(DecodeSetting(codes({10, 84, 0})), QString());
    QCOMPARE(DecodeSetting(codes({85, 300})), codes({0}));
}

void TestSettings::datesSurviveTheScramble_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "hu_HU", "ar_EG", "fa_IR"})
        QTest::newRow(name) << name;
}

void TestSettings::datesSurviveTheScramble()
{
    QFETCH(QString, locale);
    const QString path = m_dir.filePath(QStringLiteral("survive-%1.ini").arg(locale));
    const QLocale l(locale);
    // A date 20 days back, written in this locale, must bring the question.
    {
        SettingsStore store(path);
        UpdateReminder(store, kToday.addDays(-20), l, [] { return false; });
    }
    SettingsStore store(path);
    QVERIFY(!store.ReadSetting(QStringLiteral("Duration")).isEmpty());
    int asked = 0;
    UpdateReminder(store, kToday, l, [&] { ++asked; return false; });
    QCOMPARE(asked, 1);
    asked = 0;
    UpdateReminder(store, kToday.addDays(3), l, [&] { ++asked; return false; });
    QCOMPARE(asked, 0);
}

void TestSettings::storeOnDisk()
{
    const QString path = m_dir.filePath(QStringLiteral("store.ini"));
    {
        SettingsStore store(path);
        QCOMPARE(store.ReadSetting(QStringLiteral("Duration")), QString());
        store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("9/16/2009"));
        store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("10/1/2009")); // replaces
    }
    SettingsStore again(path);
    QCOMPARE(again.ReadSetting(QStringLiteral("Duration")), QStringLiteral("10/1/2009"));

    // On disk: section "Settings" in plain, key and value scrambled.
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.childGroups(), QStringList("Settings"));
    raw.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(raw.childKeys(), QStringList(EncodeSetting(QStringLiteral("Duration"))));
    QVERIFY(!raw.childKeys().contains(QStringLiteral("Duration")));
    QCOMPARE(raw.value(EncodeSetting(QStringLiteral("Duration"))).toString(), EncodeSetting(QStringLiteral("10/1/2009")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("[Settings]"));
    QVERIFY(!bytes.contains("Duration"));
}

void TestSettings::reminder_data()
{
    QTest::addColumn<QString>("stored"); // days from today, "none" or a text
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("first start") << "none" << true << false << true;
    QTest::newRow("today") << "0" << true << false << false;
    QTest::newRow("14 days back") << "-14" << true << false << false;
    QTest::newRow("14 days ahead") << "14" << true << false << false;
    QTest::newRow("15 days back, yes") << "-15" << true << true << true;
    QTest::newRow("15 days back, no") << "-15" << false << true << true;
    QTest::newRow("15 days ahead, yes") << "15" << true << true << true;
    QTest::newRow("15 days ahead, no") << "15" << false << true << true;
    QTest::newRow("a year back") << "-365" << false << true << true;
    QTest::newRow("unreadable text") << "not a date" << true << false << true;
}

void TestSettings::reminder()
{
    QFETCH(QString, stored);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, rewritten);

    const QLocale locale(QStringLiteral("en_US"));
    const QString path = m_dir.filePath(QStringLiteral("reminder-%1.ini").arg(QTest::currentDataTag()));
    SettingsStore store(path);
    bool isNumber = false;
    const int days = stored.toInt(&isNumber);
    QString before;
    if (isNumber)
        before = locale.toString(kToday.addDays(days), reminderDateFormat(locale));
    else if (stored != u"none")
        before = stored;
    if (!before.isEmpty())
        store.WriteSetting(QStringLiteral("Duration"), before);

    UrlCatcher catcher;
    int questions = 0;
    UpdateReminder(store, kToday, locale, [&] { ++questions; return answerYes; });

    QCOMPARE(questions, asked ? 1 : 0);
    const QString after = SettingsStore(path).ReadSetting(QStringLiteral("Duration"));
    QCOMPARE(after, rewritten ? QStringLiteral("2026-12-12") : before);
    QCOMPARE(catcher.addresses(), asked && answerYes ? QStringList(linkAddress(Link::Download)) : QStringList());
}

void TestSettings::reminderQuestion()
{
    auto answerer = std::make_unique<MessageAnswerer>(QMessageBox::No);
    QCOMPARE(updateQuestionAnswer(), std::optional<bool>(false));
    QCOMPARE(answerer->seen.size(), 1);
    const SeenMessage m = answerer->seen.first();
    answerer.reset();
    QCOMPARE(m.text, QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
    QCOMPARE(m.title, QStringLiteral("VX Zavovidovu"));
    QCOMPARE(m.icon, QMessageBox::Information);
    QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m.defaultButton, QMessageBox::Yes);

    MessageAnswerer yes(QMessageBox::Yes);
    QCOMPARE(updateQuestionAnswer(), std::optional<bool>(true));
}

void TestSettings::fourDigitYear()
{
    // The plain short form of en_US has a two-digit year, which reads back a
    // century off; the stored form always carries four digits.
    const QLocale us(QStringLiteral("en_US"));
    QCOMPARE(reminderDateFormat(us), QStringLiteral("M/d/yyyy"));
    QCOMPARE(us.toString(QDate(2009, 9, 16), reminderDateFormat(us)), QStringLiteral("9/16/2009"));
    QCOMPARE(reminderDateFormat(QLocale(QStringLiteral("de_DE"))), QStringLiteral("dd.MM.yyyy"));
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "zh_CN"}) {
        const QLocale l{QString::fromLatin1(name)};
        QVERIFY2(l.toDate(l.toString(kToday, reminderDateFormat(l)), reminderDateFormat(l)) == kToday, name);
    }
}

void TestSettings::badGround_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage text") << "garbage";
    QTest::newRow("binary") << "binary";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("a folder where the file should be") << "folder";
    QTest::newRow("folder cannot be made") << "blocked";
}

void TestSettings::badGround()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (kind == u"garbage") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings\n===\n\\x\\\n%%%%\n[]]]\nkey without value\n");
    } else if (kind == u"binary") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919) % 256));
        file.write(bytes);
    } else if (kind == u"empty") {
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file where a folder is needed
        path = dir.filePath(QStringLiteral("settings.ini/inner/settings.ini"));
    }
    file.close();

    MessageAnswerer answerer;
    SettingsStore store(path);
    int questions = 0;
    UpdateReminder(store, kToday, QLocale(QStringLiteral("en_US")), [&] { ++questions; return true; });
    UpdateReminder(store, kToday.addDays(100), QLocale(QStringLiteral("en_US")), [&] { ++questions; return false; });
    QCoreApplication::processEvents();
    QVERIFY(answerer.seen.isEmpty());
    // Bad ground at worst makes the reminder quiet; where the file could be
    // rewritten, the reminder works again.
    QVERIFY(questions <= 1);
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.contains(u'.') || name == u"settings.ini", qPrintable(name)); // no temporary left behind
}

// Settings on ground that would hang or loop a careless program: each case
// must end promptly, and the question comes only where its date can be kept.
void TestSettings::hostileGround_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asked");   // with a date 20 days back in the file
    QTest::addColumn<bool>("written"); // today's date in the file afterwards

    QTest::newRow("a pipe in place of the file") << "fifo" << false << false;
    QTest::newRow("a leftover empty file lock") << "old lock" << true << true;
    QTest::newRow("a fresh empty file lock") << "fresh lock" << true << true;
    QTest::newRow("a garbage file lock") << "garbage lock" << true << true;
    QTest::newRow("a folder in place of the file lock") << "folder lock" << false << false;
    QTest::newRow("a pipe in place of the file lock") << "fifo lock" << false << false;
    // What a takeover leaves beside a lock whose holder died.
    QTest::newRow("a dead holder's lock beside a folder as its removal lock") << "rmlock folder" << true << true;
    QTest::newRow("a dead holder's lock beside a dangling link as its removal lock") << "rmlock dangling" << true << true;
    QTest::newRow("a dead holder's lock beside a pipe as its removal lock") << "rmlock fifo" << true << true;
    // An editor may save the file with a byte order mark.
    QTest::newRow("a byte order mark before the section") << "bom" << true << true;
    // Far larger than any settings: never read, set aside, and begun anew
    // (the first start's way: today's date, no question).
    QTest::newRow("a file of 2 GiB") << "huge" << false << true;
}

void TestSettings::hostileGround()
{
    QFETCH(QString, kind);
    QFETCH(bool, asked);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QString lock = path + QStringLiteral(".lock");
    const QLocale locale(QStringLiteral("en_US"));
    const QString before = kToday.addDays(-20).toString(Qt::ISODate);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"huge") {
        SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
        QFile file(path);
        QVERIFY(file.resize(qint64(2) << 30)); // sparse: no disk space taken
    } else if (kind == u"bom") {
        SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray contents = "\xEF\xBB\xBF" + file.readAll();
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(contents), contents.size());
    } else if (kind.startsWith(u"rmlock")) {
        SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2147483646\ntst_settings\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        const QByteArray rmlock = QFile::encodeName(lock + QStringLiteral(".rmlock"));
        if (kind == u"rmlock folder")
            QCOMPARE(::mkdir(rmlock.constData(), 0700), 0);
        else if (kind == u"rmlock dangling")
            QCOMPARE(::symlink("/nonexistent/target", rmlock.constData()), 0);
        else
            QCOMPARE(::mkfifo(rmlock.constData(), 0600), 0);
    } else {
        SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
        QFile file(lock);
        if (kind == u"old lock" || kind == u"fresh lock" || kind == u"garbage lock") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"garbage lock")
                file.write("\xff\x01 not a lock\n");
            const int age = kind == u"fresh lock" ? 0 : 60;
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
        } else if (kind == u"folder lock") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini.lock")));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        }
    }

    QElapsedTimer timer;
    timer.start();
    int questions = 0;
    {
        SettingsStore store(path);
        UpdateReminder(store, kToday, locale, [&] { ++questions; return false; });
        UpdateReminder(store, kToday, locale, [&] { ++questions; return false; }); // the next start
    }
    QVERIFY2(timer.elapsed() < 3000, "settings never hold up the start");
    QCOMPARE(questions, asked ? 1 : 0);
    if (kind == u"fifo") {
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile()); // left alone, never opened
    } else if (kind == u"huge") {
        QCOMPARE(QFileInfo(path + QStringLiteral(".too-large")).size(), qint64(2) << 30); // kept, unread
        QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")), kToday.toString(Qt::ISODate));
    } else {
        QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")),
                 written ? kToday.toString(Qt::ISODate) : before);
    }
}

// A date kept in one locale reads back as the same day in any other.
void TestSettings::datesReadTheSameInEveryLocale()
{
    const QString path = m_dir.filePath(QStringLiteral("locales.ini"));
    const QDate ninthOfDecember(2026, 12, 9);
    {
        SettingsStore store(path);
        UpdateReminder(store, ninthOfDecember, QLocale(QStringLiteral("en_GB")), [] { return false; });
    }
    SettingsStore store(path);
    QCOMPARE(store.ReadSetting(QStringLiteral("Duration")), QStringLiteral("2026-12-09"));
    int asked = 0;
    // Read as 12 September, the date would be 88 days old and bring the question.
    UpdateReminder(store, ninthOfDecember.addDays(3), QLocale(QStringLiteral("en_US")), [&] { ++asked; return false; });
    QCOMPARE(asked, 0);

    // A file written before dates were kept in ISO form still reads in its locale.
    QCOMPARE(readReminderDate(QStringLiteral("09/12/2026"), QLocale(QStringLiteral("en_GB"))), ninthOfDecember);
    QCOMPARE(readReminderDate(QStringLiteral("12/9/2026"), QLocale(QStringLiteral("en_US"))), ninthOfDecember);
    QCOMPARE(readReminderDate(QStringLiteral("2026-12-09"), QLocale(QStringLiteral("de_DE"))), ninthOfDecember);
}

// A question closed without an answer (from outside, or by the program's
// end) leaves the date as it was: the question comes again at the next start.
void TestSettings::unansweredQuestion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QString before = kToday.addDays(-20).toString(Qt::ISODate);
    SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
    UrlCatcher catcher;
    int questions = 0;
    {
        SettingsStore store(path);
        UpdateReminder(store, kToday, QLocale(QStringLiteral("en_US")), [&]() -> std::optional<bool> {
            ++questions;
            return std::nullopt;
        });
    }
    QCOMPARE(questions, 1);
    QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")), before);
    QVERIFY(catcher.urls.isEmpty());

    // The real question, closed without a button: no answer either.
    {
        MessageAnswerer none(QMessageBox::NoButton);
        QCOMPARE(updateQuestionAnswer(), std::optional<bool>());
    }
    {
        MessageAnswerer no(QMessageBox::No);
        QCOMPARE(updateQuestionAnswer(), std::optional<bool>(false));
    }
    {
        MessageAnswerer yes(QMessageBox::Yes);
        QCOMPARE(updateQuestionAnswer(), std::optional<bool>(true));
    }
}

// A relative XDG_CONFIG_HOME is ignored, as the base-directory rules say,
// and without HOME the home folder comes from the user's account, never "/".
void TestSettings::defaultFileFolder_data()
{
    QTest::addColumn<bool>("homeSet");
    QTest::addColumn<QByteArray>("configHome");
    QTest::newRow("a relative XDG_CONFIG_HOME") << true << QByteArray("relative/config");
    QTest::newRow("no HOME") << false << QByteArray();
    QTest::newRow("no HOME and a relative XDG_CONFIG_HOME") << false << QByteArray("relative/config");
}

void TestSettings::defaultFileFolder()
{
    QFETCH(bool, homeSet);
    QFETCH(QByteArray, configHome);

    QTemporaryDir dir;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    if (homeSet)
        qputenv("HOME", QFile::encodeName(dir.path()));
    else
        qunsetenv("HOME");
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    const QString path = SettingsStore::defaultFilePath();
    qputenv("HOME", savedHome);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);

    const QString home = homeSet ? dir.path() : QFile::decodeName(::getpwuid(::geteuid())->pw_dir);
    QCOMPARE(path, home + QStringLiteral("/.config/tst_settings/tst_settings.ini"));
}

// The settings file replaced while the update question is open: answered,
// the store writes only a regular file of the user's own. It never opens a
// pipe (which would wait for ever), never writes through a link into its
// target or into a device, and never reads a file far too large.
void TestSettings::swappedWhileAsked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("needsRoot");

    QTest::newRow("a pipe") << "fifo" << false;
    QTest::newRow("a link to a file of the user's") << "link" << false;
    QTest::newRow("a link to a pipe") << "link to fifo" << false;
    QTest::newRow("a device") << "device" << true;
    QTest::newRow("a link to a device") << "link to device" << true;
    QTest::newRow("another user's file") << "foreign" << true;
    QTest::newRow("a file of 8 MiB") << "huge" << false;
}

void TestSettings::swappedWhileAsked()
{
    QFETCH(QString, kind);
    QFETCH(bool, needsRoot);
    if (needsRoot && !runningAsRoot())
        QSKIP("making a device or another user's file needs root");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QString other = dir.filePath(QStringLiteral("bashrc")); // what a link leads to
    const QByteArray otherName = QFile::encodeName(other);
    const QByteArray pathName = QFile::encodeName(path);
    const QString before = kToday.addDays(-20).toString(Qt::ISODate);
    SettingsStore(path).WriteSetting(QStringLiteral("Duration"), before);
    const auto swap = [&] {
        QVERIFY(QFile::remove(path));
        if (kind == u"fifo") {
            QCOMPARE(::mkfifo(pathName.constData(), 0600), 0);
        } else if (kind == u"link" || kind == u"foreign") {
            QFile file(kind == u"link" ? other : path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("export PATH=$HOME/bin:$PATH\n");
            file.close();
            if (kind == u"foreign")
                QCOMPARE(::chown(pathName.constData(), kNobody, kNobody), 0);
        } else if (kind == u"link to fifo") {
            QCOMPARE(::mkfifo(otherName.constData(), 0600), 0);
        } else if (kind == u"device" || kind == u"link to device") {
            // The null device's numbers: harmless even where it is opened.
            const QByteArray node = kind == u"device" ? pathName : otherName;
            QCOMPARE(::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\n");
            QVERIFY(file.resize(qint64(8) << 20)); // sparse
        }
        if (kind.startsWith(u"link"))
            QCOMPARE(::symlink(otherName.constData(), pathName.constData()), 0);
    };

    std::optional<PipeReleaser> releaser;
    if (kind.endsWith(u"fifo"))
        releaser.emplace(kind == u"fifo" ? path : other, std::chrono::milliseconds(4000));
    QString swapped;
    QString otherSwapped;
    QElapsedTimer timer;
    {
        SettingsStore store(path);
        UpdateReminder(store, kToday, QLocale(QStringLiteral("en_US")), [&] {
            swap();
            swapped = fileIdentity(path);
            otherSwapped = fileIdentity(other);
            timer.start();
            return false;
        });
    }
    QVERIFY2(timer.isValid() && timer.elapsed() < 3000, "the answer is taken at once");
    releaser.reset();
    if (kind == u"huge") {
        // Set aside unread, and the store begins anew with the answer.
        QCOMPARE(QFileInfo(path + QStringLiteral(".too-large")).size(), qint64(8) << 20);
        QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")), kToday.toString(Qt::ISODate));
    } else {
        // Left as it was, and so is whatever a link leads to.
        QCOMPARE(fileIdentity(path), swapped);
        QCOMPARE(fileIdentity(other), otherSwapped);
        if (kind == u"link") {
            QFile file(other);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("export PATH=$HOME/bin:$PATH\n"));
        }
    }
}

// The store's folder and file are the user's alone (0700 and 0600) whatever
// the umask, also where an earlier run under a loose umask left them open;
// the folders above the program's own are never changed.
void TestSettings::ownFilesWhateverTheUmask_data()
{
    QTest::addColumn<bool>("leftOpen"); // by an earlier run
    QTest::newRow("made under umask 000") << false;
    QTest::newRow("left open by an earlier run") << true;
}

void TestSettings::ownFilesWhateverTheUmask()
{
    QFETCH(bool, leftOpen);

    QTemporaryDir dir;
    const QString above = dir.filePath(QStringLiteral("config"));
    const QString folder = above + QStringLiteral("/program");
    const QString path = folder + QStringLiteral("/settings.ini");
    const mode_t savedUmask = ::umask(0);
    if (leftOpen) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(above).constData(), 0755), 0);
        SettingsStore(path).WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-12-01"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    }
    const bool written = SettingsStore(path).WriteSetting(QStringLiteral("Duration"), kToday.toString(Qt::ISODate));
    ::umask(savedUmask);
    QVERIFY(written);
    QCOMPARE(fileMode(folder), 0700);
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(fileMode(above), leftOpen ? 0755 : 0700); // made by the store: 0700; the user's own: as it was
    QCOMPARE(SettingsStore(path).ReadSetting(QStringLiteral("Duration")), kToday.toString(Qt::ISODate));
}

// The store's folder must be a folder of the user's own: a link in its
// place (which another user could have put there while the folder above was
// open to them) or another user's folder is not used at all.
void TestSettings::foreignFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("needsRoot");
    QTest::newRow("a link to another folder") << "link" << false;
    QTest::newRow("another user's folder") << "foreign" << true;
}

void TestSettings::foreignFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, needsRoot);
    if (needsRoot && !runningAsRoot())
        QSKIP("making another user's folder needs root");

    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QString folder = elsewhere;
    if (kind == u"link") {
        folder = dir.filePath(QStringLiteral("program"));
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(folder).constData()), 0);
    } else {
        QCOMPARE(::chown(QFile::encodeName(elsewhere).constData(), kNobody, kNobody), 0);
    }
    const QString path = folder + QStringLiteral("/settings.ini");
    QVERIFY(!SettingsStore(path).WriteSetting(QStringLiteral("Duration"), kToday.toString(Qt::ISODate)));
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
