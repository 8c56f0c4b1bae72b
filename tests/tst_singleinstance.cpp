#include "platform/singleinstance.h"

#include "owners.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString lockholderPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"); }

// Starts the helper that holds the lock at `path` until it is killed.
bool startHolder(QProcess& holder, const QString& path)
{
    holder.start(lockholderPath(), {path});
    return holder.waitForStarted() && holder.waitForReadyRead(10000) && holder.readAll().trimmed() == "locked";
}

void writeFile(const QString& path, const QByteArray& contents, int secondsOld)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsOld), QFileDevice::FileModificationTime));
}

// Under root, another user's view: the helper runs as nobody (uid and gid
// 65534) in a folder of nobody's own. Otherwise the helper runs as the user.
// A private 0700 folder of the user the helper runs as, as a runtime folder is.
bool makeOwnFolder(const QString& path)
{
    if (!QDir().mkpath(path) || ::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return false;
    return !runningAsRoot() || ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

// Claims the lock at `paths` in a helper process and says how that went:
// "ours", "another copy", "no lock", or "hung" when the helper did not answer
// within ten seconds.
QString claimInHelper(QProcess& helper, const QStringList& paths)
{
    if (runningAsRoot())
        helper.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                            QStringLiteral("--clear-groups"), lockholderPath()}
                                                     + paths);
    else
        helper.start(lockholderPath(), paths);
    if (!helper.waitForStarted(10000))
        return QStringLiteral("did not start");
    if (helper.waitForReadyRead(10000) && helper.readAll().trimmed() == "locked")
        return QStringLiteral("ours");
    if (helper.state() != QProcess::NotRunning && !helper.waitForFinished(100))
        return QStringLiteral("hung");
    switch (helper.exitCode()) {
    case 1:
        return QStringLiteral("another copy");
    case 3:
        return QStringLiteral("no lock");
    default:
        return QStringLiteral("status %1").arg(helper.exitCode());
    }
}

void stopHelper(QProcess& helper)
{
    helper.kill();
    helper.waitForFinished(10000);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneCopyPerLock();
    void killedCopyDoesNotBlock();
    void stoppedCopyStillRefuses();
    void leftoverLocks_data();
    void leftoverLocks();
    void simultaneousStarts_data();
    void simultaneousStarts();
    void fallsBackToTheNextFolder();
    void noFolderCanHoldTheLock();
    void lockFolders_data();
    void lockFolders();
    void oddLeftoversBesideALock_data();
    void oddLeftoversBesideALock();
    void everyFolderIsChecked_data();
    void everyFolderIsChecked();
    void relativeBaseFolders_data();
    void relativeBaseFolders();
    void ownLockWhateverTheUmask_data();
    void ownLockWhateverTheUmask();
    void anotherUsersPlantedLock();
};

void TestSingleInstance::oneCopyPerLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    SingleInstance first(path);
    QCOMPARE(first.claim(), SingleInstance::Claim::Ours);
    QCOMPARE(first.claim(), SingleInstance::Claim::Ours); // asking again does not refuse itself
    QCOMPARE(first.lockPath(), path);
    SingleInstance second(path);
    QCOMPARE(second.claim(), SingleInstance::Claim::AnotherCopy);
    QCOMPARE(second.lockPath(), QString());
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other.lock")));
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::Ours);
}

void TestSingleInstance::killedCopyDoesNotBlock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path));
    {
        SingleInstance refused(path);
        QCOMPARE(refused.claim(), SingleInstance::Claim::AnotherCopy);
    }

    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(path));

    SingleInstance next(path);
    QCOMPARE(next.claim(), SingleInstance::Claim::Ours);
    SingleInstance third(path);
    QCOMPARE(third.claim(), SingleInstance::Claim::AnotherCopy);
}

void TestSingleInstance::stoppedCopyStillRefuses()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path));
    ::kill(static_cast<pid_t>(holder.processId()), SIGSTOP);
    QElapsedTimer timer;
    timer.start();
    SingleInstance refused(path);
    QCOMPARE(refused.claim(), SingleInstance::Claim::AnotherCopy);
    QVERIFY(timer.elapsed() < 1000); // a named live holder refuses at once
    ::kill(static_cast<pid_t>(holder.processId()), SIGCONT);
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
}

