#include "app/singleinstance.h"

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
    QVERIFY(second.anotherCopyIsRunning());
    QCOMPARE(second.lockPath(), QString());
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other.lock")));
    QVERIFY(!elsewhere.anotherCopyIsRunning());
}

void TestSingleInstance::killedCopyDoesNotBlock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    QVERIFY(startHolder(holder, path));
    {
        SingleInstance refused(path);
        QVERIFY(refused.anotherCopyIsRunning());
    }

    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(path));

    SingleInstance next(path);
    QVERIFY(!next.anotherCopyIsRunning());
    SingleInstance third(path);
    QVERIFY(third.anotherCopyIsRunning());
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
}

void TestSingleInstance::simultaneousStarts()
{
    QFETCH(QByteArray, leftover);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    if (leftover != "none")
        writeFile(path, leftover, 60);

    constexpr int kCopies = 20;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < kCopies; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(lockholderPath(), {path});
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
    QTest::addColumn<bool>("inRuntimeFolder");

    QTest::newRow("the session's runtime folder") << "temp" << true;
    QTest::newRow("no runtime folder") << "" << false;
    QTest::newRow("a relative runtime folder") << "relative/run" << false;
    QTest::newRow("a runtime folder that is gone") << "/nonexistent/run" << false;
}

void TestSingleInstance::lockFolders()
{
    QFETCH(QString, runtime);
    QFETCH(bool, inRuntimeFolder);

    QTemporaryDir dir;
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
