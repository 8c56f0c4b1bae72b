#include "app/singleinstance.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneCopyPerLock();
    void killedCopyDoesNotBlock();
    void unusableLockDoesNotBlock();
    void lockLivesInRuntimeFolder();
};

void TestSingleInstance::oneCopyPerLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    SingleInstance first(path);
    QVERIFY(!first.anotherCopyIsRunning());
    QVERIFY(!first.anotherCopyIsRunning()); // asking again does not refuse itself
    SingleInstance second(path);
    QVERIFY(second.anotherCopyIsRunning());
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other.lock")));
    QVERIFY(!elsewhere.anotherCopyIsRunning());
}

void TestSingleInstance::killedCopyDoesNotBlock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"), {path});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));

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

void TestSingleInstance::unusableLockDoesNotBlock()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    SingleInstance instance(dir.filePath(QStringLiteral("file/inside/copy.lock")));
    QVERIFY(!instance.anotherCopyIsRunning());
}

void TestSingleInstance::lockLivesInRuntimeFolder()
{
    const QString path = SingleInstance::defaultLockPath();
    QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                       + QStringLiteral("/tst_singleinstance.lock"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