// Lock files that no live copy holds: what a crash, a full disk or another
// machine sharing the folder leaves behind.
void TestSingleInstance::leftoverLocks_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("secondsOld");
    QTest::addColumn<SingleInstance::Claim>("claim");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    QTest::newRow("empty, left by a crash before the first write") << QByteArray() << 60 << SingleInstance::Claim::Ours;
    QTest::newRow("empty and fresh: taken once it has aged") << QByteArray() << 0 << SingleInstance::Claim::Ours;
    QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n\n") << 60 << SingleInstance::Claim::Ours;
    QTest::newRow("another host's lock") << QByteArray("4242\nZOVuruZivizudeza\nanother-host.example\n") << 60
                                         << SingleInstance::Claim::Ours;
    QTest::newRow("a dead process here") << "2147483646\ntst_singleinstance\n" + host + "\n" << 60
                                         << SingleInstance::Claim::Ours;
    QTest::newRow("a live process here") << self + "\ntst_singleinstance\n" + host + "\n" << 60
                                         << SingleInstance::Claim::AnotherCopy;
}

void TestSingleInstance::leftoverLocks()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, secondsOld);
    QFETCH(SingleInstance::Claim, claim);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    writeFile(path, contents, secondsOld);
    QElapsedTimer timer;
    timer.start();
    SingleInstance instance(path);
    QCOMPARE(instance.claim(), claim);
    QVERIFY2(timer.elapsed() < 3000, "a start waits at most a moment for a lock to be written");
    if (claim == SingleInstance::Claim::Ours) {
        SingleInstance second(path);
        QCOMPARE(second.claim(), SingleInstance::Claim::AnotherCopy); // taken over, not ignored
    }
}

// Many copies started at once, also over an abandoned lock that all of them
// try to take over: exactly one holds the lock, every other one refuses.
void TestSingleInstance::simultaneousStarts_data()
{
    QTest::addColumn<QByteArray>("leftover");
    QTest::newRow("no lock yet") << QByteArray("none");
    QTest::newRow("over an abandoned empty lock") << QByteArray();
    QTest::newRow("over another host's lock") << QByteArray("4242\nZOVuruZivizudeza\nanother-host.example\n");
    // Each copy takes the lock in three folders, one after the other.
    QTest::newRow("in three folders") << QByteArray("three folders");
}

void TestSingleInstance::simultaneousStarts()
{
    QFETCH(QByteArray, leftover);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QStringList paths{path};
    if (leftover == "three folders")
        paths << dir.filePath(QStringLiteral("cache/copy.lock")) << dir.filePath(QStringLiteral("config/copy.lock"));
    else if (leftover != "none")
        writeFile(path, leftover, 60);

    constexpr int kCopies = 20;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < kCopies; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(lockholderPath(), paths);
    }
    for (auto& copy : copies)
        QVERIFY(copy->waitForStarted(10000));
    // Refused copies end with status 1; the holder prints and waits.
    const auto running = [&] {
        return std::count_if(copies.begin(), copies.end(), [](const auto& c) { return c->state() != QProcess::NotRunning; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(running() <= 1, 20000);
    QTest::qWait(300); // a second holder, if there were one, would still be running now
    int holders = 0;
    int refused = 0;
    for (auto& copy : copies) {
        if (copy->state() == QProcess::NotRunning) {
            QCOMPARE(copy->exitCode(), 1);
            ++refused;
        } else {
            QVERIFY(copy->waitForReadyRead(10000) || copy->bytesAvailable() > 0);
            QCOMPARE(copy->readAll().trimmed(), QByteArray("locked"));
            ++holders;
        }
    }
    QCOMPARE(holders, 1);
    QCOMPARE(refused, kCopies - 1);
    for (auto& copy : copies)
        copy->kill();
    for (auto& copy : copies)
        copy->waitForFinished(10000);
}

void TestSingleInstance::fallsBackToTheNextFolder()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.lock")));
    const QStringList candidates{dir.filePath(QStringLiteral("file/inside/copy.lock")), // cannot be made
                                 dir.filePath(QStringLiteral("folder.lock")),           // a folder in its place
                                 dir.filePath(QStringLiteral("fallback/copy.lock"))};
    SingleInstance first(candidates);
    QCOMPARE(first.claim(), SingleInstance::Claim::Ours);
    QCOMPARE(first.lockPath(), candidates.last());
    SingleInstance second(candidates);
    QCOMPARE(second.claim(), SingleInstance::Claim::AnotherCopy);
}

void TestSingleInstance::noFolderCanHoldTheLock()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    SingleInstance instance(QStringList{dir.filePath(QStringLiteral("file/a.lock")), dir.filePath(QStringLiteral("file/b.lock"))});
    QCOMPARE(instance.claim(), SingleInstance::Claim::NoLock);
    QCOMPARE(instance.lastClaim(), SingleInstance::Claim::NoLock);
}

void TestSingleInstance::lockFolders_data()
{
    QTest::addColumn<QString>("runtime"); // "temp" for a real folder
    QTest::addColumn<int>("mode");         // of the real folder
    QTest::addColumn<bool>("inRuntimeFolder");

    QTest::newRow("the session's runtime folder") << "temp" << 0700 << true;
    QTest::newRow("no runtime folder") << "" << 0700 << false;
    QTest::newRow("a relative runtime folder") << "relative/run" << 0700 << false;
    QTest::newRow("a runtime folder that is gone") << "/nonexistent/run" << 0700 << false;
    // Another user could take, fake or remove a lock there.
    QTest::newRow("a world-writable runtime folder") << "temp" << 01777 << false;
    QTest::newRow("a runtime folder open to its group") << "temp" << 0770 << false;
    QTest::newRow("a runtime folder others may read") << "temp" << 0755 << false;
}

void TestSingleInstance::lockFolders()
{
    QFETCH(QString, runtime);
    QFETCH(int, mode);
    QFETCH(bool, inRuntimeFolder);

    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), static_cast<mode_t>(mode)), 0);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", (runtime == u"temp" ? dir.path() : runtime).toLocal8Bit());
    const QStringList paths = SingleInstance::defaultLockPaths();
    qputenv("XDG_RUNTIME_DIR", saved);

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/tst_singleinstance/tst_singleinstance.lock");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tst_singleinstance/tst_singleinstance.lock");
    QStringList expected{cache, config};
    if (inRuntimeFolder)
        expected.prepend(dir.filePath(QStringLiteral("tst_singleinstance.lock")));
    QCOMPARE(paths, expected);
    for (const QString& path : paths)
        QVERIFY2(!path.startsWith(QStringLiteral("/runtime")), qPrintable(path));
}

// What a takeover or another user leaves beside a lock whose holder is dead:
// none of it may refuse the next start for ever, or make it wait for ever.
void TestSingleInstance::oddLeftoversBesideALock_data()
{
    QTest::addColumn<QString>("leftover"); // beside copy.lock, which names a dead process here
    QTest::newRow("a folder as the removal lock") << "rmlock folder";
    QTest::newRow("a folder with files as the removal lock") << "rmlock full folder";
    QTest::newRow("a dangling symbolic link as the removal lock") << "rmlock dangling";
    QTest::newRow("a symbolic link loop as the removal lock") << "rmlock loop";
    QTest::newRow("an unreadable file as the removal lock") << "rmlock unreadable";
    QTest::newRow("a pipe as the removal lock") << "rmlock fifo";
    QTest::newRow("a pipe as the removal lock's own removal lock") << "rmlock.rmlock fifo";
    // Left by the program run under sudo, say, in the user's own folder.
    QTest::newRow("another user's lock naming a dead process") << "foreign lock";
}

void TestSingleInstance::oddLeftoversBesideALock()
{
    QFETCH(QString, leftover);
    if (leftover == u"foreign lock" && !runningAsRoot())
        QSKIP("making a file of another user's needs root");

    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0); // nobody may pass through
    const QString folder = dir.filePath(QStringLiteral("run"));
    QVERIFY(makeOwnFolder(folder));
    const QString lock = folder + QStringLiteral("/copy.lock");
    const QByteArray encoded = QFile::encodeName(lock);
    writeFile(lock, "2147483646\nlockholder\n" + QSysInfo::machineHostName().toUtf8() + "\n", 60);
    const uid_t owner = runningAsRoot() ? kNobody : ::geteuid();
    if (leftover == u"foreign lock") {
        QCOMPARE(::chown(encoded.constData(), 0, 0), 0); // root's, 0644
        QCOMPARE(::chmod(encoded.constData(), 0644), 0);
    } else {
        QCOMPARE(::chown(encoded.constData(), owner, owner), 0);
    }
    const QByteArray rmlock = encoded + ".rmlock";
    if (leftover == u"rmlock folder") {
        QCOMPARE(::mkdir(rmlock.constData(), 0700), 0);
    } else if (leftover == u"rmlock full folder") {
        QCOMPARE(::mkdir(rmlock.constData(), 0700), 0);
        writeFile(QFile::decodeName(rmlock + "/inside"), "x", 60);
    } else if (leftover == u"rmlock dangling") {
        QCOMPARE(::symlink("/nonexistent/target", rmlock.constData()), 0);
    } else if (leftover == u"rmlock loop") {
        QCOMPARE(::symlink(rmlock.constData(), rmlock.constData()), 0);
    } else if (leftover == u"rmlock unreadable") {
        writeFile(QFile::decodeName(rmlock), "2147483646\nlockholder\n", 60);
        QCOMPARE(::chmod(rmlock.constData(), 0), 0);
    } else if (leftover == u"rmlock fifo") {
        QCOMPARE(::mkfifo(rmlock.constData(), 0600), 0);
    } else if (leftover == u"rmlock.rmlock fifo") {
        writeFile(QFile::decodeName(rmlock), "2147483646\nlockholder\n" + QSysInfo::machineHostName().toUtf8() + "\n", 60);
        QCOMPARE(::mkfifo((rmlock + ".rmlock").constData(), 0600), 0);
    }
    if (leftover.startsWith(u"rmlock"))
        QCOMPARE(::lchown(rmlock.constData(), owner, owner), 0);
    if (leftover == u"rmlock.rmlock fifo")
        QCOMPARE(::lchown((rmlock + ".rmlock").constData(), owner, owner), 0);

    QProcess first;
    QCOMPARE(claimInHelper(first, {lock}), QStringLiteral("ours"));
    QProcess second; // and the lock is really held
    QCOMPARE(claimInHelper(second, {lock}), QStringLiteral("another copy"));
    stopHelper(first);
    stopHelper(second);
}

// The lock is held in every candidate folder that can hold one, so a copy
// finds the running one whichever folders it can use itself.
void TestSingleInstance::everyFolderIsChecked_data()
{
    QTest::addColumn<QString>("between"); // what happens after the first copy started
    QTest::addColumn<bool>("secondHasRuntime");
    QTest::newRow("the runtime folder was unusable and is mended") << "mend runtime" << true;
    QTest::newRow("the second copy has no runtime folder") << "nothing" << false;
    QTest::newRow("the runtime lock file is removed") << "remove lock" << true;
    QTest::newRow("the runtime folder is removed") << "remove runtime" << true;
    QTest::newRow("the runtime folder is removed and made anew") << "renew runtime" << true;
}

void TestSingleInstance::everyFolderIsChecked()
{
    QFETCH(QString, between);
    QFETCH(bool, secondHasRuntime);

    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("run"));
    const QString runtimeLock = runtime + QStringLiteral("/copy.lock");
    const QString cacheLock = dir.filePath(QStringLiteral("cache/app/copy.lock"));
    const QString configLock = dir.filePath(QStringLiteral("config/app/copy.lock"));
    if (between == u"mend runtime")
        writeFile(runtime, "a file where the folder belongs", 0); // the lock cannot be made there
    else
        QVERIFY(QDir().mkpath(runtime));

    SingleInstance first(QStringList{runtimeLock, cacheLock, configLock});
    QCOMPARE(first.claim(), SingleInstance::Claim::Ours);
    QCOMPARE(first.lockPath(), between == u"mend runtime" ? cacheLock : runtimeLock);

    if (between == u"mend runtime") {
        QVERIFY(QFile::remove(runtime));
        QVERIFY(QDir().mkpath(runtime));
    } else if (between == u"remove lock") {
        QVERIFY(QFile::remove(runtimeLock));
    } else if (between == u"remove runtime" || between == u"renew runtime") {
        QVERIFY(QDir(runtime).removeRecursively());
        if (between == u"renew runtime")
            QVERIFY(QDir().mkpath(runtime));
    }

    QStringList secondPaths{cacheLock, configLock};
    if (secondHasRuntime)
        secondPaths.prepend(runtimeLock);
    SingleInstance second(secondPaths);
    QCOMPARE(second.claim(), SingleInstance::Claim::AnotherCopy);
    QVERIFY(second.lockPath().isEmpty());
    // The refused copy gave back what it took on the way.
    if (between == u"mend runtime" || between == u"remove lock" || between == u"renew runtime")
        QVERIFY(!QFileInfo::exists(runtimeLock));
    QCOMPARE(first.claim(), SingleInstance::Claim::Ours);
}

// Relative XDG_CACHE_HOME and XDG_CONFIG_HOME are ignored, as the
// base-directory rules say, and a missing HOME is read from the account.
void TestSingleInstance::relativeBaseFolders_data()
{
    QTest::addColumn<bool>("homeSet");
    QTest::newRow("relative XDG folders") << true;
    QTest::newRow("relative XDG folders and no HOME") << false;
}

void TestSingleInstance::relativeBaseFolders()
{
    QFETCH(bool, homeSet);

    QTemporaryDir dir;
    const QList<QByteArray> names{"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};
    QList<QByteArray> saved;
    for (const QByteArray& name : names)
        saved << qgetenv(name.constData());
    const QString account = QFile::decodeName(::getpwuid(::geteuid())->pw_dir);
    const QString home = homeSet ? dir.path() : account;
    if (homeSet)
        qputenv("HOME", QFile::encodeName(dir.path()));
    else
        qunsetenv("HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", "relative/cache");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QStringList paths = SingleInstance::defaultLockPaths();
    for (int i = 0; i < names.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i].constData());
        else
            qputenv(names[i].constData(), saved[i]);
    }
    QCOMPARE(paths, QStringList({home + QStringLiteral("/.cache/tst_singleinstance/tst_singleinstance.lock"),
                                 home + QStringLiteral("/.config/tst_singleinstance/tst_singleinstance.lock")}));
}

// The folders made for the lock and the lock file are the user's alone
// (0700 and 0600) whatever the umask, also where an earlier run under a
// loose umask left the program's folder open; a folder the user made above
// it is never changed.
void TestSingleInstance::ownLockWhateverTheUmask_data()
{
    QTest::addColumn<bool>("leftOpen"); // by an earlier run
    QTest::newRow("made under umask 000") << false;
    QTest::newRow("left open by an earlier run") << true;
}

void TestSingleInstance::ownLockWhateverTheUmask()
{
    QFETCH(bool, leftOpen);

    QTemporaryDir dir;
    const QString above = dir.filePath(QStringLiteral("cache"));
    const QString folder = above + QStringLiteral("/app");
    const QString lock = folder + QStringLiteral("/copy.lock");
    const mode_t savedUmask = ::umask(0);
    if (leftOpen) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(above).constData(), 0755), 0);
    }
    SingleInstance instance(lock);
    const SingleInstance::Claim claim = instance.claim();
    ::umask(savedUmask);
    QCOMPARE(claim, SingleInstance::Claim::Ours);
    QCOMPARE(fileMode(folder), 0700);
    QCOMPARE(fileMode(lock), 0600);
    QCOMPARE(fileMode(above), leftOpen ? 0755 : 0700);
}

// A lock file another user put in the user's folder (where a loose umask
// once let them), naming a live process of theirs of the program's name: no
// copy of this user's, so it neither refuses the start nor is left in place.
void TestSingleInstance::anotherUsersPlantedLock()
{
    if (!runningAsRoot())
        QSKIP("making a file and a process of another user's needs root");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0); // nobody may pass through
    const QString theirs = dir.filePath(QStringLiteral("theirs"));
    QVERIFY(makeOwnFolder(theirs));
    QProcess planter; // nobody's live process of the holder's name
    QCOMPARE(claimInHelper(planter, {theirs + QStringLiteral("/their.lock")}), QStringLiteral("ours"));

    const QString lock = dir.filePath(QStringLiteral("copy.lock"));
    writeFile(lock, QByteArray::number(planter.processId()) + "\nlockholder\n" + QSysInfo::machineHostName().toUtf8() + "\n", 60);
    QCOMPARE(::chown(QFile::encodeName(lock).constData(), kNobody, kNobody), 0);
    SingleInstance instance(lock);
    QCOMPARE(instance.claim(), SingleInstance::Claim::Ours);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(lock).constData(), &info), 0);
    QCOMPARE(info.st_uid, ::geteuid()); // the user's own lock now
    stopHelper(planter);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
